/*
 * Decodes a whole Ogg Vorbis file block by block and gathers its largest magnitude, the clipped
 * samples of all channels together and the length per channel.
 */
#include "ogg_reader.h"

#include <vorbis/vorbisfile.h>

#include <cmath>

namespace synth {

bool MeasureOggVorbis(const std::string& path, DecodedLevels& levels, std::string& error) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) {
    error = path + ": cannot be read back as Ogg Vorbis";
    return false;
  }
  levels = DecodedLevels();
  const int channels = ov_info(&file, -1)->channels;
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    // The library owns the pcm buffers, one per channel, and reuses them at the next call. Zero
    // frames mean the end, a negative count means damage.
    const long frames = ov_read_float(&file, &pcm, 4096, &section);
    if (frames == 0) break;
    if (frames < 0) {
      ov_clear(&file);
      error = path + ": damaged while reading back";
      return false;
    }
    for (int c = 0; c < channels; ++c) {
      for (long i = 0; i < frames; ++i) {
        const double a = std::fabs(pcm[c][i]);
        if (a > levels.peak) levels.peak = a;
        // A 16-bit player clips anything at or beyond full scale.
        if (a >= 32767.0 / 32768.0) ++levels.clipped;
      }
    }
    levels.samples += static_cast<size_t>(frames);
  }
  ov_clear(&file);
  return true;
}

}  // namespace synth
