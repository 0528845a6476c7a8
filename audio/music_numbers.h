// The music numbers the game plays by name, called for when they play; the
// rounds of puzzle and VS CPU play the map's own number (StageMusic).
#pragma once
#include <cstdint>

namespace Music {
constexpr int16_t TwoPlayerRound = 2;  // also every round of network play
constexpr int16_t Title = 4;
constexpr int16_t Selection = 5;  // selection screens, route map, world map
constexpr int16_t Encounter = 6;
constexpr int16_t FinalClear = 9;  // with "CONGRATULATIONS"
constexpr int16_t NameEntry = 10;
constexpr int16_t Continue = 11;  // the CONTINUE countdown
constexpr int16_t Ending = 12;    // the endings and the staff roll
constexpr int16_t NetworkWaiting = 19;
constexpr int16_t GameOver = 20;
}  // namespace Music
