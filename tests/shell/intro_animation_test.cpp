/*
 * Runs the intro headless on a small picture pack and checks how many frames it presents, when
 * fire cuts it short and how long it takes. The fixture brings up platform, archive and display,
 * then hooks FireFrom in as the key reader for each test. FireFrom goes by the count of presented
 * frames, so FirstFrame and FireFromFrame must be set before IntroAnimation is called.
 */
#include <gtest/gtest.h>

#include "graphics/pictures.h"
#include "modes/modes.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "shell/frame_service_hooks.h"
#include "shell/game_config.h"
#include "shell/shell_state.h"
#include "shell/window_proc.h"
#include "tests/shell/test_pack.h"

namespace {

constexpr int Space = 32;
// The count of presented frames runs on from one intro to the next, so each case measures from
// here.
uint32_t FirstFrame = 0;
uint32_t FireFromFrame = 0;  // 0: never

// Fire is held from the wait after the given intro frame on.
void FireFrom(uint8_t state[256]) {
  for (int i = 0; i < 256; ++i) state[i] = 0;
  if (FireFromFrame != 0 && plat::PresentedFrames() - FirstFrame >= FireFromFrame) state[Space] = 0x80;
}

std::string PackDir() { return std::string(TIDEPOP_BINARY_DIR) + "/test-home/intro-pack"; }

class Intro : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Platform, archive and display may already be up in this process, so each is started only if
    // it is not.
    if (!plat::IsHeadless()) {
      ASSERT_TRUE(plat::Start({plat::Backend::Headless, ""}));
    }
    testpack::WritePack(PackDir());
    ShellState.DataRoot = PackDir();
    if (!PictureArchiveOpen()) {
      ASSERT_TRUE(OpenPictureArchive());
    }
    if (!DisplayState.initialised) {
      ASSERT_TRUE(InitDisplay());
    }
  }
  void SetUp() override {
    ResetShellState();
    // Set after the reset, so that the reset cannot undo it.
    ShellState.DataRoot = PackDir();
    ResetConfig();
    SetFrameServiceHooks({FireFrom, PauseGame, WindowProc});
  }
  void TearDown() override { ResetFrameServiceHooks(); }
};

TEST_F(Intro, FireEndsItOnlyBeforeFrame56) {
  struct Case {
    uint32_t fireFrom, framesShown;
    int16_t menuEvent;
  };
  // Fire from 55 ends the intro after 55 frames with the menu event set; from 56 it runs all 64.
  const Case cases[] = {{0, 64, 0}, {1, 1, 1}, {30, 30, 1}, {55, 55, 1}, {56, 64, 0}, {60, 64, 0}, {64, 64, 0}};
  for (const Case& c : cases) {
    FireFromFrame = c.fireFrom;
    FirstFrame = plat::PresentedFrames();
    ShellState.MenuEvent = 0;
    IntroAnimation();
    EXPECT_EQ(plat::PresentedFrames() - FirstFrame, c.framesShown) << "fire from " << c.fireFrom;
    EXPECT_EQ(ShellState.MenuEvent == 1, c.menuEvent == 1) << "fire from " << c.fireFrom;
    EXPECT_FALSE(IsPictureLoaded(1)) << "fire from " << c.fireFrom;
    EXPECT_FALSE(IsPictureLoaded(14)) << "fire from " << c.fireFrom;
    EXPECT_FALSE(IsPictureLoaded(29)) << "fire from " << c.fireFrom;
  }
}

TEST_F(Intro, FramesFollowEachOtherAtTheFramePeriod) {
  // Clears what an earlier test left, so that the intro runs its full 64 frames.
  FireFromFrame = 0;
  const uint32_t start = FrameTicks();
  IntroAnimation();
  const uint32_t elapsed = FrameTicks() - start;
  EXPECT_GE(elapsed, 64 * FramePeriod);
  EXPECT_LE(elapsed, 64 * FramePeriod + 4);
}

}  // namespace
