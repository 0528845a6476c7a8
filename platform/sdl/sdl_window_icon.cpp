#include "platform/sdl/sdl_window_icon.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/core/png_read.h"
#include "platform/paths.h"

namespace plat {

// The icon the build draws lies next to the executable; an installed game
// finds it among the desktop's icons.
void SetWindowIcon(SDL_Window* window) {
  std::vector<uint8_t> rgba;
  int32_t w = 0, h = 0;
  const std::string candidates[] = {ExecutableDir() + "/tidepop.png",
                                    TIDEPOP_INSTALLED_ICON_DIR "/64x64/apps/tidepop.png"};
  for (const std::string& path : candidates) {
    if (!ReadPngRgba(path, 256, rgba, w, h)) continue;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon) {
      SDL_SetWindowIcon(window, icon);
      SDL_FreeSurface(icon);
    }
    return;
  }
}

}  // namespace plat
