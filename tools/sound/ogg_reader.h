// Reads back an Ogg Vorbis file as the player will hear it, to measure what
// the encoder made of the mix (its peaks overshoot the samples it was given).
#pragma once
#include <cstddef>
#include <string>

namespace synth {

struct DecodedLevels {
  double peak = 0;     // largest sample magnitude, full scale 1.0
  size_t clipped = 0;  // samples at full scale
  size_t samples = 0;  // per channel
};

bool MeasureOggVorbis(const std::string& path, DecodedLevels& levels, std::string& error);

}  // namespace synth
