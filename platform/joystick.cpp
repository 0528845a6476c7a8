/*
 * Picks the joystick driver at each call: an installed one comes first, then the SDL one when the
 * backend is SDL, else a driver without sticks. Because nothing is remembered between calls, a
 * driver that is swapped in or cleared takes effect at the next call.
 */
#include "platform/joystick.h"

#include "platform/backend.h"
#include "platform/sdl/joystick_sdl.h"

namespace plat {
namespace {

// The headless machine has no sticks, so the game plays on its keyboard.
class NoJoysticks final : public JoystickDriver {
 public:
  bool Start() override { return true; }
  void Stop() override {}
  void List(std::vector<JoystickId>& attached) override { attached.clear(); }
  bool Open(JoystickId, std::string&) override { return false; }
  void Close(JoystickId) override {}
  JoystickResult Acquire(JoystickId) override { return JoystickResult::Failed; }
  void Unacquire(JoystickId) override {}
  JoystickResult Poll(JoystickId) override { return JoystickResult::Failed; }
  JoystickResult Read(JoystickId, JoystickState&) override { return JoystickResult::Failed; }
};

// Not owned here: whoever installs a driver must keep it alive until it is replaced.
JoystickDriver* installed = nullptr;

}  // namespace

JoystickDriver& Joysticks() {
  static NoJoysticks none;
  if (installed) return *installed;
  if (CurrentBackend() == Backend::Sdl) return detail::SdlJoysticks();
  return none;
}

void SetJoystickDriver(JoystickDriver* driver) { installed = driver; }

}  // namespace plat
