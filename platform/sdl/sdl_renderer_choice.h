// Picks the renderer for the game window.
#pragma once
#include <SDL.h>

namespace plat::detail {

// The accelerated renderer when a graphics processor draws it; SDL's own
// software renderer when OpenGL itself is only emulated on the processor
// (llvmpipe and friends under Xvfb or in a virtual machine), where the
// emulation costs several times more than copying our small frame.
SDL_Renderer* CreateGameRenderer(SDL_Window* window);

}  // namespace plat::detail
