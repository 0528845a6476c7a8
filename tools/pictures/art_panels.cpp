// Frames, panels and plates the screens put their pictures and texts on.
#include "tools/pictures/art.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

// Rounded corners: the pixels outside a quarter circle of radius r.
bool OutsideCorner(int32_t x, int32_t y, int32_t w, int32_t h, int32_t r) {
  const int32_t cx = x < r ? r - x : (x >= w - r ? x - (w - 1 - r) : 0);
  const int32_t cy = y < r ? r - y : (y >= h - r ? y - (h - 1 - r) : 0);
  return cx > 0 && cy > 0 && cx * cx + cy * cy > r * r;
}

int32_t EdgeDistance(int32_t x, int32_t y, int32_t w, int32_t h) {
  const int32_t dx = x < w - 1 - x ? x : w - 1 - x, dy = y < h - 1 - y ? y : h - 1 - y;
  return dx < dy ? dx : dy;
}

}  // namespace

// A highlight frame: a bright border with a see-through middle.
Canvas DrawFrame(const PictureRange& range) {
  const int32_t w = range.width, h = range.height;
  Canvas c(w, h, KeyColour);
  const uint32_t tint = range.tint != 0 ? range.tint : 0xF0D030;
  const int32_t bySize = w >= 64 && h >= 64 ? 5 : (w >= 32 && h >= 32 ? 4 : 2);
  const int32_t thick = range.highlightBorder > 0 ? range.highlightBorder : bySize, radius = thick + 2;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      if (OutsideCorner(x, y, w, h, radius)) continue;
      const int32_t d = EdgeDistance(x, y, w, h);
      if (d >= thick && !OutsideCorner(x - thick, y - thick, w - 2 * thick, h - 2 * thick, 2)) continue;
      const uint32_t colour = d == 0 || d == thick - 1 ? Mix(tint, 0x000000, 170) : Mix(tint, 0xFFFFFF, d * 60);
      c.Set(x, y, colour);
    }
  }
  return c;
}

// A raised plate: a gradient body with a light upper and dark lower edge.
Canvas DrawPanel(const PictureRange& range) {
  const int32_t w = range.width, h = range.height;
  Canvas c(w, h, range.keyed ? KeyColour : 0);
  const uint32_t tint = range.tint != 0 ? range.tint : 0x3050A0;
  const int32_t radius = w >= 24 && h >= 24 ? 5 : (w >= 8 && h >= 8 ? 2 : 0);
  const uint32_t top = Mix(tint, 0xFFFFFF, 60), bottom = Mix(tint, 0x000000, 120);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      if (range.keyed && OutsideCorner(x, y, w, h, radius)) continue;
      const int32_t d = EdgeDistance(x, y, w, h);
      uint32_t colour = Mix(top, bottom, h > 1 ? y * 256 / (h - 1) : 0);
      if (d == 0)
        colour = Mix(tint, 0x000000, 200);
      else if (d == 1 && y < h / 2)
        colour = Mix(tint, 0xFFFFFF, 160);
      else if (d == 1)
        colour = Mix(tint, 0x000000, 160);
      c.Set(x, y, colour);
    }
  }
  return c;
}

// The course screen's "TIME" stands at y 208, 40 rows below the third plate's
// top: the plate's body ends there, its last rows stay see-through.
Canvas DrawCoursePlate(const PictureRange& range) {
  constexpr int32_t ClearRows = 8;
  PictureRange body = range;
  body.height = range.height > ClearRows ? range.height - ClearRows : range.height;
  const Canvas plate = DrawPanel(body);
  Canvas c(range.width, range.height, KeyColour);
  for (int32_t y = 0; y < plate.height; ++y) {
    for (int32_t x = 0; x < plate.width; ++x) c.Set(x, y, plate.Get(x, y));
  }
  return c;
}

// Round-win slot (695) and the blinking marker that fills it (696..702).
Canvas DrawWinMarker(int32_t frame) {
  Canvas c(16, 12, KeyColour);
  if (frame == 0) {
    RingAt(c, 8, 6, 5.5, 1.5, 0x606878);
    return c;
  }
  const uint32_t colour = frame % 2 == 0 ? 0xFFF0A0 : 0xF0C020;
  ShadedBall(c, 8, 6, 5.5, 5.5, colour, frame % 4);
  return c;
}

Canvas DrawGaugeMark(const PictureRange& range) {
  Canvas c(range.width, range.height, KeyColour);
  const double r = range.width / 2.0;
  ShadedBall(c, r, r, r, r, range.width > 8 ? 0xF0F0F8 : 0xA8A8B0);
  return c;
}

}  // namespace pictures
