#include "modes/computer_rounds.h"

#include "graphics/pictures.h"
#include "modes/modes.h"
#include "modes/round_overlay_parts.h"
#include "rules/rules.h"
#include "state/game_mode_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {
// The computer at its best, as autoplay and the content check play a board.
constexpr int16_t PuzzleSkill = 100;
// A generous frame limit per shot: a shot is searched, aimed and flown in
// well under a hundred frames, and the launcher fires by itself after 180.
constexpr int32_t FramesPerShotLimit = 200;

int16_t PuzzleRound = 1;

namespace vsround {
int16_t Skill = 6, Round = 4, Loser = -1;

void Loss(int16_t loser) {
  Loser = loser;
  TwoFieldLoss(loser, 100, 100);
}
void Overlay() { RoundStartLetters(PlayerState[0].FrameCount); }
void Commands() {
  for (int16_t i = 0; i < 2; ++i) CpuCommandFor(i, Skill, Round);
}
TwoFieldRoundPlan Plan() {
  TwoFieldRoundPlan plan;
  plan.loss = Loss;
  plan.overlay = Overlay;
  plan.commands = Commands;
  return plan;
}
}  // namespace vsround
}  // namespace

void StartComputerPuzzleRound(MapImageRecord image, int32_t map, int16_t round) {
  ResetRulesState();
  ShellStateRecord& s = ShellState;
  s.GameMode = GameMode::Puzzle;
  s.AttractActive = 0;
  s.RuleSet = map >= 150 ? 2 : 1;
  s.CourseChoice = static_cast<int16_t>(map >= 400 ? 3 : map >= 200 ? 2 : 1);
  Level = 2;
  RoundNumber = round;
  CurrentPlayer = 0;
  PlayerState[0].Score = 0;
  PlayerState[0].Character = 0;
  SlowCeilingMap = map == 502 || map == 530;
  PuzzleRound = round;
  ResetPlayfield();
  ClearGrids();
  MapImage = image;
  BuildPuzzleField();
  // The first round of a game shows the guide, and the easy course shows it
  // on every round.
  PlayerState[0].GuideOn = round == 1 || (s.RuleSet == 2 && s.CourseChoice == 1);
}

int16_t PlayComputerPuzzleFrame() {
  PlayerStateRecord& side = PlayerState[0];
  const int32_t frame = ++side.FrameCount;
  CurrentPlayer = 0;
  const int16_t result = UpdateField1P(CurrentPlayer);
  if (result != 0) side.Active = 0;
  RestoreBackground();
  DrawPlayerSide(CurrentPlayer);
  AnimateSprites1P();
  RoundStartLetters(frame, false);
  PlayDelayedSound(side, frame);
  // The frame's wait: a computer's command bypasses the fire filter, as in
  // the demonstration, and is what the next frame's update sees.
  if (side.FireCooldown > 0) --side.FireCooldown;
  CurrentPlayer = 0;
  side.Command = CpuThink(CurrentPlayer, PuzzleSkill, PuzzleRound);
  return result;
}

PuzzlePlayResult PlayComputerPuzzleRound(int32_t frameBound, int32_t shotBound) {
  PuzzlePlayResult result;
  const PlayerStateRecord& side = PlayerState[0];
  const int64_t shotFrames = static_cast<int64_t>(shotBound) * FramesPerShotLimit;
  const int32_t frameLimit = shotFrames < frameBound ? static_cast<int32_t>(shotFrames) : frameBound;
  for (int32_t frame = 0; frame < frameLimit; ++frame) {
    const int16_t outcome = PlayComputerPuzzleFrame();
    // Two draws set up the launcher; every shot that does not clear the
    // field draws one more.
    result.shots = side.DrawCount - 2 + (outcome == 2 ? 1 : 0);
    result.drops = side.CeilingDrop;
    result.frames = side.FrameCount;
    if (outcome != 0) {
      result.cleared = outcome == 2;
      result.lost = outcome == 1;
      return result;
    }
    if (result.shots > shotBound) return result;
  }
  return result;
}

void StartComputerVsRound(MapImageRecord image) {
  ShellState.GameMode = GameMode::VsCpu;
  ShellState.AttractActive = 0;
  Level = 2;
  FillRandomTable();
  ResetPlayfield();
  ClearGrids();
  MapImage = image;
  BuildVsFields(false);
}

TwoFieldRoundPlan ComputerVsRoundPlan(int16_t skill, int16_t round) {
  vsround::Skill = skill;
  vsround::Round = round;
  return vsround::Plan();
}

int16_t PlayComputerVsFrame(int16_t skill, int16_t round, VsRoundResult& result) {
  vsround::Loser = -1;
  const int32_t before[2] = {PlayerState[0].LastShotFrame, PlayerState[1].LastShotFrame};
  const TwoFieldRoundPlan plan = ComputerVsRoundPlan(skill, round);
  TwoFieldFrame(plan);
  TwoFieldAfterWait(plan);
  for (int i = 0; i < 2; ++i)
    if (PlayerState[i].LastShotFrame != before[i]) ++result.shots[i];
  ++result.frames;
  return vsround::Loser;
}

VsRoundResult PlayComputerVsRound(int16_t skill, int16_t round, int32_t frameLimit) {
  VsRoundResult result;
  while (result.frames < frameLimit) {
    const int16_t loser = PlayComputerVsFrame(skill, round, result);
    if (loser >= 0) {
      result.loser = loser;
      break;
    }
  }
  result.hash = HashGameState();
  return result;
}
