// Sticks seen through the frame service: they reach the players' commands
// with the same priorities as the keys they stand for.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "frame/frame_service.h"
#include "frame/frame_service_hooks.h"
#include "state/game_config.h"
#include "state/shell_state.h"
#include "tests/input/input_fixture.h"

namespace input_test {
namespace {

int Pauses = 0;
void NoKeyboard(uint8_t state[256]) { std::fill(state, state + 256, uint8_t{0}); }
void CountPause() { ++Pauses; }

struct ServiceCase {
  const char* name;
  int32_t joy1Enabled, joy2Enabled;
  int32_t startKeyActive, pauseAllowed;
  Pad stick1, stick2;
  int32_t result;
  int16_t menuEvent, command1, command2;
  int pauses;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const ServiceCase& c, std::ostream* os) { *os << c.name; }

const ServiceCase ServiceCases[] = {
    {"fire beats a direction", 1, 1, 0, 1, {-1000, 0, {2}}, {}, 1, 1, 1, 0, 0},
    {"down beats right", 1, 1, 0, 1, {1000, 1000, {}}, {}, 1, 5, 5, 0, 0},
    {"stick 2 never sets the menu event", 1, 1, 0, 1, {}, {0, -1000, {}}, 1, 0, 0, 4, 0},
    {"a start press ends the service at once", 1, 1, 1, 0, {0, 0, {1}}, {1000, 0, {}}, 1, 0, 11, 0, 0},
    {"button 9 in play pauses the game", 1, 1, 0, 1, {0, 0, {9}}, {}, 0, 0, 0, 0, 1},
    {"sticks switched off do nothing", 0, 0, 0, 1, {-1000, 0, {1, 9}}, {0, 0, {1}}, 0, 0, 0, 0, 0},
    {"stick 2 alone switched on", 0, 1, 0, 1, {-1000, 0, {1}}, {0, 0, {1}}, 1, 0, 0, 1, 0},
};

class FrameServiceSticks : public InputTest, public ::testing::WithParamInterface<ServiceCase> {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    Pauses = 0;
    SetFrameServiceHooks({NoKeyboard, CountPause});
  }
  void TearDown() override {
    ResetFrameServiceHooks();
    InputTest::TearDown();
  }
};

TEST_P(FrameServiceSticks, GivesCommands) {
  const ServiceCase& c = GetParam();
  const plat::JoystickId stick1 = fake.Plug();
  const plat::JoystickId stick2 = fake.Plug();
  ASSERT_TRUE(InitInput());
  Registry.joy1Enabled = c.joy1Enabled;
  Registry.joy2Enabled = c.joy2Enabled;
  ShellState.StartKeyActive = c.startKeyActive;
  ShellState.PauseAllowed = c.pauseAllowed;
  ShellState.JoyPauseRequest = 0;
  fake.Set(stick1, c.stick1);
  fake.Set(stick2, c.stick2);
  EXPECT_EQ(ServiceFrame(1), c.result);
  EXPECT_EQ(ShellState.MenuEvent, c.menuEvent);
  EXPECT_EQ(PlayerState[0].Command, c.command1);
  EXPECT_EQ(PlayerState[1].Command, c.command2);
  EXPECT_EQ(Pauses, c.pauses);
}

INSTANTIATE_TEST_SUITE_P(Table, FrameServiceSticks, ::testing::ValuesIn(ServiceCases), CaseName());

// The pause loop as the shell runs it, on a stick whose button 9 is let go
// and pressed again inside the pause.
FakeJoysticks* PausedFake = nullptr;
plat::JoystickId PausedStick = 0;
void JoystickPauseLoop() {
  ++Pauses;
  ShellState.IgnorePauseKeyUp = 1;
  ShellState.JoyPauseRequest = 0;
  ShellState.Paused = 1;
  for (const Pad& pad : {Button(9), Pad{}, Button(9)}) {
    PausedFake->Set(PausedStick, pad);
    ReadJoysticks();
    if (ShellState.JoyPauseRequest) ShellState.Paused = 0;
  }
}

TEST_F(InputTest, EndingAPauseWithTheStickDoesNotStartAnother) {
  Pauses = 0;
  SetFrameServiceHooks({NoKeyboard, JoystickPauseLoop});
  PausedFake = &fake;
  PausedStick = fake.Plug();
  ASSERT_TRUE(InitInput());
  ShellState.PauseAllowed = 1;
  fake.Set(PausedStick, Button(9));
  ServiceFrame(1);
  ASSERT_EQ(Pauses, 1);
  ASSERT_EQ(ShellState.Paused, 0);
  // The button that ended the pause is still held for a while.
  for (int i = 0; i < 5; ++i) ServiceFrame(1);
  EXPECT_EQ(Pauses, 1);
  // Let go and pressed again, it pauses once more.
  fake.Set(PausedStick, {});
  ServiceFrame(1);
  fake.Set(PausedStick, Button(9));
  for (int i = 0; i < 3; ++i) ServiceFrame(1);
  EXPECT_EQ(Pauses, 2);
  ResetFrameServiceHooks();
}

}  // namespace
}  // namespace input_test
