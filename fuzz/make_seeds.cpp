// Writes the fuzz seeds that are made, not typed: short Ogg Vorbis tracks from
// our own encoder and window icons from our own PNG writer, into
// <folder>/<target>/ (the fuzz targets' corpora read them beside the typed ones).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ogg_writer.h"
#include "platform/display.h"

namespace {

namespace fs = std::filesystem;

// A tenth of a second of a falling tone, sharp enough to need every band.
synth::Mixdown Tone(uint32_t rate) {
  synth::Mixdown mix;
  mix.rate = rate;
  const size_t samples = rate / 10;
  for (size_t i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / rate;
    const auto v = static_cast<float>(0.4 * std::sin(2 * 3.14159265358979 * (880 - 2000 * t) * t));
    mix.left.push_back(v);
    mix.right.push_back(i % 50 < 25 ? v : -v);
  }
  return mix;
}

bool Ogg(const fs::path& path, uint32_t rate) {
  std::string error;
  if (synth::WriteOggVorbis(path.string(), Tone(rate), 0.0f, 7, "seed", error)) return true;
  std::fprintf(stderr, "make_seeds: %s\n", error.c_str());
  return false;
}

bool Png(const fs::path& path, int32_t width, int32_t height) {
  std::vector<uint8_t> rgb;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      rgb.push_back(static_cast<uint8_t>(x * 255 / width));
      rgb.push_back(static_cast<uint8_t>(y * 255 / height));
      rgb.push_back(static_cast<uint8_t>((x + y) & 1 ? 255 : 0));
    }
  }
  return plat::WritePng(path.string(), rgb, width, height);
}

// The track file target's input: a byte for the kind (0 .ogg), then the file.
bool Prefixed(const fs::path& from, const fs::path& to, char kind) {
  std::ifstream in(from, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::ofstream out(to, std::ios::binary);
  out << kind << bytes;
  return !bytes.empty() && out.good();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds FOLDER\n");
    return 2;
  }
  const fs::path root(argv[1]);
  for (const char* target : {"vorbis_stream", "png_icon", "track_file"}) fs::create_directories(root / target);
  const bool ok = Ogg(root / "vorbis_stream" / "tone_32000.ogg", 32000) &&
                  Ogg(root / "vorbis_stream" / "tone_22050.ogg", 22050) &&
                  Png(root / "png_icon" / "icon16.png", 16, 16) && Png(root / "png_icon" / "icon48x3.png", 48, 3) &&
                  Png(root / "png_icon" / "too_wide.png", 257, 1) &&
                  Prefixed(root / "vorbis_stream" / "tone_32000.ogg", root / "track_file" / "tone.ogg", 0);
  return ok ? 0 : 1;
}
