// Scancodes to virtual keys, US layout for the punctuation keys. The numeric
// pad maps by scancode, so its digits are 96-105 with or without NumLock.
#include <SDL_scancode.h>

#include <array>
#include <iterator>

#include "platform/sdl/sdl_keymap.h"

namespace plat {
namespace {

// One row of the source table, written for easy reading; lookups go through the array that
// BuildLookup makes from it.
struct ScancodeKeys {
  SDL_Scancode scancode;
  // The code shared by both sides of a modifier: left and right Shift each give 16. It has to stay
  // within 0 to 255, because FillKeyboard uses it unmasked as an index into its 256 key states.
  int32_t key;
  // Tells the two sides apart, 160 for left Shift and 161 for right, under the same 0 to 255
  // limit. 0 means the key has no code of its own per side, and the keyboard code then skips it.
  int32_t sideKey;
};

// Several scancodes may share a key, as Return and keypad Enter share 13, so the table cannot be
// turned round to find one scancode for a key. Row order is free as long as each scancode appears
// once. Digits and capital letters carry their ASCII codes, so A is 65.
constexpr ScancodeKeys kScancodeTable[] = {
    {SDL_SCANCODE_BACKSPACE, 8, 0},
    {SDL_SCANCODE_TAB, 9, 0},
    {SDL_SCANCODE_RETURN, 13, 0},
    {SDL_SCANCODE_KP_ENTER, 13, 0},
    {SDL_SCANCODE_LSHIFT, 16, 160},
    {SDL_SCANCODE_RSHIFT, 16, 161},
    {SDL_SCANCODE_LCTRL, 17, 162},
    {SDL_SCANCODE_RCTRL, 17, 163},
    {SDL_SCANCODE_LALT, 18, 164},
    {SDL_SCANCODE_RALT, 18, 165},
    {SDL_SCANCODE_PAUSE, 19, 0},
    {SDL_SCANCODE_CAPSLOCK, 20, 0},
    {SDL_SCANCODE_ESCAPE, 27, 0},
    {SDL_SCANCODE_SPACE, 32, 0},
    {SDL_SCANCODE_PAGEUP, 33, 0},
    {SDL_SCANCODE_PAGEDOWN, 34, 0},
    {SDL_SCANCODE_END, 35, 0},
    {SDL_SCANCODE_HOME, 36, 0},
    {SDL_SCANCODE_LEFT, 37, 0},
    {SDL_SCANCODE_UP, 38, 0},
    {SDL_SCANCODE_RIGHT, 39, 0},
    {SDL_SCANCODE_DOWN, 40, 0},
    {SDL_SCANCODE_PRINTSCREEN, 44, 0},
    {SDL_SCANCODE_INSERT, 45, 0},
    {SDL_SCANCODE_DELETE, 46, 0},
    {SDL_SCANCODE_0, 48, 0},
    {SDL_SCANCODE_1, 49, 0},
    {SDL_SCANCODE_2, 50, 0},
    {SDL_SCANCODE_3, 51, 0},
    {SDL_SCANCODE_4, 52, 0},
    {SDL_SCANCODE_5, 53, 0},
    {SDL_SCANCODE_6, 54, 0},
    {SDL_SCANCODE_7, 55, 0},
    {SDL_SCANCODE_8, 56, 0},
    {SDL_SCANCODE_9, 57, 0},
    {SDL_SCANCODE_A, 65, 0},
    {SDL_SCANCODE_B, 66, 0},
    {SDL_SCANCODE_C, 67, 0},
    {SDL_SCANCODE_D, 68, 0},
    {SDL_SCANCODE_E, 69, 0},
    {SDL_SCANCODE_F, 70, 0},
    {SDL_SCANCODE_G, 71, 0},
    {SDL_SCANCODE_H, 72, 0},
    {SDL_SCANCODE_I, 73, 0},
    {SDL_SCANCODE_J, 74, 0},
    {SDL_SCANCODE_K, 75, 0},
    {SDL_SCANCODE_L, 76, 0},
    {SDL_SCANCODE_M, 77, 0},
    {SDL_SCANCODE_N, 78, 0},
    {SDL_SCANCODE_O, 79, 0},
    {SDL_SCANCODE_P, 80, 0},
    {SDL_SCANCODE_Q, 81, 0},
    {SDL_SCANCODE_R, 82, 0},
    {SDL_SCANCODE_S, 83, 0},
    {SDL_SCANCODE_T, 84, 0},
    {SDL_SCANCODE_U, 85, 0},
    {SDL_SCANCODE_V, 86, 0},
    {SDL_SCANCODE_W, 87, 0},
    {SDL_SCANCODE_X, 88, 0},
    {SDL_SCANCODE_Y, 89, 0},
    {SDL_SCANCODE_Z, 90, 0},
    {SDL_SCANCODE_LGUI, 91, 0},
    {SDL_SCANCODE_RGUI, 92, 0},
    {SDL_SCANCODE_APPLICATION, 93, 0},
    {SDL_SCANCODE_KP_0, 96, 0},
    {SDL_SCANCODE_KP_1, 97, 0},
    {SDL_SCANCODE_KP_2, 98, 0},
    {SDL_SCANCODE_KP_3, 99, 0},
    {SDL_SCANCODE_KP_4, 100, 0},
    {SDL_SCANCODE_KP_5, 101, 0},
    {SDL_SCANCODE_KP_6, 102, 0},
    {SDL_SCANCODE_KP_7, 103, 0},
    {SDL_SCANCODE_KP_8, 104, 0},
    {SDL_SCANCODE_KP_9, 105, 0},
    {SDL_SCANCODE_KP_MULTIPLY, 106, 0},
    {SDL_SCANCODE_KP_PLUS, 107, 0},
    {SDL_SCANCODE_KP_COMMA, 108, 0},
    {SDL_SCANCODE_KP_MINUS, 109, 0},
    {SDL_SCANCODE_KP_PERIOD, 110, 0},
    {SDL_SCANCODE_KP_DIVIDE, 111, 0},
    {SDL_SCANCODE_F1, 112, 0},
    {SDL_SCANCODE_F2, 113, 0},
    {SDL_SCANCODE_F3, 114, 0},
    {SDL_SCANCODE_F4, 115, 0},
    {SDL_SCANCODE_F5, 116, 0},
    {SDL_SCANCODE_F6, 117, 0},
    {SDL_SCANCODE_F7, 118, 0},
    {SDL_SCANCODE_F8, 119, 0},
    {SDL_SCANCODE_F9, 120, 0},
    {SDL_SCANCODE_F10, 121, 0},
    {SDL_SCANCODE_F11, 122, 0},
    {SDL_SCANCODE_F12, 123, 0},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144, 0},
    {SDL_SCANCODE_SCROLLLOCK, 145, 0},
    {SDL_SCANCODE_SEMICOLON, 186, 0},
    {SDL_SCANCODE_EQUALS, 187, 0},
    {SDL_SCANCODE_COMMA, 188, 0},
    {SDL_SCANCODE_MINUS, 189, 0},
    {SDL_SCANCODE_PERIOD, 190, 0},
    {SDL_SCANCODE_SLASH, 191, 0},
    {SDL_SCANCODE_GRAVE, 192, 0},
    {SDL_SCANCODE_LEFTBRACKET, 219, 0},
    {SDL_SCANCODE_BACKSLASH, 220, 0},
    {SDL_SCANCODE_RIGHTBRACKET, 221, 0},
    {SDL_SCANCODE_APOSTROPHE, 222, 0},
    {SDL_SCANCODE_NONUSBACKSLASH, 226, 0},
};

using Lookup = std::array<VirtualKeys, SDL_NUM_SCANCODES>;

// Spreads the rows over an array with a slot for every scancode, so that a lookup is a single
// index instead of a search. Slots without a row, such as F13, keep the empty value they start
// with, and if a scancode were listed twice the later row would win.
Lookup BuildLookup() {
  Lookup lookup{};
  for (const auto& entry : kScancodeTable) lookup[entry.scancode] = {entry.key, entry.sideKey};
  return lookup;
}

}  // namespace

VirtualKeys VirtualKeysFromScancode(int32_t scancode) {
  // Built on the first call and only read afterwards; C++ makes that first initialisation happen
  // once even if threads race to it. FillKeyboard comes here for each held key, so rebuilding it
  // per call would be wasteful.
  static const Lookup lookup = BuildLookup();
  // Both ends are tested while the number is still signed, since a negative one cast to size_t
  // would turn into a huge index. Out of range gives the same empty result as an unmapped key.
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return {};
  return lookup[static_cast<size_t>(scancode)];
}

}  // namespace plat
