// The SDL joystick and game-controller driver (internal to platform/).
#pragma once
#include <SDL.h>

#include "platform/joystick.h"

namespace plat::detail {

JoystickDriver& SdlJoysticks();
// The headless machine's: only the virtual controllers of a script.
JoystickDriver& ScriptedJoysticks();

// Game-controller buttons in the order of the game's button numbers 1, 2, ...:
// the four face buttons first, Start as button 9 (pause), then the rest.
extern const SDL_GameControllerButton ControllerButtonOrder[];
extern const int32_t ControllerButtonOrderCount;

}  // namespace plat::detail
