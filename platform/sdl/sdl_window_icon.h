// The game's icon on an SDL window.
#pragma once

struct SDL_Window;

namespace plat {

// Leaves the window's default icon when no icon file can be read.
void SetWindowIcon(SDL_Window* window);

}  // namespace plat
