/*
 * Checks the two ways a key gets its virtual key number: from an SDL scancode, as a real keyboard
 * sends it, and from a name, as a script writes it. Both tests walk a table of cases through a
 * plain lookup, with no backend started. The numbers must agree between the tables, so that a
 * scripted key acts like the real one: F10 is 121 in both.
 */
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include "platform/script.h"
#include "platform/sdl/sdl_keymap.h"

namespace {

TEST(PlatKeymap, ScancodesGiveTheGamesVirtualKeys) {
  struct Case {
    // A sideKey of 0 means the key has no separate left or right number; a key of 0 means the
    // scancode is not mapped.
    int32_t scancode, key, sideKey;
  };
  // The last rows guard the edges: a real scancode without a mapping, then -1 and
  // SDL_NUM_SCANCODES, which lie just outside the valid range and must give zeros.
  const Case cases[] = {
      {SDL_SCANCODE_SPACE, 32, 0},
      {SDL_SCANCODE_LEFT, 37, 0},
      {SDL_SCANCODE_UP, 38, 0},
      {SDL_SCANCODE_RIGHT, 39, 0},
      {SDL_SCANCODE_DOWN, 40, 0},
      {SDL_SCANCODE_RETURN, 13, 0},
      {SDL_SCANCODE_KP_ENTER, 13, 0},
      {SDL_SCANCODE_ESCAPE, 27, 0},
      {SDL_SCANCODE_PAUSE, 19, 0},
      {SDL_SCANCODE_KP_0, 96, 0},
      {SDL_SCANCODE_KP_1, 97, 0},
      {SDL_SCANCODE_KP_9, 105, 0},
      {SDL_SCANCODE_KP_PERIOD, 110, 0},
      {SDL_SCANCODE_KP_DIVIDE, 111, 0},
      {SDL_SCANCODE_A, 65, 0},
      {SDL_SCANCODE_Z, 90, 0},
      {SDL_SCANCODE_0, 48, 0},
      {SDL_SCANCODE_9, 57, 0},
      {SDL_SCANCODE_F1, 112, 0},
      {SDL_SCANCODE_F10, 121, 0},
      {SDL_SCANCODE_F12, 123, 0},
      {SDL_SCANCODE_LSHIFT, 16, 160},
      {SDL_SCANCODE_RCTRL, 17, 163},
      {SDL_SCANCODE_RALT, 18, 165},
      {SDL_SCANCODE_SEMICOLON, 186, 0},
      {SDL_SCANCODE_GRAVE, 192, 0},
      {SDL_SCANCODE_APOSTROPHE, 222, 0},
      {SDL_SCANCODE_INSERT, 45, 0},
      {SDL_SCANCODE_DELETE, 46, 0},
      {SDL_SCANCODE_F24, 0, 0},
      {-1, 0, 0},
      {SDL_NUM_SCANCODES, 0, 0},
  };
  for (const Case& c : cases) {
    const plat::VirtualKeys vk = plat::VirtualKeysFromScancode(c.scancode);
    EXPECT_EQ(vk.key, c.key) << "scancode " << c.scancode;
    EXPECT_EQ(vk.sideKey, c.sideKey) << "scancode " << c.scancode;
  }
}

TEST(PlatKeymap, ScriptKeyNames) {
  struct Case {
    const char* name;
    bool known;
    int32_t key;
  };
  // Case does not matter ("Z", "KP9"), and a name must match as a whole: "spaces" fails, as does
  // "kp" without its digit. Function keys count up from 112, so f12 is 112 + 11 = 123, and f13 is
  // refused.
  const Case cases[] = {
      {"space", true, 32}, {"enter", true, 13},    {"escape", true, 27}, {"pause", true, 19}, {"f10", true, 121},
      {"a", true, 65},     {"Z", true, 90},        {"0", true, 48},      {"kp0", true, 96},   {"KP9", true, 105},
      {"tab", true, 9},    {"backspace", true, 8}, {"f1", true, 112},    {"f12", true, 123},  {"", false, 0},
      {"kp", false, 0},    {"kpa", false, 0},      {"f13", false, 0},    {"#", false, 0},     {"spaces", false, 0},
  };
  for (const Case& c : cases) {
    int32_t key = 0, side = 0;
    EXPECT_EQ(plat::LookUpKeyName(c.name, key, side), c.known) << c.name;
    // For an unknown name only the refusal is checked, not what the lookup leaves in key.
    if (c.known) {
      EXPECT_EQ(key, c.key) << c.name;
    }
  }
}

}  // namespace
