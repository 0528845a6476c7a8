// Sticks through SDL. A device with a controller mapping is read as a game
// controller (left stick or D-pad, face buttons, Start as the pause button);
// any other as a plain joystick (its first two axes or first hat, buttons in
// the device's own order). SDL's default of ignoring sticks while the window
// is in the background is kept: only the player at the game steers it.
#include "platform/sdl/joystick_sdl.h"

#include <cstdio>
#include <map>
#include <string>

#include "platform/file_io.h"
#include "platform/paths.h"

#include "platform/core/virtual_pads.h"

namespace plat::detail {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;

struct OpenStick {
  SDL_Joystick* joystick = nullptr;  // belongs to the controller when there is one
  SDL_GameController* controller = nullptr;
  bool acquired = false;
};

JoystickId IdOf(SDL_JoystickID instance) { return static_cast<JoystickId>(instance) + 1; }

int DeviceIndexOf(JoystickId id) {
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count; ++i) {
    if (IdOf(SDL_JoystickGetDeviceInstanceID(i)) == id) return i;
  }
  return -1;
}

// A pressed D-pad or hat direction reads as the stick pushed all the way.
void PressDirections(bool left, bool right, bool up, bool down, JoystickState& state) {
  if (left != right) state.lX = left ? -JoystickAxisMax : JoystickAxisMax;
  if (up != down) state.lY = up ? -JoystickAxisMax : JoystickAxisMax;
}

void ReadController(SDL_GameController* c, JoystickState& state) {
  state.lX = ScaleJoystickAxis(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
  state.lY = ScaleJoystickAxis(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
  PressDirections(SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT) != 0,
                  SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) != 0,
                  SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP) != 0,
                  SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN) != 0, state);
  for (int32_t i = 0; i < ControllerButtonOrderCount && i < JoystickButtonCount; ++i) {
    if (SDL_GameControllerGetButton(c, ControllerButtonOrder[i])) state.buttons[i] = 0x80;
  }
}

void ReadPlainJoystick(SDL_Joystick* j, JoystickState& state) {
  const int axes = SDL_JoystickNumAxes(j);
  if (axes > 0) state.lX = ScaleJoystickAxis(SDL_JoystickGetAxis(j, 0));
  if (axes > 1) state.lY = ScaleJoystickAxis(SDL_JoystickGetAxis(j, 1));
  if (SDL_JoystickNumHats(j) > 0) {
    const Uint8 hat = SDL_JoystickGetHat(j, 0);
    PressDirections((hat & SDL_HAT_LEFT) != 0, (hat & SDL_HAT_RIGHT) != 0, (hat & SDL_HAT_UP) != 0,
                    (hat & SDL_HAT_DOWN) != 0, state);
  }
  const int buttons = SDL_JoystickNumButtons(j);
  for (int i = 0; i < buttons && i < JoystickButtonCount; ++i) {
    if (SDL_JoystickGetButton(j, i)) state.buttons[i] = 0x80;
  }
}

// The player's own mappings, beside SDL's database and SDL_GAMECONTROLLERCONFIG
// (which SDL reads itself): gamecontrollerdb.txt in the config folder, in
// SDL's format. Read whole under a limit (the community's file is well under
// one MiB), so that a file that is no such thing cannot hold the start up.
constexpr size_t MaxMappingBytes = 8 << 20;

void LoadPlayersMappings() {
  const std::string path = UserConfigDir() + "/" + ControllerMappingsFile;
  std::string text, why;
  const ReadStatus status = ReadWholeFile(path, MaxMappingBytes, text, why);
  if (status == ReadStatus::Missing) return;
  if (status != ReadStatus::Ok) {
    std::fprintf(stderr, "%s: the controller mappings cannot be read (%s)\n", path.c_str(), why.c_str());
    return;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  if (rw == nullptr || SDL_GameControllerAddMappingsFromRW(rw, 1) < 0) {
    std::fprintf(stderr, "%s: the controller mappings cannot be read (%s)\n", path.c_str(), SDL_GetError());
  }
}

void CloseHandles(OpenStick& stick) {
  if (stick.controller) {
    SDL_GameControllerClose(stick.controller);
  } else if (stick.joystick) {
    SDL_JoystickClose(stick.joystick);
  }
  stick = {};
}

// Lives for the whole run; makes no SDL call on destruction, because SDL may
// be gone by then.
class SdlJoystickDriver final : public JoystickDriver {
 public:
  bool Start() override {
    if (started_) return true;
    if (SDL_InitSubSystem(kSubsystems) != 0) return false;
    LoadPlayersMappings();
    started_ = true;
    return true;
  }

  void Stop() override {
    if (!started_) return;
    for (auto& entry : open_) CloseHandles(entry.second);
    open_.clear();
    SDL_QuitSubSystem(kSubsystems);
    started_ = false;
  }

  // The event pump also updates the sticks, but the device list must be
  // current even in a wait that pumps nothing.
  void List(std::vector<JoystickId>& attached) override {
    attached.clear();
    if (!started_) return;
    SDL_JoystickUpdate();
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
      if (virtualOnly_ && !SDL_JoystickIsVirtual(i)) continue;
      const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(i);
      if (instance >= 0) attached.push_back(IdOf(instance));
    }
  }

  bool Open(JoystickId id, std::string& name) override {
    if (!started_ || open_.count(id) != 0) return false;
    const int index = DeviceIndexOf(id);
    if (index < 0) return false;
    OpenStick stick;
    if (SDL_IsGameController(index)) {
      stick.controller = SDL_GameControllerOpen(index);
      if (stick.controller) stick.joystick = SDL_GameControllerGetJoystick(stick.controller);
    }
    if (!stick.controller) stick.joystick = SDL_JoystickOpen(index);
    if (!stick.joystick) {
      CloseHandles(stick);
      return false;
    }
    const char* product =
        stick.controller ? SDL_GameControllerName(stick.controller) : SDL_JoystickName(stick.joystick);
    name = product ? product : "Joystick";
    open_[id] = stick;
    return true;
  }

  void Close(JoystickId id) override {
    const auto it = open_.find(id);
    if (it == open_.end()) return;
    CloseHandles(it->second);
    open_.erase(it);
  }

  JoystickResult Acquire(JoystickId id) override {
    OpenStick* stick = Find(id);
    if (!stick || !SDL_JoystickGetAttached(stick->joystick)) return JoystickResult::Failed;
    stick->acquired = true;
    return JoystickResult::Ok;
  }

  void Unacquire(JoystickId id) override {
    if (OpenStick* stick = Find(id)) stick->acquired = false;
  }

  // SDL brings the state up to date in List and in the event pump.
  JoystickResult Poll(JoystickId id) override { return Find(id) ? JoystickResult::Ok : JoystickResult::Failed; }

  JoystickResult Read(JoystickId id, JoystickState& state) override {
    OpenStick* stick = Find(id);
    if (!stick) return JoystickResult::Failed;
    if (!SDL_JoystickGetAttached(stick->joystick)) {
      stick->acquired = false;
      return JoystickResult::InputLost;
    }
    if (!stick->acquired) return JoystickResult::Failed;
    state = {};
    if (stick->controller) {
      ReadController(stick->controller, state);
    } else {
      ReadPlainJoystick(stick->joystick, state);
    }
    return JoystickResult::Ok;
  }

  void SetVirtualOnly(bool only) { virtualOnly_ = only; }

 private:
  OpenStick* Find(JoystickId id) {
    const auto it = open_.find(id);
    return it == open_.end() ? nullptr : &it->second;
  }

  bool started_ = false;
  bool virtualOnly_ = false;
  std::map<JoystickId, OpenStick> open_;
};

SdlJoystickDriver& TheSdlDriver() {
  static SdlJoystickDriver driver;
  return driver;
}

// Headless, the only controllers are the virtual ones a script plugs in,
// and SDL's controller support comes up with the first of them: a run of
// keys alone never touches it, and no controller on the machine can change
// what a run does.
class ScriptedSticks final : public JoystickDriver {
 public:
  bool Start() override {
    started_ = true;
    return true;
  }
  void Stop() override {
    if (up_) Sdl().Stop();
    up_ = started_ = false;
  }
  void List(std::vector<JoystickId>& attached) override {
    attached.clear();
    if (!started_ || (!up_ && !BringUp())) return;
    Sdl().List(attached);
  }
  bool Open(JoystickId id, std::string& name) override { return up_ && Sdl().Open(id, name); }
  void Close(JoystickId id) override {
    if (up_) Sdl().Close(id);
  }
  JoystickResult Acquire(JoystickId id) override { return up_ ? Sdl().Acquire(id) : JoystickResult::Failed; }
  void Unacquire(JoystickId id) override {
    if (up_) Sdl().Unacquire(id);
  }
  JoystickResult Poll(JoystickId id) override { return up_ ? Sdl().Poll(id) : JoystickResult::Failed; }
  JoystickResult Read(JoystickId id, JoystickState& state) override {
    return up_ ? Sdl().Read(id, state) : JoystickResult::Failed;
  }

 private:
  static SdlJoystickDriver& Sdl() { return TheSdlDriver(); }
  bool BringUp() {
    if (!VirtualPadsInUse()) return false;
    Sdl().SetVirtualOnly(true);
    if (!Sdl().Start()) return false;
    up_ = true;
    return true;
  }

  bool started_ = false;
  bool up_ = false;
};

}  // namespace

JoystickDriver& SdlJoysticks() {
  SdlJoystickDriver& driver = TheSdlDriver();
  driver.SetVirtualOnly(false);
  return driver;
}

JoystickDriver& ScriptedJoysticks() {
  static ScriptedSticks sticks;
  return sticks;
}

}  // namespace plat::detail
