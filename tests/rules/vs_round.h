// A headless round between two computer sides on one VS map, in the frame
// order of the VS modes: count, transfer, both field updates, the sprite
// pass, then the computer's commands. Shared by the tests and the benchmark.
#pragma once
#include <cstdint>

#include "rules/rules.h"
#include "rules/rules_internal.h"
#include "state/shell_state.h"

struct VsRoundResult {
  int16_t loser = -1;     // -1: nobody lost within the frame limit
  int32_t frames = 0;
  int32_t shots[2] = {};
  uint64_t hash = 0;
};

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
  int16_t loser = -1;
  for (PlayerStateRecord& side : PlayerState) ++side.FrameCount;
  if (PlayerState[0].FrameCount == 30) PlayerState[0].Active = PlayerState[1].Active = 1;  // "GO"
  TransferAttacks(false);
  for (int16_t i = 0; i < 2; ++i) {
    CurrentPlayer = i;
    PlayerStateRecord& side = PlayerState[i];
    const int32_t before = side.LastShotFrame;
    if (UpdateField2P() == 1 && loser < 0) {
      loser = i;
      side.Active = 0;
      side.LoseFrame = side.FrameCount + 100;
      CurrentPlayer = static_cast<int16_t>(1 - i);
      PlayerState[1 - i].ClearFrame = PlayerState[1 - i].FrameCount + 100;
      ReleaseFieldBubbles();
      CurrentPlayer = i;
    }
    if (side.LastShotFrame != before) ++result.shots[i];
    // The side drawing counts the field state's timer down.
    if (side.FieldStateTimer != 0 && --side.FieldStateTimer == 0) UpdateRoundState();
  }
  StepSpritesHeadless();
  for (int16_t i = 0; i < 2; ++i) {
    CurrentPlayer = i;
    PlayerState[i].Command = CpuThink(skill, round);
  }
  ++result.frames;
  return loser;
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
