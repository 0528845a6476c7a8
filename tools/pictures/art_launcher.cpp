// The launcher: its arrow, gears, the aiming-guide dots, and the GO sign.
#include "tools/pictures/art.h"
#include "tools/pictures/shading.h"

namespace pictures {

Canvas DrawGuideDot(uint32_t tint) {
  Canvas c(6, 6, KeyColour);
  ShadedBall(c, 3, 3, 3, 3, tint);
  return c;
}

// Angle 31 points straight up; each step turns 2.8125 degrees, smaller angles
// to the right.
Canvas DrawLauncherArrow(int32_t angle) {
  Canvas c(64, 64, KeyColour);
  const double a = (31 - angle) * 2.8125;
  const double dx = Sine(a), dy = -Cosine(a);
  const double tipX = 32 + dx * 30, tipY = 32 + dy * 30;
  const double baseX = 32 + dx * 8, baseY = 32 + dy * 8;
  const double headX = 32 + dx * 20, headY = 32 + dy * 20;
  ThickLine(c, baseX, baseY, headX, headY, 6, 0x301800);
  ThickLine(c, baseX, baseY, headX, headY, 3.5, 0xF8E070);
  const double px = -dy, py = dx;  // across the arrow
  double xs[3] = {tipX, headX + px * 7, headX - px * 7};
  double ys[3] = {tipY, headY + py * 7, headY - py * 7};
  Polygon(c, xs, ys, 3, 0x301800);
  double xi[3] = {tipX - dx * 2.5, headX + px * 5 + dx, headX - px * 5 + dx};
  double yi[3] = {tipY - dy * 2.5, headY + py * 5 + dy, headY - py * 5 + dy};
  Polygon(c, xi, yi, 3, 0xFFC830);
  return c;
}

// Eight teeth: nine steps of five degrees bring a tooth to the next one's place.
Canvas DrawGear(int32_t step, bool rightSide) {
  Canvas c(32, 32, KeyColour);
  const double turn = (rightSide ? -5.0 : 5.0) * step;
  for (int32_t k = 0; k < 8; ++k) {
    const double a = turn + 45.0 * k;
    ThickLine(c, 16 + Cosine(a) * 8, 16 + Sine(a) * 8, 16 + Cosine(a) * 13.5, 16 + Sine(a) * 13.5, 5, 0x687080);
  }
  ShadedBall(c, 16, 16, 10, 10, 0x98A0B0);
  ShadedBall(c, 16, 16, 4.5, 4.5, 0x505860);
  return c;
}

Canvas DrawGoSign(int32_t frame) {
  // Appears big, settles, then thins out over the last frames.
  static constexpr int32_t scales[6] = {6, 7, 6, 6, 6, 6};
  Canvas c(128, 64, KeyColour);
  const int32_t scale = scales[frame % 6];
  const LetterStyle style{0xFFFFA0, 0xFF4020, 0x300800, 2, 0x000000, 2, true};
  const Mask ink = TextMask("GO!", scale, 2);
  DrawLettering(c, (128 - ink.width) / 2, (64 - 7 * scale) / 2 - 2, ink, style);
  if (frame >= 4) {
    for (int32_t y = 0; y < 64; ++y) {
      for (int32_t x = 0; x < 128; ++x) {
        if ((x + y) % (frame == 4 ? 3 : 2) == 0) c.Set(x, y, KeyColour);
      }
    }
  }
  return c;
}

}  // namespace pictures
