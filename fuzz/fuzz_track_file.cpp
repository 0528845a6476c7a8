// Any bytes as a player's own music file: the first byte picks its kind
// (.ogg, .flac or .wav by its value modulo 3), the rest is the file. Its
// length is measured from the file as the music does before it plays (the
// WAVE chunk walk over the file itself, or the Ogg and FLAC headers of its
// start and end), never reading past the file and never failing hard.
#include <cstdint>
#include <string>

#include "audio/track_files.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const Kinds[] = {".ogg", ".flac", ".wav"};
  const std::string path = (fuzzsupport::ScratchDir() / "track09").string() + Kinds[data[0] % 3];
  fuzzsupport::WriteFile(path, data + 1, size - 1);
  // A measured length is at most what 32 bits of milliseconds hold; a file
  // of a few bytes can claim any length, but not crash the measuring.
  volatile uint32_t ms = MeasureTrackMs(path);
  (void)ms;
  return 0;
}
