#include "platform/sdl/joystick_sdl.h"

namespace plat::detail {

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
};
const int32_t ControllerButtonOrderCount =
    static_cast<int32_t>(sizeof(ControllerButtonOrder) / sizeof(ControllerButtonOrder[0]));

}  // namespace plat::detail
