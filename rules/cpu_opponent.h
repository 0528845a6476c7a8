// The computer opponent: its state per side, its aim and its evaluation.
#pragma once
#include <cstdint>

struct CpuStateRecord {
  int16_t Phase = 0;
  int16_t Target = 0;
  int16_t ScanAngle = 0;
  int16_t Candidates[58] = {};
  int16_t CandidateCount = 0;
  int32_t Careless = 0;
  int16_t BestY = 0;
  int16_t BestYAngle = 0;
  int16_t BestUsefulY = 0;
  int16_t BestUsefulAngle = 0;
};
extern CpuStateRecord CpuState[2];

struct CpuEvaluation {
  bool useful = false;
  int16_t y = 0;
};
// The command this frame of the computer that plays side `player`.
int16_t CpuThink(int16_t player, int16_t skill, int16_t round);
CpuEvaluation CpuEvaluate(int16_t angle, int16_t kind);
void ApplyPointerAim(int16_t side);
