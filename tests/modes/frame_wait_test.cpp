// The end-of-frame wait: a held or hammered fire key fires once per ten frames.
#include <gtest/gtest.h>

#include <string>

#include "frame/frame_service.h"
#include "frame/frame_service_hooks.h"
#include "modes/modes.h"
#include "platform/backend.h"
#include "platform/events.h"
#include "rules/rules.h"
#include "shell/config_store.h"
#include "state/shell_state.h"

namespace {

constexpr int Space = 32, Left = 37, Enter = 13;
const char* Pattern = "";  // per frame: f fire held, l left held, e Enter held, b fire and Enter, . nothing
int Frame = 0;

void PatternKeyboard(uint8_t state[256]) {
  for (int i = 0; i < 256; ++i) state[i] = 0;
  const char c = Pattern[Frame % static_cast<int>(std::char_traits<char>::length(Pattern))];
  if (c == 'f' || c == 'b') state[Space] = 0x80;
  if (c == 'l') state[Left] = 0x80;
  if (c == 'e' || c == 'b') state[Enter] = 0x80;
}
int32_t NoMessages(const plat::Message&) { return 0; }
void NoPause() {}

// What the frames see, one character each (S for the start command 11), as
// the pattern's keys are held through each frame's wait.
std::string CommandsSeen(const char* pattern, int frames) {
  Pattern = pattern;
  PlayerState[0].FireCooldown = 0;
  ShellState.EnterHeld = 0;
  std::string seen;
  for (Frame = 0; Frame < frames; ++Frame) {
    if (!FrameWait(FrameTicks() + FramePeriod)) return seen + "(left)";
    const int16_t command = PlayerState[0].Command;
    seen += command == 0 ? '.' : command == 11 ? 'S' : static_cast<char>('0' + command);
    if (PlayerState[0].FireCooldown > 0) --PlayerState[0].FireCooldown;
  }
  return seen;
}

class FrameWait : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!plat::IsHeadless()) {
      ASSERT_TRUE(plat::Start({plat::Backend::Headless, ""}));
    }
    ResetShellState();
    ResetConfig();
    ResetRulesState();
    SetFrameServiceHooks({PatternKeyboard, NoPause, NoMessages});
  }
  void TearDown() override { ResetFrameServiceHooks(); }
};

TEST_F(FrameWait, FireOncePerCooldown) {
  struct Case {
    const char* pattern;
    const char* commands;  // what each of 24 frames sees: 1 fire, 2 left, . none
  };
  const Case cases[] = {
      {"f", "1.........1.........1..."},             // held
      {"f.", "1.........1.........1..."},            // hammered every frame
      {"ll........ff", "22........1.22........1."},  // a direction does not start the cooldown
  };
  for (const Case& c : cases) EXPECT_EQ(CommandsSeen(c.pattern, 24), c.commands) << c.pattern;
}

TEST_F(FrameWait, AStartPressReachesTheNextFrameOnce) {
  ShellState.StartKeyActive = 1;  // a CONTINUE countdown is on screen
  struct Case {
    const char* pattern;
    const char* commands;  // what each of 12 frames sees
  };
  const Case cases[] = {
      {"e...........", "S..........."},  // one press: one start
      {"eeee........", "S..........."},  // held: still one
      {"e.e.e.......", "S.S.S......."},  // pressed again after each release
      {"b...........", "1..........."},  // fire with it: the continue wins
  };
  for (const Case& c : cases) EXPECT_EQ(CommandsSeen(c.pattern, 12), c.commands) << c.pattern;
}

}  // namespace
