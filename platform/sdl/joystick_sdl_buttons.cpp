/*
 * Translates between a pad button's number in the game, its key code, SDL's button constant and
 * its text name. The game's number, counted from 1, is the hub: ControllerButtonOrder and PadKeys
 * are both indexed by that number minus one, so a button must stand at the same place in each.
 * Lookups that yield a game number or key code answer 0 for no match, while the two that return
 * SDL values pass on SDL's -1.
 */
#include <charconv>
#include <iterator>
#include <string>

#include "platform/sdl/joystick_sdl.h"

namespace plat {
namespace detail {

// Every controller button, so that each can be bound and read: the ones the
// game always knew first, in their old numbers, then the rest.
const SDL_GameControllerButton ControllerButtonOrder[] = {
    SDL_CONTROLLER_BUTTON_A,              // 1
    SDL_CONTROLLER_BUTTON_B,              // 2
    SDL_CONTROLLER_BUTTON_X,              // 3
    SDL_CONTROLLER_BUTTON_Y,              // 4
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,   // 5
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,  // 6
    SDL_CONTROLLER_BUTTON_LEFTSTICK,      // 7
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,     // 8
    SDL_CONTROLLER_BUTTON_START,          // 9: pause during play
    SDL_CONTROLLER_BUTTON_BACK,           // 10
    SDL_CONTROLLER_BUTTON_GUIDE,          // 11
    SDL_CONTROLLER_BUTTON_DPAD_UP,        // 12
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,      // 13
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,      // 14
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,     // 15
    SDL_CONTROLLER_BUTTON_MISC1,          // 16
    SDL_CONTROLLER_BUTTON_PADDLE1,        // 17
    SDL_CONTROLLER_BUTTON_PADDLE2,        // 18
    SDL_CONTROLLER_BUTTON_PADDLE3,        // 19
    SDL_CONTROLLER_BUTTON_PADDLE4,        // 20
    SDL_CONTROLLER_BUTTON_TOUCHPAD,       // 21
};
const int32_t ControllerButtonOrderCount =
    static_cast<int32_t>(sizeof(ControllerButtonOrder) / sizeof(ControllerButtonOrder[0]));

}  // namespace detail

namespace {
constexpr std::string_view PlainButtonPrefix = "button";

// By the game's button numbers, as ControllerButtonOrder lists them.
constexpr int32_t PadKeys[] = {
    PadKeyA,     PadKeyB,    0xC5,       0xC6,                     // a b x y
    0xC8,        0xC7,       0xD1,       0xD2,                     // shoulders, stick buttons
    PadKeyStart, 0xD0,       0x88,                                 // start back guide
    PadKeyUp,    PadKeyDown, PadKeyLeft, PadKeyRight,              // the D-pad
    0x89,        0x8A,       0x8B,       0x8C,        0x8D, 0x8E,  // misc1, paddles, touchpad
};
// An SDL header with more buttons stops the build here until PadKeys grows. ControllerButtonOrder
// is outside this check and has to be extended in the same order.
static_assert(sizeof(PadKeys) / sizeof(PadKeys[0]) == SDL_CONTROLLER_BUTTON_MAX);
}  // namespace

int32_t PadKeyOfButton(int32_t button) {
  if (button < 1 || button > static_cast<int32_t>(std::size(PadKeys))) return 0;
  return PadKeys[button - 1];
}

// The first match wins, so two buttons sharing a code would both read back as the lower number.
// 0xC5 sits at index 2 and gives button 3.
int32_t PadButtonOfKey(int32_t key) {
  for (size_t i = 0; i < std::size(PadKeys); ++i) {
    if (PadKeys[i] == key) return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

bool IsPadKey(int32_t key) { return key != 0 && PadButtonOfKey(key) != 0; }

int32_t ControllerButtonByName(std::string_view name) {
  // SDL wants a terminated C string, which a string_view does not promise, hence the copy.
  const std::string text(name);
  return SDL_GameControllerGetButtonFromString(text.c_str());
}

int32_t ControllerAxisByName(std::string_view name) {
  const std::string text(name);
  return SDL_GameControllerGetAxisFromString(text.c_str());
}

// SDL numbers its buttons differently: SDL_CONTROLLER_BUTTON_START is 6 there but stands at index
// 8 here, so it becomes 9.
int32_t PadButtonOfControllerButton(int32_t controllerButton) {
  for (int32_t i = 0; i < detail::ControllerButtonOrderCount; ++i) {
    if (detail::ControllerButtonOrder[i] == controllerButton) return i + 1;
  }
  return 0;
}

int32_t PadButtonByName(std::string_view name) {
  if (name.starts_with(PlainButtonPrefix) && name.size() > PlainButtonPrefix.size()) {
    int32_t number = 0;
    const char* first = name.data() + PlainButtonPrefix.size();
    const auto [end, ec] = std::from_chars(first, name.data() + name.size(), number);
    // The digits must reach the end of the name: "button5x" stops at the x and gives 0, as does a
    // number too big for int32_t.
    if (ec == std::errc() && end == name.data() + name.size() && number >= 1 && number <= JoystickButtonCount)
      return number;
    return 0;
  }
  const int32_t button = ControllerButtonByName(name);
  return button < 0 ? 0 : PadButtonOfControllerButton(button);
}

std::string PadButtonName(int32_t button) {
  if (button >= 1 && button <= detail::ControllerButtonOrderCount) {
    if (const char* name = SDL_GameControllerGetStringForButton(detail::ControllerButtonOrder[button - 1])) return name;
  }
  // Numbers beyond SDL's names get the "button" form, which PadButtonByName reads back to the same
  // number.
  if (button >= 1 && button <= JoystickButtonCount) return std::string(PlainButtonPrefix) + std::to_string(button);
  return {};
}

}  // namespace plat
