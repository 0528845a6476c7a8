// Damaged effect images and track headers: parsing never reads past the bytes
// given and never crashes, whatever they claim.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "audio/track_files.h"
#include "audio/wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly size bytes, so that any overread shows.
  std::vector<uint8_t> image(data, data + size);
  const uint32_t length = static_cast<uint32_t>(image.size());
  const uint8_t* format = nullptr;
  const uint8_t* samples = nullptr;
  uint32_t formatSize = 0, samplesSize = 0;
  if (ParseWave(image.data(), length, &format, &formatSize, &samples, &samplesSize)) {
    const plat::WaveFormat f = ReadWaveFormat(format, formatSize);
    volatile uint32_t ms = plat::SampleLengthMs(f, samplesSize);
    volatile uint8_t last = samplesSize ? samples[samplesSize - 1] : 0;
    (void)ms;
    (void)last;
  }
  ParseWave(image.data(), length, &format, nullptr, nullptr, nullptr);
  ParseWave(image.data(), length, nullptr, nullptr, &samples, &samplesSize);
  volatile uint32_t trackMs = MeasureTrackBytesMs(image.data(), image.size(), image.data(), image.size());
  (void)trackMs;
  return 0;
}
