// The SDL backend on SDL's dummy video driver: no display is needed, and
// events pushed into SDL's queue come out as the game's messages.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/events.h"

namespace {

// Starts the backend and opens a window before a test, and stops it afterwards. Googletest runs
// TearDown even when SetUp skips, so Stop is also called after a Start that failed.
class PlatSdl : public testing::Test {
 protected:
  void SetUp() override {
    // SDL chooses its video driver when video is initialised, so this must come before Start.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    plat::StartOptions options;
    options.backend = plat::Backend::Sdl;
    if (!plat::Start(options)) GTEST_SKIP() << "SDL's dummy video driver is not available";
    ASSERT_TRUE(plat::OpenDisplay(640, 480, "Orbtide"));
    plat::Message m;
    // Opening the window may queue messages of its own; they are thrown away so that Drain returns
    // what the test pushed.
    while (plat::PollMessage(m)) {}
  }
  void TearDown() override {
    plat::Stop();
    SDL_setenv("SDL_VIDEODRIVER", "", 1);
  }

  // SDL copies the event into its queue, so a local one is enough. Pushing doesn't change SDL's
  // own key table, so the state the game reads has to come from the events themselves.
  static void PushKey(Uint32 type, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }

  // Empties the queue into text such as "type:a type:a", which keeps the order and makes a missing
  // or extra message show up in one comparison. Msg builds the expected side in the same format.
  static std::string Drain() {
    std::string out;
    plat::Message m;
    while (plat::PollMessage(m)) {
      if (!out.empty()) out += ' ';
      out += std::to_string(static_cast<int>(m.type));
      out += ':';
      out += std::to_string(m.a);
    }
    return out;
  }
};

std::string Msg(plat::MessageType type, int a) {
  return std::to_string(static_cast<int>(type)) + ":" + std::to_string(a);
}

TEST_F(PlatSdl, KeysTextAndQuitBecomeMessages) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_KP_4);
  PushKey(SDL_KEYUP, SDL_SCANCODE_KP_4);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);  // Enter types a carriage return
  PushKey(SDL_KEYUP, SDL_SCANCODE_F24);       // nothing to the game
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The accented letter is two bytes in UTF-8 and must arrive as two Char messages, 0xC3 and then
  // 0xA9.
  SDL_strlcpy(text.text.text, "l\xc3\xa9", sizeof(text.text.text));
  SDL_PushEvent(&text);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  const std::string expected = Msg(plat::MessageType::KeyUp, 100) + " " + Msg(plat::MessageType::Char, 13) + " " +
                               Msg(plat::MessageType::Char, 'l') + " " + Msg(plat::MessageType::Char, 0xC3) + " " +
                               Msg(plat::MessageType::Char, 0xA9) + " " + Msg(plat::MessageType::Close, 0);
  EXPECT_EQ(Drain(), expected);
}

// The waits sleep until an event arrives, so a key can go down and up again
// before the game looks at the keyboard: the look still sees it once.
TEST_F(PlatSdl, AKeyTappedBetweenTwoLooksIsHeldForOneLook) {
  uint8_t keys[256];
  // This first look clears any press still waiting to be seen, so the 0x80 below can come from the
  // tap alone.
  plat::GetKeyboardState(keys);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  PushKey(SDL_KEYUP, SDL_SCANCODE_SPACE);
  plat::GetKeyboardState(keys);
  EXPECT_EQ(keys[32], 0x80);
  plat::GetKeyboardState(keys);
  EXPECT_EQ(keys[32], 0);
}

TEST_F(PlatSdl, FullScreenKeysNeverReachTheGame) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT);
  // The release carries no Alt, yet it must be swallowed with its press, so the backend has to
  // remember that the press was taken.
  PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_F11);
  PushKey(SDL_KEYUP, SDL_SCANCODE_F11);
  PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);  // a later Enter counts again
  EXPECT_EQ(Drain(), Msg(plat::MessageType::KeyUp, 13));
}

TEST_F(PlatSdl, PresentsAndCapturesLikeTheHeadlessBackend) {
  plat::Surface work(320, 240);
  work.Row(10)[20] = 0xF800;
  plat::Present(work);
  EXPECT_EQ(plat::PresentedFrames(), 1u);
  std::vector<uint8_t> rgb;
  int32_t w = 0, h = 0;
  plat::CaptureDisplay(rgb, w, h);
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 480);
  // The 320 by 240 picture is doubled, so source pixel (20, 10) covers x 40 to 41 and y 20 to 21.
  // This is the far corner of that block, (21 * 640 + 41) * 3 = 40443; two pixels further on lies
  // the black neighbour.
  const size_t at = (static_cast<size_t>(21) * 640 + 41) * 3;
  EXPECT_EQ(rgb[at], 255);
  EXPECT_EQ(rgb[at + 3 * 2], 0);
}

// Uses no fixture, because PlatSdl would already have started the backend with a working driver.
// After the failure the platform must report itself headless.
TEST(PlatSdlStart, FailsWithAMessageWhenVideoCannotStart) {
  SDL_setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
  plat::StartOptions options;
  options.backend = plat::Backend::Sdl;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(plat::Start(options));
  const std::string err = testing::internal::GetCapturedStderr();
  SDL_setenv("SDL_VIDEODRIVER", "", 1);
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;
  EXPECT_TRUE(plat::IsHeadless());
}

}  // namespace
