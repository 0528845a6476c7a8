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

}  // namespace
