// Plays a score through the band into a stereo buffer: every instrument,
// the kit, an echo and a small room, then levelled to one loudness for all
// pieces. A looping piece's ringing tail is folded back onto its start, so
// the file repeats without a seam.
#pragma once
#include <cstdint>
#include <vector>

#include "score.h"

namespace synth {

struct Mixdown {
  uint32_t rate = 0;
  std::vector<float> left, right;
};

void MixScore(const Score& score, uint32_t rate, Mixdown& out);

}  // namespace synth
