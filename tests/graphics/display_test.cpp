/*
 * Checks how the display opens, presents and shuts down on the headless backend. The calls work on
 * the global DisplayState and GameConfig, so the fixture resets the graphics before and after a
 * test, and fullResolution is set before InitDisplay, whose display size depends on it.
 * Presentation is judged by how far PresentedFrames moves, not by its absolute value.
 */
#include <gtest/gtest.h>

#include "graphics/pictures.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "state/game_config.h"

namespace {

TEST(DisplayResultOk, NamesEveryCodeAndAcceptsOnlySuccess) {
  for (uint32_t code :
       {0x80004001u, 0x80004005u, 0x80070057u, 0x88760082u, 0x887600E1u, 0x887601C2u, 0x8876023Cu, 1u, 0xFFFFFFFFu}) {
    // Codes with the top bit clear fail too: 1 is refused just like 0x80004005.
    EXPECT_EQ(DisplayResultOk(code), 0) << std::hex << code;
  }
  EXPECT_EQ(DisplayResultOk(0), 1);
}

class GraphicsDisplay : public testing::Test {
 protected:
  void SetUp() override {
    ResetGraphicsState();
    // A skip raised in SetUp also keeps the test body from running.
    if (!plat::Start(plat::StartOptions{plat::Backend::Headless, ""})) GTEST_SKIP() << "no headless backend";
  }
  void TearDown() override { ResetGraphicsState(); }
};

TEST_F(GraphicsDisplay, OpensAtTheConfiguredSizeWithAWorkSurface) {
  for (auto [full, w, h] : {std::tuple{1, 640, 480}, {0, 320, 240}}) {
    GameConfig.fullResolution = full;
    ASSERT_EQ(InitDisplay(), 1);
    EXPECT_EQ(plat::DisplayWidth(), w);
    EXPECT_EQ(plat::DisplayHeight(), h);
    EXPECT_EQ(DisplayState.WorkSurface.width, 320);
    EXPECT_EQ(DisplayState.WorkSurface.height, 240);
    ShutdownDisplay();
    // The default record keeps the 640x480 pass from leaking into the 320x240 one.
    DisplayState = DisplayStateRecord();
  }
}

TEST_F(GraphicsDisplay, SuspendedPresentationShowsNothingNew) {
  GameConfig.fullResolution = 0;
  ASSERT_EQ(InitDisplay(), 1);
  const uint32_t before = plat::PresentedFrames();
  PresentFrame();
  EXPECT_EQ(plat::PresentedFrames(), before + 1);
  SuspendPresentFlip();
  PresentFrame();
  EXPECT_EQ(plat::PresentedFrames(), before + 1);
  ResumePresentFlip();
  PresentFrame();
  EXPECT_EQ(plat::PresentedFrames(), before + 2);
}

TEST_F(GraphicsDisplay, ShutdownActsOnceAndLeavesDrawingHarmless) {
  GameConfig.fullResolution = 0;
  ASSERT_EQ(InitDisplay(), 1);
  CreateScene(DisplayState.ScreenRect);
  ShutdownDisplay();
  ShutdownDisplay();
  EXPECT_FALSE(SceneExists());
  // Counted after shutdown, so even one frame shown by the calls below breaks the equality.
  const uint32_t before = plat::PresentedFrames();
  ClearScreenGray();
  DrawText8(0, 0, "AFTER");
  PresentFrame();
  EXPECT_EQ(plat::PresentedFrames(), before);
  EXPECT_EQ(RestoreSurfaces(), 0);
}

}  // namespace
