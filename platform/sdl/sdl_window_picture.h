// What the game window shows: the game's 16-bit pictures (320x240 frames,
// display-size menus and boxes) made 32-bit, scaled by whole steps (a
// 320x240 display not at all) and centred on black. Two ways there, picked
// when the window opens:
// - a renderer, where a graphics processor draws (or the player named one
//   in SDL_RENDER_DRIVER): frames go up as textures, the renderer scales;
// - the window's own surface, everywhere else (Xvfb, a virtual machine, no
//   graphics driver): pixels are written straight into the surface the
//   window system shows, and only the rows and columns that changed since
//   the last picture are redrawn and sent on.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/surface.h"

namespace plat::detail {

class WindowPicture {
 public:
  virtual ~WindowPicture() = default;
  // For a window whose display (the game's coordinates) is width x height;
  // null, with SDL's error set, when neither way works.
  static std::unique_ptr<WindowPicture> Open(SDL_Window* window, int32_t width, int32_t height);

  // Puts the picture on the window: a 320x240 frame doubled, or one of the
  // display's size as it is; other sizes are ignored.
  virtual void Show(const Surface& picture) = 0;
  // Draws everything again (the window was uncovered or resized).
  virtual void Redraw() = 0;
  // Window coordinates as display coordinates (unclamped).
  virtual void FromWindow(int32_t wx, int32_t wy, int32_t& x, int32_t& y) = 0;
  // Mouse event coordinates as display coordinates: a renderer has already
  // turned them into its logical size.
  virtual void FromEvent(int32_t ex, int32_t ey, int32_t& x, int32_t& y) = 0;
  // "renderer" or "window surface", for tests and the log.
  virtual const char* Way() const = 0;
};

}  // namespace plat::detail
