// The values of ShellState.GameMode, the kind of game being played: the
// rules, the drawing and the screens ask it which fields and sides there are.
#pragma once
#include <cstdint>

namespace GameMode {
constexpr int16_t Puzzle = 0;     // one field, one player (also the demonstrations and lessons)
constexpr int16_t VsCpu = 1;      // two fields, the right one the computer's
constexpr int16_t TwoPeople = 2;  // two fields, two people (on one machine or over the network)
}  // namespace GameMode
