// Virtual game controllers through SDL's virtual joysticks: each is a
// controller with every standard button and axis, which SDL maps as a game
// controller of its own accord.
#include <SDL.h>

#include <array>
#include <string>

#include "platform/backend.h"
#include "platform/core/virtual_pads.h"

namespace plat::detail {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;

class SdlVirtualPads final : public VirtualPads {
 public:
  void Plug(int32_t pad) override {
    if (!Valid(pad) || handles_[Slot(pad)] != nullptr) return;
    if (!started_) {
      // A script is no player at another window: its presses count while
      // the window is in the background (or when there is none).
      SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
      if (SDL_InitSubSystem(kSubsystems) != 0) return;
      started_ = true;
    }
    // Headless nobody takes SDL's events, so none are made.
    if (IsHeadless()) {
      SDL_JoystickEventState(SDL_IGNORE);
      SDL_GameControllerEventState(SDL_IGNORE);
    }
    names_[Slot(pad)] = "Virtual controller " + std::to_string(pad);
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = names_[Slot(pad)].c_str();
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return;
    handles_[Slot(pad)] = SDL_JoystickOpen(index);
    used_ = true;
  }

  void Unplug(int32_t pad) override {
    if (!Valid(pad)) return;
    SDL_Joystick*& handle = handles_[Slot(pad)];
    if (handle == nullptr) return;
    const SDL_JoystickID instance = SDL_JoystickInstanceID(handle);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == instance) {
        SDL_JoystickDetachVirtual(i);
        break;
      }
    }
    SDL_JoystickClose(handle);
    handle = nullptr;
  }

  void SetButton(int32_t pad, int32_t controllerButton, bool down) override {
    if (SDL_Joystick* handle = Handle(pad)) SDL_JoystickSetVirtualButton(handle, controllerButton, down ? 1 : 0);
  }

  void SetAxis(int32_t pad, int32_t controllerAxis, int32_t value) override {
    if (SDL_Joystick* handle = Handle(pad))
      SDL_JoystickSetVirtualAxis(handle, controllerAxis, static_cast<Sint16>(value));
  }

  void UnplugAll() {
    for (int32_t pad = 1; pad <= MaxVirtualPads; ++pad) Unplug(pad);
  }

  bool Used() const { return used_; }

 private:
  static bool Valid(int32_t pad) { return pad >= 1 && pad <= MaxVirtualPads; }
  static size_t Slot(int32_t pad) { return static_cast<size_t>(pad - 1); }
  SDL_Joystick* Handle(int32_t pad) { return Valid(pad) ? handles_[Slot(pad)] : nullptr; }

  bool started_ = false;
  bool used_ = false;
  std::array<SDL_Joystick*, MaxVirtualPads> handles_{};
  std::array<std::string, MaxVirtualPads> names_;
};

// Lives for the whole run, like SDL's joystick support under it.
SdlVirtualPads& Pads() {
  static SdlVirtualPads* const pads = new SdlVirtualPads;
  return *pads;
}

}  // namespace

VirtualPads& TheVirtualPads() { return Pads(); }
void UnplugAllVirtualPads() { Pads().UnplugAll(); }
bool VirtualPadsInUse() { return Pads().Used(); }

}  // namespace plat::detail
