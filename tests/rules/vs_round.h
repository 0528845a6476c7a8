// A headless round between two computer sides on one two-field map, played
// through the game's two-field frame (nothing is presented and nothing waits;
// with no pictures loaded nothing is drawn). Shared by the tests and the
// benchmark.
#pragma once
#include <cstdint>

#include "modes/modes.h"
#include "modes/round_overlay_parts.h"
#include "modes/two_field_round.h"
#include "rules/rules.h"
#include "rules/rules_internal.h"
#include "state/shell_state.h"

struct VsRoundResult {
  int16_t loser = -1;  // -1: nobody lost within the frame limit
  int32_t frames = 0;
  int32_t shots[2] = {};
  uint64_t hash = 0;
};

namespace vsround {
inline int16_t Skill = 6, Round = 4, Loser = -1;

inline void Loss(int16_t loser) {
  Loser = loser;
  TwoFieldLoss(loser, 100, 100);
}
inline void Overlay() { RoundStartLetters(PlayerState[0].FrameCount); }
inline void Commands() {
  for (int16_t i = 0; i < 2; ++i) CpuCommandFor(i, Skill, Round);
}
inline TwoFieldRoundPlan Plan() {
  TwoFieldRoundPlan plan;
  plan.loss = Loss;
  plan.overlay = Overlay;
  plan.commands = Commands;
  return plan;
}
}  // namespace vsround

inline void StartVsRound(const char* folder, int32_t number) {
  ShellState.GameMode = 1;
  ShellState.AttractActive = 0;
  Level = 2;
  FillRandomTable();
  ResetPlayfield();
  ClearGrids();
  ReadStageMap(folder, number, 2);
  BuildVsFields(false);
}

// One frame; returns the side that lost in it, or -1.
inline int16_t PlayVsFrame(int16_t skill, int16_t round, VsRoundResult& result) {
  vsround::Skill = skill;
  vsround::Round = round;
  vsround::Loser = -1;
  int32_t before[2] = {PlayerState[0].LastShotFrame, PlayerState[1].LastShotFrame};
  const TwoFieldRoundPlan plan = vsround::Plan();
  TwoFieldFrame(plan);
  TwoFieldAfterWait(plan);
  for (int i = 0; i < 2; ++i)
    if (PlayerState[i].LastShotFrame != before[i]) ++result.shots[i];
  ++result.frames;
  return vsround::Loser;
}

inline VsRoundResult PlayVsRound(const char* folder, int32_t number, int16_t skill, int16_t round,
                                 int32_t frameLimit = 20000) {
  StartVsRound(folder, number);
  VsRoundResult result;
  while (result.frames < frameLimit) {
    const int16_t loser = PlayVsFrame(skill, round, result);
    if (loser >= 0) {
      result.loser = loser;
      break;
    }
  }
  result.hash = HashGameState();
  return result;
}
