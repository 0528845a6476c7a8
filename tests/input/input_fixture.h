// Every input test starts from the game's defaults (player 1 on the arrows
// and space, player 2 on the numeric pad), both sticks enabled and the fake
// sticks in place of the machine's.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "input/input.h"
#include "rules/rules.h"
#include "shell/config_store.h"
#include "state/game_config.h"
#include "state/shell_state.h"
#include "tests/input/fake_joysticks.h"

namespace input_test {

constexpr int P1Fire = 32, P1Left = 37, P1Up = 38, P1Right = 39, P1Down = 40;
constexpr int P2Fire = 96, P2Left = 97, P2Down = 98, P2Right = 99, P2Up = 101;
constexpr int KeyPause = 19, KeyEscape = 27;

// Test names from the cases' own descriptions, letters and digits only.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    std::string name;
    for (const char* p = info.param.name; *p; ++p) {
      if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    }
    return name;
  }
};

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    ResetConfig();
    Registry = {};
    Registry.joy1Enabled = 1;
    Registry.joy2Enabled = 1;
    PlayerState[0] = {};
    PlayerState[1] = {};
    std::fill(std::begin(KeySnapshot), std::end(KeySnapshot), uint8_t{0});
    plat::SetJoystickDriver(&fake);
  }
  void TearDown() override {
    ShutdownInput();
    plat::SetJoystickDriver(nullptr);
  }

  // One read the way the frame service makes it: after a fresh keyboard
  // snapshot and with both commands cleared.
  void ReadOnce() {
    std::fill(std::begin(KeySnapshot), std::end(KeySnapshot), uint8_t{0});
    PlayerState[0].Command = 0;
    PlayerState[1].Command = 0;
    ReadJoysticks();
  }

  static std::vector<int> MarkedKeys() {
    std::vector<int> keys;
    for (int k = 0; k < 256; ++k) {
      if (KeySnapshot[k] & 0x80) keys.push_back(k);
    }
    return keys;
  }

  static int CurrentIndex() {
    const InputDevice* current = InputDeviceTable.currentDevice;
    return current ? static_cast<int>(current - InputDeviceTable.devices) : -1;
  }

  FakeJoysticks fake;
};

}  // namespace input_test
