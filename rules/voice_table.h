#pragma once
#include <cstdint>

struct VoiceChoice {
  int16_t first, last;
};
extern const VoiceChoice VoiceTable[16][3];
// Character 5 answers heavy garbage with this effect a few frames later.
constexpr int16_t DelayedGarbageCharacter = 5;
constexpr int16_t DelayedGarbageEffect = 38;
constexpr int16_t DelayedGarbageFrames = 4;
