// The game against the computer: before each stage the walk and the meeting
// with its opponent, then rounds on two fields until the player wins (the
// next stage) or has no continue left; the ranking at the end.
#include <iterator>

#include "audio/audio.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/endings.h"
#include "modes/modes.h"
#include "modes/two_field_round.h"
#include "modes/vs_cpu.h"
#include "picture_names.h"
#include "rules/rules.h"
#include "state/command_codes.h"
#include "state/game_config.h"
#include "state/round_end_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

constexpr int16_t ModePictures[3][2] = {{479, 694}, {695, 737}, {832, 842}};
constexpr int16_t ShortCourseStages = 3, LongCourseStages = 12;
constexpr int16_t LastWalkedRound = 10;
// Autoplay plays the player's side at the computer's best: never careless,
// always the useful shot that reaches highest.
constexpr int16_t AutoplaySkill = 100, AutoplayRound = 12;

bool ShortCourse() { return ShellState.CourseChoice == 1; }

void SetReturnToDemo(int32_t enabled) {
  ShellState.ReturnToDemoEnabled = enabled;
  MenuFlagsChanged();
}

int16_t CpuLevel = 1;

void Commands() {
  // Autoplay also takes every continue the computer's win offers.
  if (AutoplayP1) {
    const PlayerStateRecord& computer = PlayerState[1];
    if (computer.ContinueEnd != 0 && computer.RoundEndFrame == 0) {
      PlayerState[0].Command = Command::Fire;
    } else {
      CpuCommandFor(0, AutoplaySkill, AutoplayRound);
    }
  }
  CpuCommandFor(1, CpuLevel, RoundNumber);
}

TwoFieldRoundPlan RoundPlan() {
  TwoFieldRoundPlan plan;
  plan.loss = VsCpuLoss;
  plan.overlay = VsRoundOverlay;
  plan.commands = Commands;
  return plan;
}

}  // namespace

bool PlayVsCpuRound(void (*loadMap)()) {
  ShellStateRecord& s = ShellState;
  s.PauseAllowed = 1;
  s.StartKeyActive = 0;
  CpuLevel = VsCpuLevel();
  SetScreenName("vscpu");
  FillRandomTable();
  loadMap();
  PlayerState[0].GuideOn = ShortCourse() || s.GuideAlwaysP1 ? 1 : 0;
  PlayerState[1].GuideOn = s.GuideAlwaysP2 ? 1 : 0;
  RoundOver = 0;
  RoundResult = RoundEnd::PlayOn;
  PlayMusic(StageMusic, 1);
  return PlayTwoFieldRound(RoundPlan());
}

namespace {

void LeaveMode() {
  StopMusic();
  ReleaseScene();
  UnloadCharacter(PlayerState[1].Character);
  FreeVsModePictures();
}

void EndGame() {
  RankingEntryVsCpu();
  GameOverScene();
  LeaveMode();
}

}  // namespace

void LoadVsModePictures() { LoadPictureRanges(ModePictures, std::size(ModePictures)); }
void FreeVsModePictures() { FreePictureRanges(ModePictures, std::size(ModePictures)); }

void VsCourseCompleteScreen() {
  SetScreenName("complete");
  ReleaseScene();
  UnloadCharacter(PlayerState[1].Character);
  FreeVsModePictures();
  // The player's figure from the encounters, cheering under the texts.
  constexpr int16_t Figure = 1863;
  constexpr int16_t Background = Pictures::VsCourseCompleteBackground;
  LoadPicture(Background);
  LoadPicture(Figure);
  DrawPicture(Background, 0, 0);
  DrawText16(80, 32, "TRY AGAIN");
  DrawText16(120, 64, "NEXT TIME;");
  DrawText16(16, 120, "MOVE UP ONE LEVEL;");
  DrawPictureCentered(Figure, 160, 192);
  FreePicture(Background);
  FreePicture(Figure);
  HoldCourseResult();
}

void VsCpuMode() {
  ShellStateRecord& s = ShellState;
  s.StartKeyActive = 0;
  s.PauseAllowed = 1;
  ShowNowLoading();
  LoadVsModePictures();
  EnterGameMode();
  RoundNumber = 0;
  PlayerState[0].Score = 0;
  PlayerState[0].Character = 0;
  for (;;) {
    SetReturnToDemo(0);
    if (!ShortCourse() && RoundNumber <= LastWalkedRound) VsMapWalk();
    RoundNumber = static_cast<int16_t>(RoundNumber + 1);
    EncounterScene();
    SetReturnToDemo(1);
    LoadCharacter(PlayerState[1].Character);
    for (;;) {
      if (!PlayVsCpuRound(LoadVsCpuMap)) return LeaveMode();
      if (RoundResult != RoundEnd::PlayOn) break;
      // A continue replays the stage from a score of 0.
      PlayerState[0].Score = 0;
    }
    if (RoundResult != RoundEnd::Decided) {
      if (ShortCourse()) RoundNumber = static_cast<int16_t>(RoundNumber + 12);
      return EndGame();
    }
    UnloadCharacter(PlayerState[1].Character);
    if (ShortCourse() && RoundNumber >= ShortCourseStages) {
      VsCourseCompleteScreen();
      return EndGame();
    }
    if (!ShortCourse() && RoundNumber >= LongCourseStages) {
      VsCpuEnding();
      return EndGame();
    }
  }
}
