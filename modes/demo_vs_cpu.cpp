// The attract cycle's VS demonstration: the computer plays both fields of a
// stage drawn at random, for 250 frames at most.
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "modes/puzzle_round.h"
#include "modes/two_field_round.h"
#include "modes/vs_cpu.h"
#include "rules/rules.h"
#include "state/game_mode_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {
constexpr int32_t DemoFrames = 250;
constexpr int16_t DemoSkill = 100, DemoRound = 2;
constexpr int16_t LongCourseDemoStages = 10;

void DemoLoss(int16_t loser) {
  TwoFieldLoss(loser, 100, 100,
               [](int16_t winner) { PlayerState[winner].TimeBonus = TimeBonusFor(PlayerState[winner].StartTick); });
}

void DemoOverlay() {
  VsRoundOverlay();
  const int32_t f = PlayerState[0].FrameCount;
  if ((f / 4) % 2 == 1) DrawText8Centered(160, 120, "DEMONSTRATION");
  if (f == DemoFrames) RoundOver = 1;
}

void DemoCommands() {
  for (int16_t i = 0; i < 2; ++i) CpuCommandFor(i, DemoSkill, DemoRound);
}

// Stages 1-10 of the long course or, drawn as 11-13, the short course's three.
void ChooseDemoStage() {
  ShellStateRecord& s = ShellState;
  s.CourseChoice = 2;
  RoundNumber = RandomRange(1, 13);
  if (RoundNumber > LongCourseDemoStages) {
    RoundNumber = static_cast<int16_t>(RoundNumber - LongCourseDemoStages);
    s.CourseChoice = 1;
  }
}
}  // namespace

void DemoVsCpu() {
  SetScreenName("demovs");
  ShowNowLoading();
  LoadVsModePictures();
  ShellState.GameMode = GameMode::VsCpu;
  Level = 2;
  ChooseDemoStage();
  for (PlayerStateRecord& side : PlayerState) side.Score = 0;
  PlayerState[0].Character = 0;
  const int16_t opponent = VsStageOpponent();
  PlayerState[1].Character = opponent;
  LoadCharacter(opponent);
  FillRandomTable();
  LoadVsCpuMap();
  RoundOver = 0;
  for (PlayerStateRecord& side : PlayerState) {
    side.Active = 1;
    side.StartTick = static_cast<int32_t>(FrameTicks());
  }
  TwoFieldRoundPlan plan;
  plan.attract = true;
  plan.aimedSides = 0;  // no input reaches the demonstration's fields
  plan.loss = DemoLoss;
  plan.overlay = DemoOverlay;
  plan.commands = DemoCommands;
  PlayTwoFieldRound(plan);
  // A win in the demonstration may have put up the continue prompt.
  ShellState.StartKeyActive = 0;
  ReleaseScene();
  UnloadCharacter(opponent);
  FreeVsModePictures();
}
