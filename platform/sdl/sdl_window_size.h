// The size the window really has on the screen, and full screen asked of the
// window system with the answer read back. SDL takes a full-screen request as
// done at once; without a window manager to grant it the X window stays as it
// was while SDL goes on believing it covers the desktop, and a picture sized
// to SDL's belief would show only a part of itself.
#pragma once
#include <SDL.h>

namespace plat::detail {

// The window's size on the screen as the window system has it (on X11 asked
// of the server itself), in pixels. False when it cannot be read.
bool RealWindowSize(SDL_Window* window, int& width, int& height);

// Asks for desktop full screen or a window and waits (a short while) for the
// window system to answer. Full screen not granted leaves the window as it
// was before the request. Returns the mode really reached.
bool SwitchFullScreen(SDL_Window* window, bool full);

}  // namespace plat::detail
