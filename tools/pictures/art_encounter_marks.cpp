// The figure stamp and the marks the player and the opponents share.
#include "tools/pictures/art_encounter_marks.h"

#include <cmath>

#include "tools/pictures/shading.h"

namespace pictures {

// Draws a posed character into a picture, and the small marks that go around it. StampFigure
// renders the figure on a scratch canvas, then takes each picture pixel back through shift, lean
// and scaling to the scratch pixel it shows, so stretching leaves no holes. Pixels in KeyColour
// are skipped, which keeps what the picture already holds. The returned box, with right and bottom
// exclusive, tells callers where to put the marks, and marks drawn after the figure lie over it.
Box StampFigure(Canvas& c, const Stamp& s, int32_t frame) {
  const int32_t th = static_cast<int32_t>(s.height);
  const int32_t tw = c.width > th ? c.width : th;
  Canvas fig(tw, th, KeyColour);
  DrawPosedFigure(fig, s.look, s.pose, frame, 0);
  const double fcx = tw / 2.0, ccx = c.width / 2.0;
  // The figure's canvas stands on the picture's bottom edge.
  const double top = c.height + s.dy - th * s.yscale;
  Box box{c.width, c.height, 0, 0};
  for (int32_t y = 0; y < c.height; ++y) {
    const double sy = (y + 0.5 - top) / s.yscale - 0.5;
    if (sy < 0 || sy >= th) continue;
    const double lean = s.shear * (th - sy);
    for (int32_t x = 0; x < c.width; ++x) {
      // A negative xscale mirrors the figure about its middle. Zero would divide by zero, so a
      // caller that turns a figure has to keep xscale away from it.
      const double sx = fcx + (x + 0.5 - ccx - s.dx - lean) / s.xscale - 0.5;
      const auto ix = static_cast<int32_t>(std::floor(sx + 0.5)), iy = static_cast<int32_t>(sy);
      if (ix < 0 || ix >= tw) continue;
      const uint32_t p = fig.Get(ix, iy);
      if (p == KeyColour) continue;
      c.Set(x, y, p);
      if (x < box.left) box.left = x;
      if (y < box.top) box.top = y;
      if (x + 1 > box.right) box.right = x + 1;
      if (y + 1 > box.bottom) box.bottom = y + 1;
    }
  }
  // Any drawn pixel makes right at least 1, so 0 means nothing was drawn and the inside-out
  // starting box becomes an empty one.
  if (box.right == 0) box = Box{};
  return box;
}

void Exclaim(Canvas& c, double x, double y) {
  ThickLine(c, x, y, x, y + 6, 3.4, OutlineInk);
  ThickLine(c, x, y, x, y + 6, 1.8, 0xFFE040);
  Ellipse(c, x, y + 9.5, 1.9, 1.9, OutlineInk);
  Ellipse(c, x, y + 9.5, 1.1, 1.1, 0xFFE040);
}

void Question(Canvas& c, double x, double y) {
  for (int32_t k = 0; k < 7; ++k) {
    const double a0 = 200 + 40 * k, a1 = a0 + 40;
    ThickLine(c, x + Cosine(a0) * 3, y + 3 + Sine(a0) * 3, x + Cosine(a1) * 3, y + 3 + Sine(a1) * 3, 2.6, OutlineInk);
  }
  ThickLine(c, x + 2.4, y + 5, x, y + 7.5, 2.6, OutlineInk);
  // The white pass waits for the whole outline, or each dark segment would cover part of the white
  // before it.
  for (int32_t k = 0; k < 7; ++k) {
    const double a0 = 200 + 40 * k, a1 = a0 + 40;
    ThickLine(c, x + Cosine(a0) * 3, y + 3 + Sine(a0) * 3, x + Cosine(a1) * 3, y + 3 + Sine(a1) * 3, 1.2, 0xFFFFFF);
  }
  ThickLine(c, x + 2.4, y + 5, x, y + 7.5, 1.2, 0xFFFFFF);
  Ellipse(c, x, y + 10.5, 1.4, 1.4, OutlineInk);
  c.Set(static_cast<int32_t>(x), static_cast<int32_t>(y + 10), 0xFFFFFF);
}

void AngerMark(Canvas& c, double x, double y) {
  for (int32_t k = 0; k < 4; ++k) {
    const double a = 45 + 90 * k;
    const double ax = x + Cosine(a) * 1.5, ay = y + Sine(a) * 1.5;
    ThickLine(c, ax, ay, ax + Cosine(a) * 3, ay + Sine(a) * 3, 2.4, 0x801010);
    ThickLine(c, ax, ay, ax + Cosine(a) * 3, ay + Sine(a) * 3, 1.2, 0xF03030);
  }
}

void DizzyStars(Canvas& c, double cx, double y, double rx, int32_t frame) {
  for (int32_t k = 0; k < 3; ++k) {
    // The stars sit 120 degrees apart and move 40 a frame, so three frames bring the ring back to
    // the same places with the yellow star one place on.
    const double a = 40.0 * frame + 120 * k;
    const double sx = cx + Cosine(a) * rx, sy = y + Sine(a) * rx * 0.3;
    SmallStar(c, sx, sy, 3.6, OutlineInk);
    SmallStar(c, sx, sy, 2.6, k == 0 ? 0xFFE040 : 0xFFF8C0);
  }
}

void Drops(Canvas& c, const Box& b, int32_t frame, uint32_t colour) {
  // Seeding from the frame scatters the drops differently from frame to frame, yet the same way
  // whenever one frame is redrawn.
  Scatter s{static_cast<uint32_t>(17 + frame * 31)};
  for (int32_t k = 0; k < 7; ++k) {
    const double x = b.left + 2 + s.Next(b.right - b.left > 4 ? b.right - b.left - 4 : 1);
    const double y = b.top + 4 + s.Next(b.bottom - b.top > 8 ? b.bottom - b.top - 8 : 1);
    Ellipse(c, x, y + 1, 1.4, 2.0, Mix(colour, 0x000000, 120));
    Ellipse(c, x, y + 1, 0.9, 1.4, colour);
  }
}

void SpeedLines(Canvas& c, double x, double y, double length, int32_t side) {
  for (int32_t k = 0; k < 3; ++k) {
    const double ly = y + k * 6, lx = x + (k % 2) * 3 * side;
    ThickLine(c, lx, ly, lx + side * length, ly, 1.2, 0xF8F8FF);
  }
}

void Puff(Canvas& c, double cx, double cy, double r, uint32_t colour) {
  for (int32_t k = 0; k < 5; ++k) {
    const double a = 72.0 * k + 20;
    ShadedBall(c, cx + Cosine(a) * r * 0.55, cy + Sine(a) * r * 0.45, r * 0.5, r * 0.45, colour);
  }
  ShadedBall(c, cx, cy, r * 0.55, r * 0.5, Mix(colour, 0xFFFFFF, 80));
}

}  // namespace pictures
