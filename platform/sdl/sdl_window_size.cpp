#include "platform/sdl/sdl_window_size.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace plat::detail {
namespace {

// A window manager answers a full-screen request within a few frames; one
// that has not done so by then is taken as none.
constexpr Uint32 GrantWaitMs = 400;
constexpr Uint32 GrantLookMs = 5;

bool CoversItsDisplay(SDL_Window* window) {
  SDL_Rect bounds{};
  int width = 0, height = 0;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) return false;
  if (!RealWindowSize(window, width, height)) return false;
  return width >= bounds.w && height >= bounds.h;
}

}  // namespace

bool RealWindowSize(SDL_Window* window, int& width, int& height) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return false;
    width = attributes.width;
    height = attributes.height;
    return true;
  }
  SDL_GetWindowSizeInPixels(window, &width, &height);
  return width > 0 && height > 0;
}

bool SwitchFullScreen(SDL_Window* window, bool full) {
  if (!full) {
    SDL_SetWindowFullscreen(window, 0);
    return false;
  }
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) return true;
  int windowedWidth = 0, windowedHeight = 0;
  SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
  if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
  const Uint64 until = SDL_GetTicks64() + GrantWaitMs;
  for (;;) {
    // Only gathered: the events stay queued for the game.
    SDL_PumpEvents();
    if (CoversItsDisplay(window)) return true;
    if (SDL_GetTicks64() >= until) break;
    SDL_Delay(GrantLookMs);
  }
  SDL_SetWindowFullscreen(window, 0);
  SDL_SetWindowSize(window, windowedWidth, windowedHeight);
  return false;
}

}  // namespace plat::detail
