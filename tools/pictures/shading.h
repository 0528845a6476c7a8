// Shaded round shapes and the little trigonometry the pictures need, in plain
// arithmetic (no library sine) so that every machine draws the same.
#pragma once
#include <cstdint>

#include "tools/pictures/canvas.h"

namespace pictures {

double Sine(double degrees);
double Cosine(double degrees);

// Deterministic positions for scattered decorations.
struct Scatter {
  uint32_t state;
  int32_t Next(int32_t n) {
    state = state * 1103515245u + 12345u;
    return static_cast<int32_t>((state >> 16) % static_cast<uint32_t>(n));
  }
};

// A ball lit from the top left, centred at (cx, cy) in pixel units (pixel
// centres are at .5), with radii rx, ry. glint moves the highlight along the
// upper left (0 = usual place).
void ShadedBall(Canvas& c, double cx, double cy, double rx, double ry, uint32_t colour, int32_t glint = 0);
// A ring of the given thickness; every other pixel when sparse.
void RingAt(Canvas& c, double cx, double cy, double r, double thickness, uint32_t colour, bool sparse = false);
// A filled polygon (pixel centres inside it).
void Polygon(Canvas& c, const double* xs, const double* ys, int32_t count, uint32_t colour);
// A thick line with round ends.
void ThickLine(Canvas& c, double x0, double y0, double x1, double y1, double width, uint32_t colour);

}  // namespace pictures
