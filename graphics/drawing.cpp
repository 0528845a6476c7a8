// Pictures onto the work surface.
#include <algorithm>
#include <utility>

#include "graphics/draw_log.h"
#include "graphics/pictures.h"

namespace {
// GDI's black and grey stock brushes on the 16-bit surface.
constexpr uint32_t Black = 0x000000;
constexpr uint32_t Gray = 0x808080;
constexpr uint32_t PlateBody = 0x281810, PlateRim = 0xB89888;  // as GDI colours, blue in the high byte
}  // namespace

namespace {
// Draws part r of picture n with the picture's own origin at x, y. Callers must first make sure
// that the picture exists and is loaded, since the entry and its surface are used at once.
int32_t DrawPart(int16_t n, int16_t x, int16_t y, bool centred, const plat::Rect& r) {
  const PictureEntry* picture = Picture(n);
  const plat::Rect to{r.left + x, r.top + y, r.right + x, r.bottom + y};
  plat::Blit(DisplayState.WorkSurface, to, *picture->surface, r, picture->keyFlag != 0);
  if (gfx::DrawObserved() && !gfx::DrawingTextGlyphs()) {
    gfx::DrawnItem item;
    item.centred = centred;
    item.picture = n;
    item.left = to.left;
    item.top = to.top;
    item.right = to.right;
    item.bottom = to.bottom;
    gfx::ReportDrawn(item);
  }
  return 0;
}

// A missing or unloaded picture draws nothing and gives 0, the same result as a picture that was
// drawn.
int32_t Draw(int16_t n, int16_t x, int16_t y, bool centred) {
  const PictureEntry* picture = Picture(n);
  if (picture == nullptr || picture->loaded == 0) return 0;
  return DrawPart(n, x, y, centred, picture->rect);
}
}  // namespace

int32_t DrawPicture(int16_t n, int16_t x, int16_t y) { return Draw(n, x, y, false); }

int32_t DrawPictureCropped(int16_t n, int16_t x, int16_t y, int16_t width, int16_t height) {
  const PictureEntry* picture = Picture(n);
  if (picture == nullptr || picture->loaded == 0 || width <= 0 || height <= 0) return 0;
  plat::Rect part = picture->rect;
  // The crop can only shrink the picture: asking for 50 columns of a 32-wide picture still draws
  // 32.
  part.right = std::min(part.right, part.left + width);
  part.bottom = std::min(part.bottom, part.top + height);
  return DrawPart(n, x, y, false, part);
}

void FillScreenRect(const plat::Rect& rect, uint32_t colour) {
  plat::FillRect(DisplayState.WorkSurface, rect, plat::ColorTo565(colour));
}

// An empty work surface takes every blit and fill and keeps nothing of them.
UnseenDrawing::UnseenDrawing() : kept_(std::move(DisplayState.WorkSurface)) {
  // The real pixels wait in kept_ until the destructor moves them back.
  DisplayState.WorkSurface = plat::Surface();
  gfx::HideDrawReports(true);
}

UnseenDrawing::~UnseenDrawing() {
  DisplayState.WorkSurface = std::move(kept_);
  gfx::HideDrawReports(false);
}

int32_t DrawPictureCentered(int16_t n, int16_t x, int16_t y) {
  const PictureEntry* picture = Picture(n);
  if (picture == nullptr || picture->loaded == 0) return 0;
  // The half size is rounded down: a 33-wide picture centred on x = 160 starts at 144 and ends
  // before 177.
  return Draw(n, static_cast<int16_t>(x - picture->rect.Width() / 2),
              static_cast<int16_t>(y - picture->rect.Height() / 2), true);
}

void TilePicture(int16_t n) {
  const PictureEntry* picture = Picture(n);
  if (picture == nullptr || picture->loaded == 0) return;
  const int32_t w = picture->rect.Width(), h = picture->rect.Height();
  // A step of zero would keep the loops below from ending.
  if (w <= 0 || h <= 0) return;
  // A 100-wide picture is placed at x = 0, 100, 200 and 300, the last one reaching past the right
  // edge at 320.
  for (int32_t y = 0; y < 240; y += h) {
    for (int32_t x = 0; x < 320; x += w) DrawPicture(n, static_cast<int16_t>(x), static_cast<int16_t>(y));
  }
}

namespace {
// Both clears come through here so that the observer learns the earlier drawing is gone;
// FillScreenRect sends no such report.
void FillScreen(uint32_t colour) {
  const plat::Rect& screen = DisplayState.ScreenRect;
  plat::FillRect(DisplayState.WorkSurface, screen, plat::ColorTo565(colour));
  gfx::ReportCovered(screen.left, screen.top, screen.right, screen.bottom);
}
}  // namespace

void ClearScreen() { FillScreen(Black); }

void ClearScreenGray() { FillScreen(Gray); }

void DrawTextPlate(const plat::Rect& box) {
  plat::Surface& work = DisplayState.WorkSurface;
  plat::FillRect(work, box, plat::ColorTo565(PlateRim));
  // Painting the body one pixel inside the rim's box leaves a frame one pixel wide: a box from 0
  // to 10 gets a body from 1 to 9.
  plat::FillRect(work, {box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, plat::ColorTo565(PlateBody));
  gfx::ReportCovered(box.left, box.top, box.right, box.bottom);
}
