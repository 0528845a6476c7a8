// The maker's logo screen, the loading screen and the icon.
#include <string>

#include <algorithm>

#include "tools/pictures/art.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

void CentredText(Canvas& c, const std::string& text, int32_t y, int32_t scale, const LetterStyle& style) {
  const int32_t margin = style.outlineWidth;
  const int32_t x = (c.width - TextWidth(text, scale)) / 2 - margin;
  DrawLettering(c, x, y - margin, TextMask(text, scale, margin), style);
}

// A smooth periodic bump in 0..256 over a period, from two parabolas.
int32_t Wave(int32_t x, int32_t period) {
  int32_t p = x % period;
  if (p < 0) p += period;
  const int32_t half = period / 2;
  const int32_t u = p < half ? p : p - half;                      // 0..half
  const int32_t bump = 4 * u * (half - u) * 256 / (half * half);  // 0..256..0
  return p < half ? 128 + bump / 2 : 128 - bump / 2;
}

void Ring(Canvas& c, int32_t cx, int32_t cy, int32_t r, int32_t thickness, uint32_t inner, uint32_t outer) {
  for (int32_t dy = -r; dy <= r; ++dy) {
    for (int32_t dx = -r; dx <= r; ++dx) {
      const int32_t d2 = dx * dx + dy * dy;
      const int32_t lo = (r - thickness) * (r - thickness);
      if (d2 > r * r || d2 < lo) continue;
      c.Set(cx + dx, cy + dy, Mix(inner, outer, (d2 - lo) * 256 / (r * r - lo + 1)));
    }
  }
}

}  // namespace

Canvas DrawMakerLogo() {
  Canvas c(320, 240, 0);
  VerticalGradient(c, 0, 0, 320, 240, 0x060A1E, 0x141C40);
  // Faint scan lines, as on an arcade monitor.
  for (int32_t y = 1; y < 240; y += 3) {
    for (int32_t x = 0; x < 320; ++x) c.Set(x, y, Mix(c.Get(x, y), 0x000000, 40));
  }
  // The emblem: a ring with a K in it and three balls riding the ring.
  Ring(c, 160, 86, 46, 8, 0x2090B0, 0x80F0FF);
  Ring(c, 160, 86, 36, 2, 0x103050, 0x2060A0);
  const LetterStyle kStyle{0xFFFFFF, 0x70D8F0, 0x081828, 2, 0x000000, 2, true};
  DrawLettering(c, 160 - 15 - 2, 86 - 21 - 2, GlyphMask(Glyph('K'), 6, 2), kStyle);
  Ball(c, 119, 64, 9, 0xE03030);
  Ball(c, 203, 66, 8, 0xF0C020);
  Ball(c, 160, 133, 7, 0x3070F0);
  const LetterStyle nameStyle{0xFFFFFF, 0x58C8E0, 0x081020, 2, 0x000000, 2, true};
  CentredText(c, "KORVANE", 150, 4, nameStyle);
  const LetterStyle subStyle{0xA8B8D8, 0x8898B8, 0, 0, 0x000000, 1, false};
  CentredText(c, "ENTERTAINMENT", 192, 1, subStyle);
  FillRect(c, 80, 195, 36, 1, 0x4858A0);
  FillRect(c, 204, 195, 36, 1, 0x4858A0);
  return c;
}

Canvas DrawLoadingScreen() {
  Canvas c(320, 240, 0);
  VerticalGradient(c, 0, 0, 320, 240, 0x1850B0, 0x020C28);
  // Light from the surface: soft slanted bands.
  for (int32_t y = 0; y < 160; ++y) {
    for (int32_t x = 0; x < 320; ++x) {
      const int32_t band = Wave(x + y / 2, 64);
      if (band > 200) c.Set(x, y, Mix(c.Get(x, y), 0x80C0FF, (band - 200) * (160 - y) / 160));
    }
  }
  // Rising bubbles behind the title.
  Scatter s{20261218};
  for (int32_t i = 0; i < 40; ++i) {
    const int32_t x = s.Next(320), y = s.Next(240), r = 1 + s.Next(4);
    Ring(c, x, y, r + 1, 1, 0x90D0FF, 0xC0E8FF);
  }
  constexpr uint32_t colours[6] = {0xE02828, 0x2868E0, 0x28B040, 0xE0C020, 0xA040D0, 0xF07820};
  const int32_t balls[][3] = {{34, 188, 18}, {74, 212, 12}, {286, 184, 20}, {250, 214, 11},
                              {22, 38, 10},  {298, 34, 13}, {112, 196, 8},  {212, 194, 9}};
  for (size_t i = 0; i < std::size(balls); ++i) Ball(c, balls[i][0], balls[i][1], balls[i][2], colours[i % 6]);
  // A wave crest along the bottom.
  for (int32_t x = 0; x < 320; ++x) {
    const int32_t top = 224 + (Wave(x, 80) - 128) / 32;
    for (int32_t y = top; y < 240; ++y) c.Set(x, y, Mix(0x2878C8, 0x0A2050, (y - top) * 256 / 20));
    c.Set(x, top, 0xA0D8FF);
  }
  const LetterStyle titleStyle{0xFFF8A8, 0xFF6A18, 0x2A0C00, 3, 0x000818, 3, true};
  CentredText(c, "ORBTIDE", 62, 6, titleStyle);
  const LetterStyle loadingStyle{0xFFFFFF, 0x90E8FF, 0x041830, 1, 0x000000, 1, false};
  CentredText(c, "NOW LOADING...", 156, 2, loadingStyle);
  return c;
}

Canvas DrawIcon(int32_t size) {
  Canvas c(size, size, KeyColour);
  // Three bubbles of the game's colours, the big one in front, laid out on a
  // 64-pixel grid and scaled to the size asked for.
  const auto at = [size](int32_t v) { return v * size / 64; };
  Ball(c, at(46), at(17), std::max(1, at(13)), 0xE03030);
  Ball(c, at(17), at(46), std::max(1, at(12)), 0xF0C020);
  Ball(c, at(34), at(34), std::max(1, at(24)), 0x2878E0);
  return c;
}

}  // namespace pictures
