// The values of PlayerState[].FieldState: how a side is doing, which also
// chooses its character's pose.
#pragma once
#include <cstdint>

namespace FieldState {
constexpr int16_t Normal = 0;
constexpr int16_t Danger = 1;    // a bubble in row 8 or lower
constexpr int16_t Cheerful = 2;  // one kind left, or the opponent in danger
constexpr int16_t Pleased = 3;   // after a drop, while FieldStateTimer runs
constexpr int16_t Hit = 4;       // garbage arrived, while FieldStateTimer runs
constexpr int16_t Lost = 5;      // final for the round
constexpr int16_t Won = 6;       // final for the round
}  // namespace FieldState
