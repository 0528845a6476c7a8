// Renders one piece of note data and encodes it as Ogg Vorbis.
//   tidepop_music NOTES.txt OUTPUT.ogg TRACK MEASURE.txt
// MEASURE.txt receives one line: length, level, peak, loop point and a
// signature of the notes, so that the pieces can be compared.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "dsp.h"
#include "mixdown.h"
#include "ogg_reader.h"
#include "ogg_writer.h"
#include "score.h"

namespace {

constexpr uint32_t MusicRate = 32000;
constexpr float MusicQuality = 0.1f;

// FNV-1a over every note: which instrument, when (to the millisecond), what.
uint64_t Signature(const synth::Score& score) {
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      hash ^= (v >> (8 * i)) & 0xFF;
      hash *= 1099511628211ull;
    }
  };
  for (const auto& [name, events] : score.events) {
    for (char c : name) mix(static_cast<uint8_t>(c));
    for (const synth::NoteEvent& e : events) {
      mix(static_cast<uint64_t>(std::llround(e.start * 1000)));
      mix(static_cast<uint64_t>(e.drum));
      for (int n : e.notes) mix(static_cast<uint64_t>(n));
    }
  }
  return hash;
}

double Decibels(double linear) { return linear > 0 ? 20.0 * std::log10(linear) : -120.0; }

// What the player hears must keep 1 dB of headroom: the encoder's peaks go
// beyond the mix's, so the file is read back and, while it is too hot, the
// mix's peaks are limited further by the excess (its loudness stays) and it
// is encoded again.
constexpr double DecodedCeiling = 0.85;  // -1.4 dBFS

bool Encode(const char* path, synth::Mixdown& mix, int track, const std::string& title, synth::DecodedLevels& levels,
            std::string& error) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (!synth::WriteOggVorbis(path, mix, MusicQuality, 0x4F520000 + track, title, error)) return false;
    if (!synth::MeasureOggVorbis(path, levels, error)) return false;
    if (levels.peak <= DecodedCeiling) return true;
    const float ceiling = static_cast<float>(std::fmax(synth::Peak(mix.left), synth::Peak(mix.right)) * DecodedCeiling /
                                             levels.peak * 0.97);
    synth::SoftLimit(mix.left, ceiling);
    synth::SoftLimit(mix.right, ceiling);
  }
  return true;  // the measurement line tells the content check what is left
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s NOTES.txt OUTPUT.ogg TRACK MEASURE.txt\n", argv[0]);
    return 2;
  }
  const auto began = std::chrono::steady_clock::now();
  synth::Score score;
  std::string error;
  if (!synth::ReadScore(argv[1], score, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  synth::Mixdown mix;
  synth::MixScore(score, MusicRate, mix);
  const int track = std::atoi(argv[3]);
  synth::DecodedLevels decoded;
  if (!Encode(argv[2], mix, track, score.title, decoded, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  double sum = 0, peak = 0;
  for (size_t i = 0; i < mix.left.size(); ++i) {
    sum += mix.left[i] * mix.left[i] + mix.right[i] * mix.right[i];
    peak = std::fmax(peak, std::fmax(std::fabs(mix.left[i]), std::fabs(mix.right[i])));
  }
  const double seconds = static_cast<double>(mix.left.size()) / MusicRate;
  const double rms = mix.left.empty() ? 0 : std::sqrt(sum / (2.0 * static_cast<double>(mix.left.size())));
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  // The loudest 50 ms, the effects' own measure, so the two can be compared.
  const size_t window = MusicRate / 20;
  const double loudest = std::fmax(synth::LoudestRms(mix.left, window), synth::LoudestRms(mix.right, window));
  char line[512];
  std::snprintf(line, sizeof line,
                "track %02d length %.3f rms %.1f peak %.1f loop %s loopstart 0.000 loopend %.3f bars %d tempo %.0f "
                "signature %016llx decodedpeak %.2f clipped %zu loudest %.1f "
                "title %s\n",
                track, seconds, Decibels(rms), Decibels(peak), score.loop ? "yes" : "no",
                score.loop ? score.length : 0.0, score.bars, score.tempo,
                static_cast<unsigned long long>(Signature(score)), Decibels(decoded.peak), decoded.clipped,
                Decibels(loudest), score.title.c_str());
  std::ofstream(argv[4]) << line;
  std::printf("%.*s (%.1f s to make)\n", static_cast<int>(std::string(line).size() - 1), line, took);
  return 0;
}
