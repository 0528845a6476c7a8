// The content check plays its rounds with nothing loaded, so nothing is
// drawn. That is only sound if drawing changes nothing the rules see: the
// same round played with the whole picture archive on the screen must step
// every sprite, draw every random number and end exactly as the check's.
#include <gtest/gtest.h>

#include <cstddef>  // before the display headers, which use size_t
#include <vector>

#include "graphics/draw_log.h"
#include "graphics/pictures.h"
#include "rules/rules.h"
#include "stage_play.h"
#include "state/shell_state.h"
#include "tests/sprites/field_driver.h"

namespace {
struct RoundTrace {
  std::vector<uint64_t> states;  // the whole rules state after each frame
  std::vector<uint32_t> seeds;   // the runtime generator after each frame
  int16_t result = 0;
  int32_t changedLooks = 0;  // looks at the screen that found it changed
  int32_t looks = 0;
  int32_t aimShown = 0;  // frames that drew the launcher's arrow at its angle
};

// The launcher's arrow: one picture per angle from 926, centred on the launcher.
constexpr int16_t FirstArrow = 926;
bool ArrowDrawn = false;
void NoteArrow(const gfx::DrawnItem& item) {
  const PlayerStateRecord& side = PlayerState[0];
  ArrowDrawn =
      ArrowDrawn || (item.centred && item.picture == FirstArrow + side.Angle &&
                     (item.left + item.right) / 2 == side.LauncherX && (item.top + item.bottom) / 2 == side.LauncherY);
}

constexpr int32_t ScreenLookEvery = 7;

RoundTrace Play(int32_t map, int16_t round, bool drawn, int32_t frames) {
  ResetGraphicsState();
  ShellState.DataRoot = TIDEPOP_BINARY_DIR;
  if (drawn) {
    DisplayState.WorkSurface = plat::Surface(320, 240);
    EXPECT_TRUE(OpenPictureArchive());
    LoadPictureRange(0, LastPictureNumber);
    const PictureEntry* bubble = Picture(280);
    EXPECT_TRUE(bubble != nullptr && bubble->loaded != 0) << "the built pictures did not load";
  }
  StartStageRound(map, round);
  RoundTrace trace;
  uint64_t screen = spritetest::FrameHash();
  gfx::SetDrawObserver(NoteArrow);
  for (int32_t frame = 0; frame < frames && trace.result == 0; ++frame) {
    ArrowDrawn = false;
    trace.result = PlayComputerPuzzleFrame();
    trace.aimShown += ArrowDrawn;
    trace.states.push_back(HashGameState());
    trace.seeds.push_back(RandomState.Seed);
    if (frame % ScreenLookEvery != 0) continue;
    const uint64_t now = spritetest::FrameHash();
    trace.changedLooks += now != screen;
    ++trace.looks;
    screen = now;
  }
  gfx::SetDrawObserver(nullptr);
  ResetGraphicsState();
  return trace;
}

class DrawnRound : public ::testing::TestWithParam<int32_t> {};

TEST_P(DrawnRound, PlaysExactlyAsTheUndrawnRound) {
  const int32_t map = GetParam();
  const int16_t round = RouteRoundOfMap(map);
  constexpr int32_t Frames = 3000;
  const RoundTrace undrawn = Play(map, round, false, Frames);
  const RoundTrace drawn = Play(map, round, true, Frames);
  EXPECT_EQ(undrawn.changedLooks, 0);
  // Blinks, bursts and the turning launcher change the picture all the time.
  EXPECT_GT(drawn.changedLooks, drawn.looks / 2);
  // The side itself is drawn on every frame: the launcher turning with the aim.
  EXPECT_EQ(undrawn.aimShown, 0);
  EXPECT_EQ(drawn.aimShown, static_cast<int32_t>(drawn.states.size()));
  ASSERT_NE(undrawn.result, 0) << "the round did not end";
  EXPECT_EQ(drawn.result, undrawn.result);
  ASSERT_EQ(drawn.states.size(), undrawn.states.size());
  for (size_t i = 0; i < drawn.states.size(); ++i) {
    ASSERT_EQ(drawn.seeds[i], undrawn.seeds[i]) << "random draws differ in frame " << i + 1;
    ASSERT_EQ(drawn.states[i], undrawn.states[i]) << "rules state differs in frame " << i + 1;
  }
}

// The guided first round on a narrow field, a late wide field and a
// slow-ceiling board.
INSTANTIATE_TEST_SUITE_P(Maps, DrawnRound, ::testing::Values(0, 67, 502));

// The real pass draws from the runtime generator every frame (resting
// bubbles blink at random), so the check's colour sequence depends on it.
TEST(UndrawnRound, TheSpritePassDrawsRandomNumbersBeforeGo) {
  ResetGraphicsState();
  ShellState.DataRoot = TIDEPOP_BINARY_DIR;
  StartStageRound(1, 2);
  const uint32_t seed = RandomState.Seed;
  PlayComputerPuzzleFrame();
  EXPECT_NE(RandomState.Seed, seed);
  EXPECT_EQ(PlayerState[0].Active, 0);
}
}  // namespace
