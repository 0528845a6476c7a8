/*
 * Drives ServiceFrame with a fake keyboard, pause and window procedure and checks its result,
 * ShellState.MenuEvent and the Command of both players. Held decides which keys the fake keyboard
 * reports, PauseMenuEvent what the fake pause leaves behind, and posted messages reach the fake
 * window procedure. Within a call the messages and the pause come before the players' keys, and
 * several cases rest on that order.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "frame/frame_service.h"
#include "frame/frame_service_hooks.h"
#include "graphics/pictures.h"
#include "platform/events.h"
#include "rules/rules.h"
#include "shell/config_store.h"
#include "state/game_config.h"
#include "state/shell_state.h"

namespace {

// Windows virtual-key codes, which are also the indexes into the keyboard table. The arrows and
// Space are player 1's default keys, and Pad0 is player 2's fire.
constexpr int Left = 37, Right = 39, Up = 38, Down = 40, Space = 32, Enter = 13, Escape = 27, Pause = 19;
constexpr int Pad0 = 96;

std::vector<int> Held;
int PauseCalls = 0;
// With 0 the pause ends plainly; another value stands for a menu command chosen during it.
int16_t PauseMenuEvent = 0;

// The high bit marks a key as down, as in the Windows keyboard state. The codes in Held index the
// table unchecked, so they must lie between 0 and 255.
void FakeKeyboard(uint8_t state[256]) {
  for (int i = 0; i < 256; ++i) state[i] = 0;
  for (const int key : Held) state[key] = 0x80;
}
// A click counts as player 1's fire, as the window procedure has it.
int32_t FakeWindowProc(const plat::Message& message) {
  ShellState.AnyInput = 0;
  if (message.type == plat::MessageType::LeftClick) {
    ShellState.AnyInput = 1;
    ShellState.MenuEvent = 1;
    PlayerState[0].Command = 1;
  }
  return 0;
}
void FakePause() {
  ++PauseCalls;
  ShellState.MenuEvent = PauseMenuEvent;
}

class FrameService : public ::testing::Test {
 protected:
  // Tests with a table call this again for each row, so it has to undo whatever the row before
  // left.
  void SetUp() override {
    ResetShellState();
    ResetConfig();
    Registry = {};
    PlayerState[0] = {};
    PlayerState[1] = {};
    Held.clear();
    PauseCalls = 0;
    PauseMenuEvent = 0;
    SetFrameServiceHooks({FakeKeyboard, FakePause, FakeWindowProc});
  }
  // The hooks are global and would otherwise stay in place for the tests that follow.
  void TearDown() override { ResetFrameServiceHooks(); }
  static int32_t Call(std::initializer_list<int> keys, int32_t scanKeys = 1) {
    Held.assign(keys);
    return ServiceFrame(scanKeys);
  }
};

struct ScanCase {
  const char* name;
  std::vector<int> held;
  int32_t scanKeys;
  int32_t p1KeySet;
  int32_t startKeyActive;
  int32_t network;
  int32_t result;
  int16_t menuEvent;
  int16_t command0;
  int16_t command1;
};

TEST_F(FrameService, OneCallTable) {
  // Of several keys held, a later one in the order left, right, up, down, fire wins. MenuEvent
  // follows player 1 alone: player 2's fire gives the result 1 but leaves it 0. Enter gives
  // command 11 only while StartKeyActive is set and no network game runs, and it never reaches
  // MenuEvent.
  const ScanCase cases[] = {
      {"nothing held", {}, 1, 0, 0, 0, 0, 0, 0, 0},
      {"left and fire: fire wins", {Left, Space}, 1, 0, 0, 0, 1, 1, 1, 0},
      {"left and right: right wins", {Left, Right}, 1, 0, 0, 0, 1, 3, 3, 0},
      {"right and up: up wins", {Right, Up}, 1, 0, 0, 0, 1, 4, 4, 0},
      {"up and down: down wins", {Up, Down}, 1, 0, 0, 0, 1, 5, 5, 0},
      {"player 2 fire only", {Pad0}, 1, 0, 0, 0, 1, 0, 0, 1},
      {"both fire", {Space, Pad0}, 1, 0, 0, 0, 1, 1, 1, 1},
      {"held keys ignored without scan", {Space, Pad0}, 0, 0, 0, 0, 0, 0, 0, 0},
      {"mouse player's keys skipped", {Space, Left}, 1, 4, 0, 0, 0, 0, 0, 0},
      {"Enter in countdown", {Enter}, 1, 0, 1, 0, 1, 0, 11, 0},
      {"Enter beats fire, menu keeps fire", {Space, Enter}, 1, 0, 1, 0, 1, 1, 11, 0},
      {"Enter without countdown", {Enter}, 1, 0, 0, 0, 0, 0, 0, 0},
      {"Enter in network game", {Enter}, 1, 0, 1, 1, 0, 0, 0, 0},
  };
  for (const ScanCase& c : cases) {
    SetUp();
    GameConfig.keyBinding[0].keySet = c.p1KeySet;
    ShellState.StartKeyActive = c.startKeyActive;
    ShellState.NetworkGameActive = c.network;
    Held = c.held;
    EXPECT_EQ(ServiceFrame(c.scanKeys), c.result) << c.name;
    EXPECT_EQ(ShellState.MenuEvent, c.menuEvent) << c.name;
    EXPECT_EQ(PlayerState[0].Command, c.command0) << c.name;
    EXPECT_EQ(PlayerState[1].Command, c.command1) << c.name;
    EXPECT_EQ(ShellState.ScanKeysRequest, c.scanKeys) << c.name;
  }
}

TEST_F(FrameService, EnterActsOncePerPress) {
  ShellState.StartKeyActive = 1;
  // Enter held for three frames gives 11 in the first only. The frame without it arms the key
  // again, so the fifth gives 11 once more.
  const std::vector<std::pair<bool, int16_t>> steps = {{true, 11}, {true, 0},  {true, 0},
                                                       {false, 0}, {true, 11}, {true, 0}};
  for (size_t i = 0; i < steps.size(); ++i) {
    Held.clear();
    if (steps[i].first) Held.push_back(Enter);
    ServiceFrame(1);
    EXPECT_EQ(PlayerState[0].Command, steps[i].second) << "frame " << i;
    PresentFrame();
  }
}

TEST_F(FrameService, PauseKeyAfterMenuEndedPauseIsSwallowedOnce) {
  ShellState.IgnorePauseKeyUp = 1;
  // This press is spent on clearing the flag. The next one pauses again, and Escape and Pause both
  // serve as the pause key.
  Call({Escape});
  EXPECT_EQ(PauseCalls, 0);
  EXPECT_EQ(ShellState.IgnorePauseKeyUp, 0);
  Call({Pause});
  EXPECT_EQ(PauseCalls, 1);
}

// The network peer's pause runs through RunPause; a tap of Escape that ended
// it (the window's keyboard still reports the press once, after the pause)
// is the pause's, and starts no new one.
std::vector<std::vector<int>> KeyboardLooks;
// Each look takes one entry off the list, and once it is empty no key is down. A press can thus be
// seen exactly once, unlike with Held.
void LatchedKeyboard(uint8_t state[256]) {
  for (int i = 0; i < 256; ++i) state[i] = 0;
  if (KeyboardLooks.empty()) return;
  for (const int key : KeyboardLooks.front()) state[key] = 0x80;
  KeyboardLooks.erase(KeyboardLooks.begin());
}

// The pause, ended by a tap whose press the next look still sees.
void PauseEndedByATap() {
  ++PauseCalls;
  KeyboardLooks = {{Escape}};
}

TEST_F(FrameService, ATapThatEndedThePeersPauseStartsNoOther) {
  SetFrameServiceHooks({LatchedKeyboard, PauseEndedByATap, FakeWindowProc});
  KeyboardLooks.clear();
  ServiceFrame(1);
  // The hook leaves one look with Escape down. Neither of the two calls after it may take that
  // press for a new pause.
  RunPause();
  EXPECT_EQ(PauseCalls, 1);
  ServiceFrame(1);
  ServiceFrame(1);
  EXPECT_EQ(PauseCalls, 1);
}

TEST_F(FrameService, SwallowedPauseKeyStillScansWithoutScanRequest) {
  ShellState.IgnorePauseKeyUp = 1;
  // Scanning is off, yet Space counts as fire: swallowing the pause key goes on to the keys
  // regardless of the request.
  EXPECT_EQ(Call({Escape, Space}, 0), 1);
  EXPECT_EQ(ShellState.MenuEvent, 1);
}

TEST_F(FrameService, MenuCommandChosenInPauseEndsTheCall) {
  PauseMenuEvent = 9;
  // The command from the pause ends the call before the keys are read, so Left must not replace
  // the 9 or give player 1 a command.
  EXPECT_EQ(Call({Escape, Left}), 1);
  EXPECT_EQ(PauseCalls, 1);
  EXPECT_EQ(ShellState.MenuEvent, 9);
  EXPECT_EQ(PlayerState[0].Command, 0);
}

TEST_F(FrameService, PlainUnpauseGoesOnToTheKeys) {
  EXPECT_EQ(Call({Escape, Right}), 1);
  EXPECT_EQ(PauseCalls, 1);
  EXPECT_EQ(ShellState.MenuEvent, 3);
}

TEST_F(FrameService, ClickCountsAsInputButAsFireOnlyWithoutScan) {
  struct Case {
    int32_t scanKeys;
    int16_t menuEvent, command0;
  };
  // With scanning on, the key scan overwrites the fire that the click had set, and only the result
  // 1 still tells of it.
  for (const Case c : {Case{0, 1, 1}, Case{1, 0, 0}}) {
    SetUp();
    plat::PostMessage({plat::MessageType::LeftClick, 10, 10});
    EXPECT_EQ(ServiceFrame(c.scanKeys), 1) << c.scanKeys;
    EXPECT_EQ(ShellState.MenuEvent, c.menuEvent) << c.scanKeys;
    EXPECT_EQ(PlayerState[0].Command, c.command0) << c.scanKeys;
    EXPECT_EQ(ServiceFrame(c.scanKeys), 0) << "the click is gone";
  }
}

TEST_F(FrameService, KeyCodesOutsideTheTableAreNeverHeld) {
  // Only 255, the last index of the table, is valid, and it is player 1's down key, hence command
  // 5. The other codes of this player would read outside the 256 entries.
  GameConfig.keyBinding[0] = {0, -1, 256, 1000000, -77, 255};
  GameConfig.keyBinding[1] = {1, 0x7FFFFFFF, 0, 0, 0, 0};
  Held.assign({255});
  EXPECT_EQ(ServiceFrame(1), 1);
  EXPECT_EQ(PlayerState[0].Command, 5);
  EXPECT_EQ(IsKeyDown(-1), 0);
  EXPECT_EQ(IsKeyDown(256), 0);
}

}  // namespace
