// Picks the renderer for the game window, if any.
#pragma once
#include <SDL.h>

namespace plat::detail {

// The renderer the player asked for by name (SDL_RENDER_DRIVER); else the
// accelerated one when a graphics processor draws it; else null. Where
// OpenGL is only emulated on the processor (llvmpipe and friends under Xvfb
// or in a virtual machine) the emulation costs many times more than writing
// our small frame into the window's surface, and where the machine has no
// graphics device at all it is not even tried, so that its libraries are
// never loaded.
SDL_Renderer* CreateGameRenderer(SDL_Window* window);

}  // namespace plat::detail
