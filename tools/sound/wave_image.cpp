/*
 * Builds a WAVE file in memory: a 44-byte header followed by the samples as 16-bit integers. The
 * helpers append to one byte vector, so the order of the calls is the file layout.
 */
#include "wave_image.h"

#include <cmath>
#include <cstring>

namespace synth {
namespace {

// Lowest byte first, as RIFF requires: 16 becomes 16, 0, 0, 0.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> MakeWaveImage(const std::vector<float>& samples, uint32_t sampleRate, uint16_t channels) {
  const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataSize + 1);
  PutTag(out, "RIFF");
  // Counts what follows this field, hence 44 - 8 = 36 plus the data.
  Put32(out, 36 + dataSize + (dataSize & 1));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, channels);
  Put32(out, sampleRate);
  Put32(out, sampleRate * channels * 2);
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataSize);
  for (float s : samples) {
    // Without the clamp, 1.1 would scale to 36044, beyond int16_t.
    const float clamped = s > 1.0f ? 1.0f : (s < -1.0f ? -1.0f : s);
    const int16_t v = static_cast<int16_t>(std::lround(clamped * 32767.0f));
    Put16(out, static_cast<uint16_t>(v));
  }
  if (dataSize & 1) out.push_back(0);
  return out;
}

}  // namespace synth
