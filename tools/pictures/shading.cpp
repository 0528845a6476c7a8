/*
 * Draws shapes by testing pixel centres, at (x + 0.5, y + 0.5), against the geometry and setting
 * those inside, with no blending at the borders. The ball and the ring visit just their bounding
 * boxes, while the polygon and the line scan the whole canvas. Sines fold the angle into half a
 * turn either way before summing a series, and cosines go through them.
 */
#include "tools/pictures/shading.h"

#include <cmath>

namespace pictures {

namespace {
constexpr double Pi = 3.14159265358979323846;

// Taylor series on [-180, 180]: enough terms for pixel work.
double SineRadians(double x) {
  double term = x, sum = x;
  // Each term comes from the previous one, so no factorials are needed; at x = Pi the last one
  // added is about 1e-11 in size.
  for (int n = 1; n < 12; ++n) {
    term *= -x * x / ((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

double Reduce(double degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  return degrees;
}
}  // namespace

double Sine(double degrees) { return SineRadians(Reduce(degrees) * Pi / 180); }
double Cosine(double degrees) { return Sine(degrees + 90); }

void ShadedBall(Canvas& c, double cx, double cy, double rx, double ry, uint32_t colour, int32_t glint) {
  const uint32_t dark = Mix(colour, 0x000000, 170), rim = Mix(colour, 0x000000, 210);
  const uint32_t light = Mix(colour, 0xFFFFFF, 120);
  // Light from the upper left and towards the viewer.
  const double lx = -0.45, ly = -0.55, lz = 0.70;
  const double gx = -0.38 + 0.08 * glint, gy = -0.42 + 0.05 * glint;
  for (int32_t y = static_cast<int32_t>(cy - ry - 1); y <= static_cast<int32_t>(cy + ry + 1); ++y) {
    for (int32_t x = static_cast<int32_t>(cx - rx - 1); x <= static_cast<int32_t>(cx + rx + 1); ++x) {
      const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
      const double d2 = nx * nx + ny * ny;
      if (d2 > 1.0) continue;
      // The rim is 1.3 pixels wide along the smaller radius: for 13, edge is 0.9 and d2 above 0.81
      // is rim.
      const double edge = 1.0 - 1.3 / (rx < ry ? rx : ry);
      if (d2 > edge * edge) {
        c.Set(x, y, rim);
        continue;
      }
      const double nz = std::sqrt(1.0 - d2);
      double lit = nx * lx + ny * ly + nz * lz;
      if (lit < 0) lit = 0;
      const auto t = static_cast<int32_t>(lit * 256);
      // t peaks at 255, which keeps the upper weight at or below 225; in the lower branch t = 90
      // gives 128.
      uint32_t p = t > 180 ? Mix(colour, light, (t - 180) * 3) : Mix(dark, colour, t * 256 / 180);
      const double hx = nx - gx, hy = ny - gy;
      const double h2 = hx * hx + hy * hy;
      if (h2 < 0.045)
        p = 0xFFFFFF;
      else if (h2 < 0.09)
        p = Mix(p, 0xFFFFFF, 150);
      c.Set(x, y, p);
    }
  }
}

void RingAt(Canvas& c, double cx, double cy, double r, double thickness, uint32_t colour, bool sparse) {
  for (int32_t y = static_cast<int32_t>(cy - r - 1); y <= static_cast<int32_t>(cy + r + 1); ++y) {
    for (int32_t x = static_cast<int32_t>(cx - r - 1); x <= static_cast<int32_t>(cx + r + 1); ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d > r || d < r - thickness) continue;
      // Comparing with 0 rather than 1 also catches odd sums at negative coordinates, where %
      // yields -1.
      if (sparse && (x + y) % 2 != 0) continue;
      c.Set(x, y, colour);
    }
  }
}

void Polygon(Canvas& c, const double* xs, const double* ys, int32_t count, uint32_t colour) {
  for (int32_t y = 0; y < c.height; ++y) {
    for (int32_t x = 0; x < c.width; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      bool inside = false;
      for (int32_t i = 0, j = count - 1; i < count; j = i++) {
        // Just the edges that straddle the row pass the first test, so horizontal ones never reach
        // the division by their zero height.
        if ((ys[i] > py) != (ys[j] > py) && px < (xs[j] - xs[i]) * (py - ys[i]) / (ys[j] - ys[i]) + xs[i]) {
          inside = !inside;
        }
      }
      if (inside) c.Set(x, y, colour);
    }
  }
}

void ThickLine(Canvas& c, double x0, double y0, double x1, double y1, double width, uint32_t colour) {
  const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  const double r = width / 2;
  for (int32_t y = 0; y < c.height; ++y) {
    for (int32_t x = 0; x < c.width; ++x) {
      const double px = x + 0.5 - x0, py = y + 0.5 - y0;
      double t = len2 > 0 ? (px * dx + py * dy) / len2 : 0;
      // Clamping measures pixels past an end from the end point itself, which rounds the ends;
      // coinciding ends give a disc.
      t = t < 0 ? 0 : (t > 1 ? 1 : t);
      const double ex = px - t * dx, ey = py - t * dy;
      if (ex * ex + ey * ey <= r * r) c.Set(x, y, colour);
    }
  }
}

}  // namespace pictures
