/*
 * Runs the whole intro on the headless backend and checks how many frames it presents, how long
 * they take and which pixels they show. The keyboard hook and the present observer both count
 * frames from FirstFrame, so a test that uses fire or a capture sets FirstFrame right before it
 * calls IntroAnimation. FireFromFrame and CaptureAt then choose the frame at which the hook or the
 * observer acts. The suite set-up writes a test pack and opens the archive and display once, while
 * shell state, config and hooks are set afresh for each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/frame_service.h"
#include "frame/frame_service_hooks.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "shell/config_store.h"
#include "shell/pause.h"
#include "shell/window_proc.h"
#include "state/shell_state.h"
#include "tests/shell/test_pack.h"

namespace {

constexpr int Space = 32;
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
    if (!plat::IsHeadless()) {
      ASSERT_TRUE(plat::Start({plat::Backend::Headless, ""}));
    }
    testpack::WritePack(PackDir());
    // The root must point at the written pack before the archive is opened.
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
    // Set again after ResetShellState, so that the test does not depend on what the reset leaves
    // there.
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
  // Fire from frame 55 ends the run after 55 frames with the menu event set; from 56 on it changes
  // nothing and all 64 frames are shown.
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
  FireFromFrame = 0;
  const uint32_t start = FrameTicks();
  IntroAnimation();
  const uint32_t elapsed = FrameTicks() - start;
  EXPECT_GE(elapsed, 64 * FramePeriod);
  EXPECT_LE(elapsed, 64 * FramePeriod + 4);
}

// The work surface as presented at one intro frame.
uint32_t CaptureAt = 0;
std::vector<uint16_t> Captured;
void CaptureFrame() {
  if (plat::PresentedFrames() - FirstFrame == CaptureAt) Captured = DisplayState.WorkSurface.pixels;
}

TEST_F(Intro, BandsScrollLeftByOneTwoAndThreePixelsAFrameAndWrap) {
  FireFromFrame = 0;
  LoadPicture(1);
  ASSERT_TRUE(IsPictureLoaded(1));
  // A copy of the surface, taken before FreePicture, to compare against after the picture is gone.
  const plat::Surface backdrop = *Picture(1)->surface;
  FreePicture(1);
  plat::SetPresentObserver(CaptureFrame);
  // Rows at the edges and inside each band, clear of the credit line; the
  // test pack's 64x64 cel covers (56, 80)-(120, 144).
  const std::pair<int32_t, int32_t> rows[] = {{10, 1}, {99, 1}, {100, 2}, {150, 2}, {160, 3}, {220, 3}};
  for (const uint32_t frame : {1u, 7u, 64u}) {
    CaptureAt = frame;
    Captured.clear();
    FirstFrame = plat::PresentedFrames();
    IntroAnimation();
    // Captured was cleared before the run, so a frame that never came fails here and not as a read
    // past the end below.
    ASSERT_EQ(Captured.size(), 320u * 240u) << frame;
    for (const auto& [y, speed] : rows) {
      // At frame 64 the fastest band has moved 64 * 3 = 192 pixels, so x 200 shows backdrop column
      // (200 + 192) % 320 = 72.
      const int32_t s = static_cast<int32_t>(frame) * speed % 320;
      for (int32_t x = 0; x < 320; ++x) {
        if (y >= 80 && y < 144 && x >= 56 && x < 120) continue;
        ASSERT_EQ(Captured[static_cast<size_t>(y) * 320 + x], backdrop.Row(y)[(x + s) % 320])
            << "frame " << frame << " x " << x << " y " << y;
      }
    }
  }
  plat::SetPresentObserver(nullptr);
}

}  // namespace
