// The end-of-frame wait: a held or hammered fire key fires once per ten
// frames, and a key tapped between two looks reaches the frame once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "frame/frame_service.h"
#include "frame/frame_service_hooks.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "platform/backend.h"
#include "platform/display.h"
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
    PresentFrame();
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

// A quick tap: the key is down for one look of a frame's wait only, at the
// look given (1 the first), as a key that went down and up again between two
// looks reads. The frame acts on the wait's last look, which must still have
// it; the frame after must not.
struct Tap {
  int key = 0;
  int look = 0;  // within the tapped frame's wait
  int reads = 0;
};
Tap Tapped;
bool TapFrame = false;
void TapKeyboard(uint8_t state[256]) {
  for (int i = 0; i < 256; ++i) state[i] = 0;
  if (TapFrame && ++Tapped.reads == Tapped.look) state[Tapped.key] = 0x80;
}

struct TapCase {
  int key;
  int side;
  int16_t command;
};
// Both players' fire and a direction each, from their default key sets.
constexpr TapCase TapCases[] = {{Space, 0, 1}, {Left, 0, 2}, {96, 1, 1} /* pad 0 */, {97, 1, 2} /* pad 1 */};

// The commands the frame with the tap and the frame after it see.
std::string TapSeen(const TapCase& c, int look, void (*readKeys)(uint8_t[256])) {
  SetFrameServiceHooks({readKeys, NoPause, NoMessages});
  Tapped = Tap{c.key, look, 0};
  PlayerState[c.side].FireCooldown = 0;
  std::string seen;
  for (int frame = 0; frame < 2; ++frame) {
    TapFrame = frame == 0;
    if (!::FrameWait(FrameTicks() + FramePeriod)) return seen + "(left)";
    seen += static_cast<char>('0' + PlayerState[c.side].Command);
    PresentFrame();
  }
  return seen;
}

TEST_F(FrameWait, ATapAnywhereInTheWaitReachesTheFrameOnce) {
  for (const TapCase& c : TapCases) {
    for (const int look : {1, 2, 5}) {
      EXPECT_EQ(TapSeen(c, look, TapKeyboard), std::string(1, static_cast<char>('0' + c.command)) + "0")
          << "key " << c.key << " down at look " << look;
    }
  }
}

// The same through SDL's event queue on its dummy video driver: the key goes
// down and up again as two synthetic events between two looks.
class FrameWaitInAWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!plat::Start({plat::Backend::Sdl, ""})) GTEST_SKIP() << "SDL's dummy video driver is not available";
    ASSERT_TRUE(plat::OpenDisplay(640, 480, "Orbtide"));
    ResetShellState();
    ResetConfig();
    ResetRulesState();
  }
  void TearDown() override {
    ResetFrameServiceHooks();
    plat::Stop();
    SDL_setenv("SDL_VIDEODRIVER", "", 1);
  }
};

SDL_Scancode TapScancode = SDL_SCANCODE_UNKNOWN;
void TapThroughSdl(uint8_t state[256]) {
  if (TapFrame && ++Tapped.reads == Tapped.look) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.scancode = TapScancode;
      SDL_PushEvent(&e);
    }
  }
  plat::GetKeyboardState(state);
}

TEST_F(FrameWaitInAWindow, ATapBetweenTwoLooksReachesTheFrameOnce) {
  const SDL_Scancode scancodes[] = {SDL_SCANCODE_SPACE, SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_1};
  for (size_t i = 0; i < std::size(TapCases); ++i) {
    TapScancode = scancodes[i];
    EXPECT_EQ(TapSeen(TapCases[i], 1, TapThroughSdl),
              std::string(1, static_cast<char>('0' + TapCases[i].command)) + "0")
        << "key " << TapCases[i].key;
  }
}

}  // namespace
