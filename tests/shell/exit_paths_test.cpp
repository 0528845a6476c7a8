// Every way out of the game saves the options.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "frame/frame_service.h"
#include "platform/backend.h"
#include "platform/display.h"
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

// In a window, SIGTERM and SIGINT close it like the window manager does:
// the game ends in order from the next look, within a second.
TEST_P(ExitPaths, ATerminatingSignalInAWindowSaves) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (!plat::Start({plat::Backend::Sdl, ""})) GTEST_SKIP() << "SDL's dummy video driver is not available";
  plat::Stop();
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    FreshTestHome();
    EXPECT_EXIT(
        {
          alarm(5);  // a game that never ends dies of the alarm instead
          plat::Start({plat::Backend::Sdl, ""});
          plat::OpenDisplay(640, 480, "Orbtide");
          std::raise(signal);
          const uint32_t end = FrameTicks() + 62;
          while (FrameTicks() < end) ServiceFrame(GetParam());
          std::_Exit(3);
        },
        ::testing::ExitedWithCode(0), "");
    ExpectSavedWithLevel3();
  }
  SDL_setenv("SDL_VIDEODRIVER", "", 1);
}

INSTANTIATE_TEST_SUITE_P(ScanKeys, ExitPaths, ::testing::Values(0, 1));

}  // namespace
