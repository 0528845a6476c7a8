// The puzzle endings (448..455) and the VS ending's tall backdrop and strip.
#include "tools/pictures/art.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

void Chest(Canvas& c, int32_t cx, int32_t cy) {
  FillRect(c, cx - 36, cy - 8, 72, 40, 0x8A5020);
  VerticalGradient(c, cx - 36, cy - 30, 72, 22, 0xB07030, 0x804818);
  FrameRect(c, cx - 36, cy - 30, 72, 62, 0x3A2008);
  FillRect(c, cx - 36, cy - 9, 72, 3, 0xE0B030);
  FillRect(c, cx - 5, cy - 12, 10, 12, 0xF0C840);
  for (int32_t k = 0; k < 5; ++k) ShadedBall(c, cx - 24 + 12 * k, cy - 34, 6, 6, k % 2 == 0 ? 0xF0C020 : 0xE8E8F0);
}

void Crown(Canvas& c, int32_t cx, int32_t cy) {
  const double xs[7] = {cx - 40.0, cx - 40.0, cx - 20.0, cx + 0.0, cx + 20.0, cx + 40.0, cx + 40.0};
  const double ys[7] = {cy + 24.0, cy - 24.0, cy - 2.0, cy - 30.0, cy - 2.0, cy - 24.0, cy + 24.0};
  Polygon(c, xs, ys, 7, 0xF0C020);
  FillRect(c, cx - 40, cy + 14, 80, 10, 0xC09010);
  for (int32_t k = -1; k <= 1; ++k) ShadedBall(c, cx + 22 * k, cy + 19, 4, 4, k == 0 ? 0xE02828 : 0x2868E0);
}

void Medal(Canvas& c, int32_t cx, int32_t cy, int32_t r) {
  const double xs[4] = {cx - r * 0.8, cx - r * 0.2, cx + r * 0.2, cx + r * 0.8};
  FillRect(c, static_cast<int32_t>(xs[0]), cy - 2 * r, static_cast<int32_t>(r * 0.6), r * 2, 0xD03040);
  FillRect(c, static_cast<int32_t>(xs[2]), cy - 2 * r, static_cast<int32_t>(r * 0.6), r * 2, 0x3050D0);
  ShadedBall(c, cx, cy, r, r, 0xF0C020);
  RingAt(c, cx, cy, r * 0.7, 1.5, 0xA07010);
}

}  // namespace

Canvas DrawEnding(int32_t n, int32_t width, int32_t height, bool keyed) {
  Canvas c(width, height, keyed ? KeyColour : 0);
  if (n == 451) {  // the medal alone, beside the hero
    Medal(c, width / 2, height / 2 + 14, 22);
    return c;
  }
  VerticalGradient(c, 0, 0, width, height, 0x3868C0, 0xF0C890);
  const int32_t cx = width / 2, cy = height / 2;
  FillRect(c, 0, height - 28, width, 28, 0x4A9040);
  FillRect(c, 0, height - 28, width, 2, 0x80C060);
  switch (n) {
    case 448: Chest(c, cx, cy + 10); break;
    case 449:  // two rings
      RingAt(c, cx - 14, cy, 20, 5, 0xF0C020);
      RingAt(c, cx + 14, cy, 20, 5, 0xE8E8F0);
      break;
    case 450: Medal(c, cx, cy + 10, 24); break;
    case 452: Crown(c, cx, cy); break;
    case 453: {  // friends: a row of bubbles side by side
      static constexpr uint32_t colours[6] = {0xE02828, 0x2868E0, 0x28B040, 0xE0C020, 0xA040D0, 0xF07820};
      for (int32_t k = 0; k < 6; ++k) ShadedBall(c, cx - 75 + 30 * k, height - 40 - (k % 2) * 6, 13, 13, colours[k]);
      break;
    }
    default: {  // relax: the sun going up and down over the sea, two frames
      const int32_t sunY = n == 454 ? cy - 20 : cy - 10;
      Disc(c, cx, sunY, 24, 0xFFE080);
      Disc(c, cx, sunY, 19, 0xFFF4C0);
      FillRect(c, 0, height - 52, width, 24, 0x3080C8);
      for (int32_t x = 0; x < width; x += 9) c.Set(x, height - 52 + (x / 9) % 5 * 4, 0xE0F4FF);
    }
  }
  return c;
}

// The VS ending's tall picture: night sky at the top turning to morning at
// the bottom, where the staff pages are shown.
Canvas DrawVsEndingBackdrop(int32_t width, int32_t height) {
  Canvas c(width, height, 0);
  VerticalGradient(c, 0, 0, width, height / 2, 0x060A20, 0x284080);
  VerticalGradient(c, 0, height / 2, width, height - height / 2, 0x284080, 0xF0B080);
  Scatter s{756};
  for (int32_t k = 0; k < 120; ++k) {
    const int32_t x = s.Next(width), y = s.Next(height / 2);
    c.Set(x, y, Mix(0xFFFFFF, 0x284080, y * 256 / (height / 2)));
  }
  return c;
}

// The strip that slides down over it: a hill line with bubbles resting on it.
Canvas DrawVsEndingStrip(int32_t width, int32_t height) {
  Canvas c(width, height, KeyColour);
  for (int32_t x = 0; x < width; ++x) {
    const auto top = static_cast<int32_t>(height - 50 + 12 * Sine(360.0 * 2 * x / width) + 6 * Sine(360.0 * 5 * x / width));
    for (int32_t y = top; y < height; ++y) c.Set(x, y, Mix(0x306838, 0x102810, (y - top) * 4));
  }
  static constexpr uint32_t colours[4] = {0xE02828, 0x2868E0, 0xE0C020, 0x28B040};
  for (int32_t k = 0; k < 4; ++k) ShadedBall(c, 40 + 80 * k, height - 56, 10, 10, colours[k]);
  return c;
}

}  // namespace pictures
