// Two people on one machine: rounds grouped into matches, the first side to
// win the match point's rounds takes the match, and a countdown after each
// match that starts the next one for free. Scores add up over all matches.
#include <cstddef>  // before the display headers, which use size_t

#include "audio/audio.h"
#include "audio/music_numbers.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "modes/two_field_round.h"
#include "modes/two_player_overlay.h"
#include "modes/vs_cpu.h"
#include "rules/rules.h"
#include "state/command_codes.h"
#include "state/game_config.h"
#include "state/round_end_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {
constexpr int16_t PlayerTwoCharacter = 1;
// Both the loser's texts and the winner's sequence run 100 frames from the loss.
constexpr int32_t LossDelay = 100;
// The computer's skill when the harness lets it play a side: past the
// careless first rounds, as in the content check of the VS maps.
constexpr int16_t AutoplaySkill = 6, AutoplayRound = 4;

void TwoPlayerLoss(int16_t loser) { TwoFieldLoss(loser, LossDelay, LossDelay); }

bool CountdownOn() {
  for (const PlayerStateRecord& side : PlayerState)
    if (side.ContinueEnd != 0 && side.RoundEndFrame == 0) return true;
  return false;
}

// The harness's autoplay. Playing both sides it also takes every continue,
// so that a soak run goes on from match to match; with one side left to a
// person, the person decides.
void AutoplayCommands() {
  const int32_t autoplay[2] = {AutoplayP1, AutoplayP2};
  const bool takeContinue = autoplay[0] != 0 && autoplay[1] != 0 && CountdownOn();
  for (int16_t side = 0; side < 2; ++side) {
    if (autoplay[side] == 0) continue;
    if (takeContinue) {
      PlayerState[side].Command = Command::Fire;
      continue;
    }
    CpuCommandFor(side, AutoplaySkill, AutoplayRound);
  }
}

TwoFieldRoundPlan RoundPlan() {
  TwoFieldRoundPlan plan;
  plan.handicap = true;
  plan.idleX = 144;
  plan.idleY = 184;
  plan.loss = TwoPlayerLoss;
  plan.overlay = TwoPlayerOverlay;
  plan.filteredSides = 2;
  plan.aimedSides = 2;
  plan.commands = AutoplayCommands;
  return plan;
}

int16_t MatchPointOption() {
  const int16_t n = GameConfig.matchPoint;
  return n < 1 ? 1 : n > 3 ? 3 : n;
}

void LeaveMode() {
  StopMusic();
  ReleaseScene();
  UnloadCharacter(PlayerTwoCharacter);
  FreeVsModePictures();
}

// One round; false when the players left the game.
bool PlayRound() {
  ShellStateRecord& s = ShellState;
  RoundNumber = static_cast<int16_t>(RoundNumber + 1);
  FillRandomTable();
  TwoPlayerOverlayState = TwoPlayerOverlayRecord{};
  SetScreenName("versus");
  LoadVsMap();
  const int32_t guide = s.CourseChoice == 1 ? 1 : 0;
  PlayerState[0].GuideOn = guide != 0 || s.GuideAlwaysP1 != 0 ? 1 : 0;
  PlayerState[1].GuideOn = guide != 0 || s.GuideAlwaysP2 != 0 ? 1 : 0;
  RoundOver = 0;
  PlayMusic(Music::TwoPlayerRound, 1);
  return PlayTwoFieldRound(RoundPlan());
}
}  // namespace

void VsTwoPlayerMode() {
  ShellStateRecord& s = ShellState;
  s.PauseAllowed = 1;
  s.StartKeyActive = 0;
  ShowNowLoading();
  LoadVsModePictures();
  MatchPointTarget = MatchPointOption();
  EnterGameMode();
  RoundNumber = 0;
  for (int16_t side = 0; side < 2; ++side) {
    PlayerState[side].Score = 0;
    PlayerState[side].Character = side == 0 ? 0 : PlayerTwoCharacter;
    PlayerState[side].MatchesWon = 0;
  }
  LoadCharacter(PlayerTwoCharacter);
  for (;;) {
    s.PauseAllowed = 1;
    s.StartKeyActive = 0;
    for (PlayerStateRecord& side : PlayerState) side.RoundsWon = 0;
    do {
      if (!PlayRound()) return LeaveMode();
    } while (RoundResult == RoundEnd::Decided);
    if (RoundResult != RoundEnd::PlayOn) break;  // the countdown ran out
  }
  GameOverScene();
  LeaveMode();
}
