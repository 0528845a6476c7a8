// Every way out of the game saves the options.
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/frame_service.h"
#include "platform/events.h"
#include "shell/config_store.h"
#include "shell/option_file.h"
#include "state/game_config.h"
#include "state/shell_state.h"
#include "tests/shell/shell_test_home.h"

namespace {

class ExitPaths : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FreshTestHome();
    ResetShellState();
    ResetConfig();
    GameConfig.level = 3;  // something the saved file must show
  }
  static void ExpectSavedWithLevel3() {
    GameConfigRecord saved{};
    ASSERT_TRUE(ReadOptionFile(OptionFilePath(), saved));
    EXPECT_EQ(saved.level, 3);
  }
};

// A quit request seen by the frame service, scanning or not.
TEST_P(ExitPaths, QuitInTheFrameServiceSaves) {
  plat::PostMessage({plat::MessageType::Quit, 0, 0});
  EXPECT_EXIT(ServiceFrame(GetParam()), ::testing::ExitedWithCode(0), "");
  ExpectSavedWithLevel3();
}

// Closing the window twice in a row: the exit's own pumps must not start a
// second exit before the options are written.
TEST_P(ExitPaths, RepeatedCloseSavesOnce) {
  for (int i = 0; i < 3; ++i)
    plat::PostMessage({GetParam() ? plat::MessageType::Close : plat::MessageType::Quit, 0, 0});
  EXPECT_EXIT(PumpMessages(), ::testing::ExitedWithCode(0), "");
  ExpectSavedWithLevel3();
}

INSTANTIATE_TEST_SUITE_P(ScanKeys, ExitPaths, ::testing::Values(0, 1));

}  // namespace
