// The effects as the player hears them beside one another and the music: each
// is as loud as the others of its kind (its loudest 50 ms), and none comes
// closer than 1 dB to full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/sound_effects.h"
#include "audio/wave.h"
#include "resources/effects.h"

namespace {

struct Levels {
  double loudness = -120;  // dBFS, the loudest 50 ms
  double peak = -120;      // dBFS
};

double Decibels(double linear) { return linear > 0 ? 20.0 * std::log10(linear) : -120.0; }

Levels Measure(int16_t n) {
  const uint8_t* image = nullptr;
  uint32_t size = 0;
  Levels levels;
  if (!FindWaveResource(EffectResourceName(n).c_str(), image, size)) return levels;
  const uint8_t* format = nullptr;
  const uint8_t* data = nullptr;
  uint32_t formatSize = 0, dataSize = 0;
  if (!ParseWave(image, size, &format, &formatSize, &data, &dataSize)) return levels;
  const plat::WaveFormat wave = ReadWaveFormat(format, formatSize);
  if (wave.bitsPerSample != 16 || wave.channels == 0) return levels;
  std::vector<double> samples;
  for (uint32_t i = 0; i + 1 < dataSize; i += 2) {
    samples.push_back(static_cast<int16_t>(data[i] | (data[i + 1] << 8)) / 32768.0);
  }
  const size_t window = std::max<size_t>(1, wave.samplesPerSec * wave.channels / 20);
  double peak = 0, loudest = 0, sum = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    peak = std::max(peak, std::fabs(samples[i]));
    sum += samples[i] * samples[i];
    if (i >= window) sum -= samples[i - window] * samples[i - window];
    const size_t count = std::min(window, i + 1);
    if (i + 1 >= window || i + 1 == samples.size()) loudest = std::max(loudest, std::sqrt(std::max(0.0, sum) / count));
  }
  levels.loudness = Decibels(loudest);
  levels.peak = Decibels(peak);
  return levels;
}

// The loudness each effect is heard at: the ticks well under the rest, the
// countdown tick and the footsteps a little under, everything else alike.
double ExpectedLoudness(int16_t n) {
  if (n == 2 || n == 4 || n == 16 || n == 18) return -22.0;
  if (n == 3 || n == 15) return -16.0;
  return -11.0;
}

TEST(EffectLevels, EachAsLoudAsItsKindWithHeadroom) {
  for (int16_t n = 1; n <= 59; ++n) {
    const Levels l = Measure(n);
    EXPECT_NEAR(l.loudness, ExpectedLoudness(n), 1.0) << "effect " << n;
    EXPECT_LT(l.peak, -1.0) << "effect " << n;
  }
}

}  // namespace
