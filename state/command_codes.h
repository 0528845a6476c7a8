// The commands a side receives in PlayerState[].Command, a frame at a time:
// from its keys and sticks, a click, the computer opponent or the peer.
#pragma once
#include <cstdint>

namespace Command {
constexpr int16_t None = 0;
constexpr int16_t Fire = 1;
constexpr int16_t Left = 2;
constexpr int16_t Right = 3;
constexpr int16_t Up = 4;    // turns the launcher toward straight up
constexpr int16_t Down = 5;  // turns it away from straight up
// Enter, or a stick's start button: the continue prompt's answer.
constexpr int16_t Start = 11;
// The computer opponent's quick turns: two steps in one frame.
constexpr int16_t TwoStepsLeft = -4;
constexpr int16_t TwoStepsRight = -5;
// SetAngle + a, up to LastSetAngle, sets the launcher's angle to a (the
// launcher refuses angles outside its own limits).
constexpr int16_t SetAngle = 10;
constexpr int16_t LastSetAngle = 79;
}  // namespace Command
