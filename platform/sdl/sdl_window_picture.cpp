#include "platform/sdl/sdl_window_picture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/sdl/sdl_renderer_choice.h"

namespace plat::detail {
namespace {

// Every 16-bit colour widened to XRGB8888 once, as the shots widen it: a
// look-up per pixel instead of the arithmetic.
const uint32_t* WideColours() {
  static const std::vector<uint32_t> table = [] {
    std::vector<uint32_t> t(65536);
    for (uint32_t p = 0; p < t.size(); ++p) {
      uint8_t r = 0, g = 0, b = 0;
      Expand565(static_cast<uint16_t>(p), r, g, b);
      t[p] = static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
    }
    return t;
  }();
  return table.data();
}

// Pixels [x0, x1) of one picture row, each made a factor x factor block whose
// top-left corner is out + x * factor in a 32-bit image with the given pitch.
void WidenRow(const uint16_t* in, int32_t x0, int32_t x1, int32_t factor, uint8_t* out, int pitch) {
  const uint32_t* wide = WideColours();
  auto* row = reinterpret_cast<uint32_t*>(out) + static_cast<ptrdiff_t>(x0) * factor;
  if (factor == 1) {
    for (int32_t x = x0; x < x1; ++x) *row++ = wide[in[x]];
  } else if (factor == 2) {
    for (int32_t x = x0; x < x1; ++x, row += 2) {
      const uint64_t one = wide[in[x]];
      const uint64_t two = one | one << 32;
      std::memcpy(row, &two, sizeof two);
    }
  } else {
    for (int32_t x = x0; x < x1; ++x, row += factor) std::fill(row, row + factor, wide[in[x]]);
  }
  const size_t bytes = static_cast<size_t>(x1 - x0) * static_cast<size_t>(factor) * sizeof(uint32_t);
  const uint8_t* first = out + static_cast<ptrdiff_t>(x0) * factor * static_cast<ptrdiff_t>(sizeof(uint32_t));
  for (int32_t i = 1; i < factor; ++i)
    std::memcpy(out + static_cast<ptrdiff_t>(i) * pitch + (first - out), first, bytes);
}

// How many display pixels one pixel of the picture covers: 1 for a picture
// of the display's size, 2 for a 320x240 frame on a 640x480 display; 0 for
// a size the window does not show.
int32_t PictureFactor(const Surface& picture, int32_t width, int32_t height) {
  if (picture.width <= 0 || picture.height <= 0) return 0;
  if (picture.pixels.size() < static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)) return 0;
  const bool frame = picture.width == 320 && picture.height == 240;
  if (!frame && (picture.width != width || picture.height != height)) return 0;
  const int32_t factor = width / picture.width;
  return factor >= 1 && picture.width * factor == width && picture.height * factor == height ? factor : 0;
}

// How many window pixels a display pixel takes in a window of the given
// size. The (320x240) resolution shows the game's pixels as they are, at any
// window size and in full screen, centred on black; (640x480) doubles them
// at least, as large as whole steps fit.
bool ShownAsItIs(int32_t displayWidth) { return displayWidth == 320; }
int32_t DisplayScale(int32_t displayWidth, int32_t displayHeight, int32_t windowWidth, int32_t windowHeight) {
  if (ShownAsItIs(displayWidth)) return 1;
  return std::max(1, std::min(windowWidth / displayWidth, windowHeight / displayHeight));
}

// --- through a renderer ------------------------------------------------------

class RendererPicture final : public WindowPicture {
 public:
  RendererPicture(SDL_Window* window, SDL_Renderer* renderer, int32_t width, int32_t height)
      : renderer_(renderer), width_(width), height_(height) {
    // On a 32-bit window (the usual case) the textures take its format and
    // frames are widened and doubled here in one pass, so that the renderer
    // only copies them; elsewhere frames go up at 320x240 in RGB565 and the
    // renderer converts and doubles them.
    wide_ = SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888;
    const Uint32 format = wide_ ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGB565;
    frameTexture_ =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, wide_ ? width : 320, wide_ ? height : 240);
    displayTexture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    texture_ = displayTexture_;
  }
  ~RendererPicture() override {
    if (frameTexture_) SDL_DestroyTexture(frameTexture_);
    if (displayTexture_) SDL_DestroyTexture(displayTexture_);
    SDL_DestroyRenderer(renderer_);
  }

  // The renderer scales a display it doubles by whole steps; one shown as
  // it is goes one to one into the middle of the window (Redraw).
  bool Ready() {
    if (!frameTexture_ || !displayTexture_) return false;
    if (ShownAsItIs(width_)) return true;
    return SDL_RenderSetLogicalSize(renderer_, width_, height_) == 0 &&
           SDL_RenderSetIntegerScale(renderer_, SDL_TRUE) == 0;
  }

  void Show(const Surface& picture) override {
    const int32_t factor = PictureFactor(picture, width_, height_);
    if (factor == 0) return;
    SDL_Texture* target = picture.width == width_ ? displayTexture_ : frameTexture_;
    // The same picture again (a still screen) leaves the window as it is.
    if (target == texture_ && picture.pixels == shownPixels_) return;
    texture_ = target;
    shownPixels_ = picture.pixels;
    if (wide_) {
      void* memory = nullptr;
      int pitch = 0;
      if (SDL_LockTexture(texture_, nullptr, &memory, &pitch) != 0) return;
      auto* base = static_cast<uint8_t*>(memory);
      for (int32_t y = 0; y < picture.height; ++y) {
        WidenRow(picture.Row(y), 0, picture.width, factor, base + static_cast<ptrdiff_t>(y) * factor * pitch, pitch);
      }
      SDL_UnlockTexture(texture_);
    } else {
      SDL_UpdateTexture(texture_, nullptr, picture.pixels.data(), picture.width * static_cast<int>(sizeof(uint16_t)));
    }
    Redraw();
  }

  void Redraw() override {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (ShownAsItIs(width_)) {
      const SDL_Rect place = OneToOnePlace();
      SDL_RenderCopy(renderer_, texture_, nullptr, &place);
    } else {
      SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
  }

  void FromWindow(int32_t wx, int32_t wy, int32_t& x, int32_t& y) override {
    if (ShownAsItIs(width_)) {
      FromOneToOne(wx, wy, x, y);
      return;
    }
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(renderer_, wx, wy, &lx, &ly);
    x = static_cast<int32_t>(lx);
    y = static_cast<int32_t>(ly);
  }
  // Without a logical size the renderer leaves events in window coordinates.
  void FromEvent(int32_t ex, int32_t ey, int32_t& x, int32_t& y) override {
    if (ShownAsItIs(width_)) {
      FromOneToOne(ex, ey, x, y);
      return;
    }
    x = ex;
    y = ey;
  }
  const char* Way() const override { return "renderer"; }

 private:
  // Where a display shown as it is lies in the renderer's output: its
  // middle, one output pixel to a display pixel.
  SDL_Rect OneToOnePlace() const {
    int ow = width_, oh = height_;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return SDL_Rect{(ow - width_) / 2, (oh - height_) / 2, width_, height_};
  }
  // Window coordinates (which a high-density output may count in fewer
  // pixels than it has) to the display shown as it is.
  void FromOneToOne(int32_t wx, int32_t wy, int32_t& x, int32_t& y) const {
    int ow = width_, oh = height_, ww = width_, wh = height_;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(SDL_RenderGetWindow(renderer_), &ww, &wh);
    const SDL_Rect place = OneToOnePlace();
    x = (ww > 0 ? wx * ow / ww : wx) - place.x;
    y = (wh > 0 ? wy * oh / wh : wy) - place.y;
  }

  SDL_Renderer* renderer_;
  int32_t width_, height_;
  SDL_Texture* frameTexture_ = nullptr;
  SDL_Texture* displayTexture_ = nullptr;
  SDL_Texture* texture_ = nullptr;     // the one on the screen now
  bool wide_ = false;                  // textures in the window's 32-bit format
  std::vector<uint16_t> shownPixels_;  // what the texture on the screen holds
};

// --- straight into the window's surface ---------------------------------------

bool IsXrgb(const SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface->format;
  return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 && f->Bmask == 0xFF;
}

class SurfacePicture final : public WindowPicture {
 public:
  SurfacePicture(SDL_Window* window, int32_t width, int32_t height) : window_(window), width_(width), height_(height) {}

  // The surface is 32-bit XRGB on every usual desktop; elsewhere the
  // software renderer converts.
  bool Ready() {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    return surface && IsXrgb(surface) && !SDL_MUSTLOCK(surface);
  }

  void Show(const Surface& picture) override {
    const int32_t factor = PictureFactor(picture, width_, height_);
    if (factor == 0) return;
    SDL_Surface* surface = Place();
    if (!surface) return;
    const bool whole = !placed_ || picture.width != shownWidth_ || picture.height != shownHeight_;
    if (whole) {
      shown_ = picture.pixels;
      shownWidth_ = picture.width;
      shownHeight_ = picture.height;
      DrawAll(surface);
      return;
    }
    DrawChanges(surface, picture, factor * scale_);
  }

  void Redraw() override {
    placed_ = false;
    SDL_Surface* surface = Place();
    if (surface && !shown_.empty()) DrawAll(surface);
  }

  void FromWindow(int32_t wx, int32_t wy, int32_t& x, int32_t& y) override {
    Place();
    x = FloorDiv(wx - left_, scale_);
    y = FloorDiv(wy - top_, scale_);
  }
  void FromEvent(int32_t ex, int32_t ey, int32_t& x, int32_t& y) override { FromWindow(ex, ey, x, y); }
  const char* Way() const override { return "window surface"; }

 private:
  struct Block {
    int32_t x0, x1, y0, y1;  // picture columns and rows, ends excluded
  };

  static int32_t FloorDiv(int32_t a, int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

  // The window's surface, with the display's scale (DisplayScale) and place on it
  // worked out again when the window system gave a new one (after a resize
  // or a switch to full screen), which then needs drawing in full.
  SDL_Surface* Place() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || !IsXrgb(surface)) return nullptr;
    if (surface != surface_ || surface->w != surfaceWidth_ || surface->h != surfaceHeight_) {
      surface_ = surface;
      surfaceWidth_ = surface->w;
      surfaceHeight_ = surface->h;
      placed_ = false;
    }
    scale_ = DisplayScale(width_, height_, surface->w, surface->h);
    left_ = (surface->w - width_ * scale_) / 2;
    top_ = (surface->h - height_ * scale_) / 2;
    return surface;
  }

  uint8_t* At(SDL_Surface* surface, int32_t x, int32_t y) const {
    return static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(top_ + y) * surface->pitch +
           static_cast<ptrdiff_t>(left_ + x) * 4;
  }

  // Rows [y0, y1) and columns [x0, x1) of the shown picture, factor window
  // pixels to one picture pixel. Parts off a too-small window are cut.
  void DrawBlock(SDL_Surface* surface, int32_t factor, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    const int32_t maxX = FloorDiv(surface->w - left_, factor), maxY = FloorDiv(surface->h - top_, factor);
    x0 = std::max(x0, FloorDiv(-left_ + factor - 1, factor));
    y0 = std::max(y0, FloorDiv(-top_ + factor - 1, factor));
    x1 = std::min(x1, maxX);
    y1 = std::min(y1, maxY);
    for (int32_t y = y0; y < y1; ++y) {
      WidenRow(shown_.data() + static_cast<size_t>(y) * static_cast<size_t>(shownWidth_), x0, x1, factor,
               At(surface, 0, y * factor), surface->pitch);
    }
  }

  void DrawAll(SDL_Surface* surface) {
    SDL_FillRect(surface, nullptr, 0);
    DrawBlock(surface, scale_ * width_ / shownWidth_, 0, shownWidth_, 0, shownHeight_);
    SDL_UpdateWindowSurface(window_);
    placed_ = true;
  }

  // Compares the picture with the shown one row by row; each run of changed
  // rows (short clean gaps included) becomes one block from its leftmost to
  // its rightmost changed column, redrawn and sent on as one rectangle.
  void DrawChanges(SDL_Surface* surface, const Surface& picture, int32_t factor) {
    constexpr int32_t GapRows = 2;
    constexpr size_t MaxBlocks = 32;
    std::vector<Block>& blocks = blocks_;
    blocks.clear();
    bool open = false;
    Block block{};
    int32_t clean = 0;
    const int32_t w = picture.width;
    for (int32_t y = 0; y < picture.height; ++y) {
      const uint16_t* in = picture.Row(y);
      uint16_t* was = shown_.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
      if (std::memcmp(in, was, static_cast<size_t>(w) * sizeof(uint16_t)) == 0) {
        if (open && ++clean > GapRows) {
          blocks.push_back(block);
          open = false;
        }
        continue;
      }
      int32_t x0 = 0, x1 = w;
      while (in[x0] == was[x0]) ++x0;
      while (in[x1 - 1] == was[x1 - 1]) --x1;
      std::memcpy(was + x0, in + x0, static_cast<size_t>(x1 - x0) * sizeof(uint16_t));
      if (!open) {
        block = {x0, x1, y, y + 1};
        open = true;
      } else {
        block = {std::min(block.x0, x0), std::max(block.x1, x1), block.y0, y + 1};
      }
      clean = 0;
    }
    if (open) blocks.push_back(block);
    if (blocks.empty()) return;
    if (blocks.size() > MaxBlocks) {
      Block all = blocks.front();
      for (const Block& b : blocks) all = {std::min(all.x0, b.x0), std::max(all.x1, b.x1), all.y0, b.y1};
      blocks.assign(1, all);
    }
    rects_.clear();
    for (const Block& b : blocks) {
      DrawBlock(surface, factor, b.x0, b.x1, b.y0, b.y1);
      SDL_Rect r{left_ + b.x0 * factor, top_ + b.y0 * factor, (b.x1 - b.x0) * factor, (b.y1 - b.y0) * factor};
      SDL_Rect inside{};
      const SDL_Rect window{0, 0, surface->w, surface->h};
      if (SDL_IntersectRect(&r, &window, &inside)) rects_.push_back(inside);
    }
    if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
  }

  SDL_Window* window_;
  int32_t width_, height_;       // the display
  std::vector<uint16_t> shown_;  // the picture on the window now
  int32_t shownWidth_ = 0, shownHeight_ = 0;
  SDL_Surface* surface_ = nullptr;  // the window's surface it was drawn on
  int32_t surfaceWidth_ = 0, surfaceHeight_ = 0;
  bool placed_ = false;  // drawn in full on that surface
  int32_t scale_ = 1, left_ = 0, top_ = 0;
  std::vector<Block> blocks_;  // kept between frames, as rects_, to spare allocations
  std::vector<SDL_Rect> rects_;
};

}  // namespace

std::unique_ptr<WindowPicture> WindowPicture::Open(SDL_Window* window, int32_t width, int32_t height) {
  if (SDL_Renderer* renderer = CreateGameRenderer(window)) {
    auto picture = std::make_unique<RendererPicture>(window, renderer, width, height);
    if (picture->Ready()) return picture;
    return nullptr;
  }
  // The window system's own buffer (shared memory on X11), never one that
  // SDL would back with an emulated OpenGL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  auto surface = std::make_unique<SurfacePicture>(window, width, height);
  if (surface->Ready()) return surface;
  // A surface of another format, or none at all (a window system that only
  // draws through a renderer): whatever renderer SDL has, emulated or not.
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  SDL_Renderer* any = SDL_CreateRenderer(window, -1, 0);
  if (!any) return nullptr;
  auto picture = std::make_unique<RendererPicture>(window, any, width, height);
  if (picture->Ready()) return picture;
  return nullptr;
}

}  // namespace plat::detail
