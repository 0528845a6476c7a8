// The stick's pause button ends a pause only while a stick is enabled.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "input/input.h"
#include "platform/backend.h"
#include "platform/joystick.h"
#include "platform/ui/ui_modal.h"
#include "shell/config_store.h"
#include "shell/pause.h"
#include "state/game_config.h"
#include "state/shell_state.h"
#include "ui_test_support.h"

namespace {

// One stick whose button 9 goes down at its fourth read and stays down.
class PauseButtonStick final : public plat::JoystickDriver {
 public:
  int reads = 0;
  bool Start() override { return true; }
  void Stop() override {}
  void List(std::vector<plat::JoystickId>& attached) override { attached = {1}; }
  bool Open(plat::JoystickId, std::string& name) override {
    name = "pause button stick";
    return true;
  }
  void Close(plat::JoystickId) override {}
  plat::JoystickResult Acquire(plat::JoystickId) override { return plat::JoystickResult::Ok; }
  void Unacquire(plat::JoystickId) override {}
  plat::JoystickResult Poll(plat::JoystickId) override { return plat::JoystickResult::Ok; }
  plat::JoystickResult Read(plat::JoystickId, plat::JoystickState& state) override {
    state = {};
    // The count is raised before the test, so reads 1 to 3 report every button up and read 4 is
    // the first to report index 8, the ninth button, as down. It is never released afterwards.
    if (++reads >= 4) state.buttons[8] = 0x80;
    return plat::JoystickResult::Ok;
  }
};

TEST(JoystickPause, TheButtonEndsThePauseOnlyWithAStickEnabled) {
  for (int32_t enabled : {1, 0}) {
    const std::string home = uitest::FreshHome();
    plat::ui::ResetSwallowedReleases();
    ResetShellState();
    ResetConfig();
    // A new stick for each run starts its read count at zero, so both runs meet the same press and
    // differ only in joy1Enabled.
    PauseButtonStick stick;
    plat::SetJoystickDriver(&stick);
    ASSERT_TRUE(InitInput());
    Registry.joy1Enabled = enabled;
    Registry.joy2Enabled = 0;
    ShellState.PauseAllowed = 1;
    const std::string script = home + "/script.txt";
    // The menu command at 100 is what ends the pause when the stick is disabled. Without it that
    // run would have nothing to end it, and the check below tells the two endings apart by whether
    // the tick count is still under 100.
    std::ofstream(script) << "@35 up escape\n@100 menu 40002\n";
    ASSERT_TRUE(plat::Start({plat::Backend::Headless, script}));
    ASSERT_TRUE(InitDisplay());
    PauseGame();
    const uint32_t ended = FrameTicks();
    EXPECT_EQ(ended < 100, enabled == 1) << "enabled " << enabled << " ended at " << ended;
    EXPECT_EQ(ShellState.MenuEvent, 0);
    ShutdownInput();
    // The driver is a local of this pass through the loop, so the pointer to it is withdrawn
    // before it is destroyed, and after the input shutdown that may still call it.
    plat::SetJoystickDriver(nullptr);
  }
  ASSERT_TRUE(plat::Start({plat::Backend::Headless, ""}));
}

}  // namespace
