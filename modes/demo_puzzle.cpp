// The attract cycle's puzzle demonstration: the computer plays one map.
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/attract_wait.h"
#include "modes/modes.h"
#include "modes/puzzle_round.h"
#include "rules/rules.h"
#include "state/game_mode_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {
constexpr int32_t DemoMap = 135;
constexpr int32_t DemoFrames = 250;
// The picture ranges the demonstration loads, and frees again when it ends.
constexpr int16_t BubbleFirst = 280, BubbleLast = 447, CeilingFirst = 843, CeilingLast = 848;
}  // namespace

void ResetDemoSide() {
  ShellState.GameMode = GameMode::Puzzle;
  Level = 2;
  PlayerState[0].Score = 0;
  PlayerState[0].Character = 0;
  CurrentPlayer = 0;
  RoundNumber = 1;
}

// Loads the map, then clears RoundOver, which would otherwise end DemoPuzzle's loop before its
// first frame. Both sides are made active and get a fresh start tick.
void StartDemoMap(int32_t map) {
  LoadPuzzleMap(map);
  RoundOver = 0;
  for (PlayerStateRecord& side : PlayerState) {
    side.Active = 1;
    side.StartTick = static_cast<int32_t>(FrameTicks());
  }
}

void DemoPuzzle() {
  SetScreenName("demo");
  ShowNowLoading();
  LoadPictureRange(BubbleFirst, BubbleLast);
  LoadPictureRange(CeilingFirst, CeilingLast);
  ResetDemoSide();
  StartDemoMap(DemoMap);
  uint32_t next = FrameTicks() + FramePeriod;
  while (RoundOver == 0) {
    PumpMessages();
    PuzzleRoundFrame();
    const int32_t f = PlayerState[0].FrameCount;
    // The word blinks, four frames off and four on: hidden in frames 0-3, shown in 4-7.
    if ((f / 4) % 2 == 1) DrawText8Centered(160, 112, "DEMONSTRATION");
    // Frame 250 is still presented and waited for; the loop ends at its next test.
    if (f == DemoFrames) RoundOver = 1;
    PresentFrame();
    // An early end leaves the loop but not the function, so the scene and pictures are still
    // released below.
    if (AttractWait(next)) break;
    // Given after the wait, the command is there for the next PuzzleRoundFrame.
    CpuCommandForSide0(false);
    next = FrameTicks() + FramePeriod;
  }
  // A loss in the demonstration may have put up the continue prompt.
  ShellState.StartKeyActive = 0;
  ReleaseScene();
  FreePictureRange(BubbleFirst, BubbleLast);
  FreePictureRange(CeilingFirst, CeilingLast);
}
