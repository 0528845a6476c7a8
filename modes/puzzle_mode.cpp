// The one-player game: a route map before each group of five stages, the
// rounds on the stages' maps with continues, and the ranking at the end.
#include "audio/audio.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/endings.h"
#include "modes/modes.h"
#include "modes/puzzle_round.h"
#include "rules/rules.h"
#include "state/game_config.h"
#include "state/round_end_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

constexpr int16_t StagesPerGroup = 5;
// Six groups of five stages, one for each entry of RouteBackgrounds.
constexpr int16_t LastRound = 30;

// Left means the player chose to return to the demonstration, which skips the ranking entry and
// the game-over scene; GameOver goes through both.
enum class StageEnd { Cleared, GameOver, Left };

// This course ends after its first group and shows the guide on every stage.
bool ShortCourse() { return ShellState.RuleSet == 2 && ShellState.CourseChoice == 1; }

void SetReturnToDemo(int32_t enabled) {
  ShellState.ReturnToDemoEnabled = enabled;
  MenuFlagsChanged();
}

void LeaveMode() {
  StopMusic();
  ReleaseScene();
  FreePuzzlePictures();
}

}  // namespace

bool PlayPuzzleRoundFrames() {
  // The deadline is taken afresh after each wait, so a slow frame is not made up for by hurrying
  // the following ones.
  uint32_t next = FrameTicks() + FramePeriod;
  while (RoundOver == 0) {
    PuzzleRoundFrame();
    PresentFrame();
    if (!FrameWait(next)) return false;
    PlayerStateRecord& p = PlayerState[0];
    if (p.FireCooldown > 0) --p.FireCooldown;
    ApplyPointerAim(0);
    // Comes after the player's input so that the computer's command replaces it; the field acts on
    // it in the next frame.
    if (AutoplayP1) CpuCommandForSide0(true);
    next = FrameTicks() + FramePeriod;
  }
  return true;
}

namespace {

// Attempts at the current stage's map until it is cleared or the game ends.
StageEnd PlayStage(bool& guide) {
  ShellStateRecord& s = ShellState;
  for (;;) {
    s.PauseAllowed = 1;
    s.StartKeyActive = 0;
    CurrentPlayer = 0;
    const int32_t map =
        PuzzleMapNumber(PuzzleProgress.RouteNode, PuzzleProgress.StageInGroup, s.RuleSet, s.CourseChoice);
    if (ShortCourse()) guide = true;
    SlowCeilingMap = map == 502 || map == 530 ? 1 : 0;
    SetScreenName("puzzle");
    LoadPuzzleMap(map);
    PlayerState[0].GuideOn = guide || s.GuideAlwaysP1 ? 1 : 0;
    guide = false;
    RoundOver = 0;
    RoundResult = RoundEnd::PlayOn;
    PlayMusic(StageMusic, 1);
    if (!PlayPuzzleRoundFrames()) return StageEnd::Left;
    // A loss sets the result to Decided, so PlayOn at the end of a round can only mean that a
    // continue was taken.
    if (RoundResult == RoundEnd::Cleared) return StageEnd::Cleared;
    if (RoundResult != RoundEnd::PlayOn) return StageEnd::GameOver;
    // A continue replays the same map from a score of 0, with the guide.
    PlayerState[0].Score = 0;
    guide = true;
  }
}

// The ranking entry reads the score and RoundNumber, so it comes before anything is torn down; the
// pictures go last.
void EndGame() {
  RankingEntryPuzzle();
  GameOverScene();
  LeaveMode();
}

}  // namespace

void PuzzleMode() {
  ShellStateRecord& s = ShellState;
  s.PauseAllowed = 1;
  s.StartKeyActive = 0;
  ShowNowLoading();
  LoadPuzzlePictures();
  EnterGameMode();
  RoundNumber = 0;
  PuzzleProgress.RouteNode = 0;
  PlayerState[0].Score = 0;
  PlayerState[0].Character = 0;
  CurrentPlayer = 0;
  bool guide = true;
  for (;;) {
    // The player cannot return to the demonstration while choosing a route, as ChooseRoute's
    // result has no value checked here for leaving.
    SetReturnToDemo(0);
    PuzzleProgress.RouteNode = ChooseRoute(PuzzleProgress.RouteNode);
    SetReturnToDemo(1);
    // The counter is the shared record's own field because PlayStage reads it to find the map.
    for (PuzzleProgress.StageInGroup = 0; PuzzleProgress.StageInGroup < StagesPerGroup; ++PuzzleProgress.StageInGroup) {
      RoundNumber = static_cast<int16_t>(RoundNumber + 1);
      const StageEnd end = PlayStage(guide);
      if (end == StageEnd::Left) return LeaveMode();
      if (end == StageEnd::GameOver) return EndGame();
    }
    // Rounds 1 to 5 give group 0 and rounds 26 to 30 group 5. The background kept is that of the
    // group's last stage, for the staff roll.
    const int group = (RoundNumber - 1) / StagesPerGroup;
    if (group >= 0 && group < 6) PuzzleProgress.RouteBackgrounds[group] = StageBackground;
    if (RoundNumber >= LastRound) {
      PuzzleEnding(PuzzleProgress.RouteNode);  // leaves RoundNumber 0: the ranking shows "ALL"
      return EndGame();
    }
    if (ShortCourse()) {
      CourseCompleteScreen();
      return EndGame();
    }
  }
}
