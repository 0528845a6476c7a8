/*
 * Two fixed lists of frame-numbered aim marks, shots and captions, and three lookups that scan
 * them from the start. The lookups keep no state, so frames may be asked for in any order.
 */
#include "modes/how_to_play.h"

namespace {
constexpr AimMark Aims1[] = {{1, 31}, {15, 10}, {25, 50}, {43, 26}, {115, 36}, {180, 31}, {250, 36}};
constexpr int32_t Fires1[] = {60, 135, 195, 262};
constexpr CaptionSpan Captions1[] = {{15, 2406}, {60, 2407}, {105, 2408}, {135, 2409}, {195, 2410}, {262, 2411}};

constexpr AimMark Aims2[] = {{1, 31}, {15, 39}, {35, 44}, {50, 47}, {65, 42}, {80, 34}};
constexpr int32_t Fires2[] = {30, 45, 60, 75, 90};
constexpr CaptionSpan Captions2[] = {{30, 2412}};

template <typename T, int N>
constexpr int Count(const T (&)[N]) {
  return N;
}
}  // namespace

const HowToScript HowToRound1{Aims1, Count(Aims1), Fires1, Count(Fires1), Captions1, Count(Captions1)};
const HowToScript HowToRound2{Aims2, Count(Aims2), Fires2, Count(Fires2), Captions2, Count(Captions2)};

int16_t CaptionAt(const HowToScript& script, int32_t f) {
  int16_t picture = 0;
  // The scan has no early exit and the last match wins, so spans must be in ascending frame order.
  // In HowToRound1, frame 70 passes 15 and 60 and gives 2407.
  for (int i = 0; i < script.captionCount; ++i) {
    if (f >= script.captions[i].from) picture = script.captions[i].picture;
  }
  return picture;
}

int16_t AimTargetAt(const HowToScript& script, int32_t f) {
  int16_t target = 31;
  for (int i = 0; i < script.aimCount; ++i) {
    if (f >= script.aims[i].frame) target = script.aims[i].angle;
  }
  return target;
}

// A shot belongs to its exact frame, so a caller that skips a frame loses it.
bool FiresAt(const HowToScript& script, int32_t f) {
  for (int i = 0; i < script.fireCount; ++i) {
    if (script.fires[i] == f) return true;
  }
  return false;
}
