// RIFF WAVE images of 16-bit PCM, as the game stores its effects.
#pragma once
#include <cstdint>
#include <vector>

namespace synth {

// Interleaved samples in [-1, 1] to a complete WAVE file image.
std::vector<uint8_t> MakeWaveImage(const std::vector<float>& samples, uint32_t sampleRate, uint16_t channels);

}  // namespace synth
