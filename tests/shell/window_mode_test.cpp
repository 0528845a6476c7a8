// Full screen or a window is remembered across starts: the player's switch
// goes into the settings, and the next start opens the display that way.
#include <gtest/gtest.h>

#include "platform/core/backend_impl.h"
#include "platform/display.h"
#include "platform/settings.h"
#include "shell/config_tables.h"
#include "shell/window_mode.h"
#include "tests/shell/shell_test_home.h"

namespace {

class WindowMode : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshTestHome();
    plat::SetDisplayFullScreen(false);
  }
  void TearDown() override {
    plat::SetFullScreenObserver(nullptr);
    plat::SetDisplayFullScreen(false);
  }
};

TEST_F(WindowMode, ASwitchIsKeptAndTheNextStartOpensThatWay) {
  RestoreWindowMode();
  EXPECT_FALSE(plat::DisplayFullScreen()) << "a first start opens a window";
  // The player presses F11: the backend switches and reports it.
  plat::SetDisplayFullScreen(true);
  plat::detail::ReportFullScreenSwitch(true);
  uint32_t stored = 0;
  ASSERT_TRUE(plat::ReadSetting(OwnEditionKey, "OPT_FULLSCREEN", stored));
  EXPECT_EQ(stored, 1u);

  plat::SetDisplayFullScreen(false);  // a new start
  RestoreWindowMode();
  EXPECT_TRUE(plat::DisplayFullScreen());

  plat::SetDisplayFullScreen(false);
  plat::detail::ReportFullScreenSwitch(false);
  plat::SetDisplayFullScreen(true);
  RestoreWindowMode();
  ASSERT_TRUE(plat::ReadSetting(OwnEditionKey, "OPT_FULLSCREEN", stored));
  EXPECT_EQ(stored, 0u);
}

// A small desktop (a handheld) opens full screen unless the player chose a
// window; a roomy one, or none known, opens a window.
TEST(WindowModeChoice, ASmallDesktopOpensFullScreenUnlessChosenOtherwise) {
  const struct {
    bool chosen;
    uint32_t choice;
    bool known;
    int32_t width, height;
    bool full;
  } cases[] = {
      {false, 0, true, 640, 480, true}, {false, 0, true, 1280, 720, false}, {false, 0, true, 800, 600, false},
      {false, 0, true, 799, 600, true}, {false, 0, true, 800, 599, true},   {false, 0, false, 0, 0, false},
      {true, 0, true, 640, 480, false}, {true, 1, true, 1920, 1080, true},  {true, 2, true, 640, 480, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OpensFullScreen(c.chosen, c.choice, c.known, c.width, c.height), c.full)
        << c.chosen << " " << c.choice << " " << c.width << "x" << c.height;
  }
}

}  // namespace
