#include "platform/joystick.h"

#include "platform/backend.h"
#include "platform/sdl/joystick_sdl.h"

namespace plat {
namespace {
JoystickDriver* installed = nullptr;
}  // namespace

// Headless, the machine's own controllers are never read (runs stay the
// same everywhere); the virtual ones of a script are.
JoystickDriver& Joysticks() {
  if (installed) return *installed;
  if (CurrentBackend() == Backend::Sdl) return detail::SdlJoysticks();
  return detail::ScriptedJoysticks();
}

void SetJoystickDriver(JoystickDriver* driver) { installed = driver; }

}  // namespace plat
