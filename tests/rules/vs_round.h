// A headless round between two computer sides on one two-field map of a map
// folder, played by the game's own computer rounds (modes/computer_rounds.h).
// Shared by the tests and the benchmark.
#pragma once
#include <cstdint>

#include "modes/computer_rounds.h"
#include "rules/rules.h"
#include "state/shell_state.h"

inline void StartVsRound(const char* folder, int32_t number) {
  ReadStageMap(folder, number, 2);
  StartComputerVsRound(MapImage);
}

// One frame; returns the side that lost in it, or -1.
inline int16_t PlayVsFrame(int16_t skill, int16_t round, VsRoundResult& result) {
  return PlayComputerVsFrame(skill, round, result);
}

inline VsRoundResult PlayVsRound(const char* folder, int32_t number, int16_t skill, int16_t round,
                                 int32_t frameLimit = 20000) {
  StartVsRound(folder, number);
  return PlayComputerVsRound(skill, round, frameLimit);
}

namespace vsround {
inline TwoFieldRoundPlan Plan() { return ComputerVsRoundPlan(6, 4); }
}  // namespace vsround
