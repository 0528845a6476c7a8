// The title animation: two halves of the name, each born in a bubble. The
// bubble wobbles, rises and grows, the letters form inside it, shine, the
// bubble pops and the letters dance; in the last frames, drawn in both places
// under the finished logo, only a spray of small bubbles rises.
//   2241..2285 left half ("ORB") frames 1..45, 2294..2338 right half ("TIDE")
//   frames 1..45, 2286..2293 frames 46..53 shared by both halves.
#include <string>

#include "tools/pictures/art_screens2.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

constexpr int32_t W = 128, H = 96;

struct Half {
  const char* word;
  LetterStyle style;
  uint32_t bubble;
};
const Half Halves[2] = {
    {"ORB", {0xFFF8A8, 0xFF6A18, 0x2A0C00, 2, 0x000818, 2, true}, 0xA0E8FF},
    {"TIDE", {0xE8FFFF, 0x28A8F0, 0x001830, 2, 0x000818, 2, true}, 0xC0F0FF},
};

// A see-through bubble: a light rim, a fainter inner ring and a glint.
void SoapBubble(Canvas& c, double cx, double cy, double rx, double ry, uint32_t tint, int32_t glint) {
  for (int32_t y = static_cast<int32_t>(cy - ry - 1); y <= static_cast<int32_t>(cy + ry + 1); ++y) {
    for (int32_t x = static_cast<int32_t>(cx - rx - 1); x <= static_cast<int32_t>(cx + rx + 1); ++x) {
      const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry, d2 = nx * nx + ny * ny;
      if (d2 > 1.0) continue;
      const double rim = 1.0 - 2.4 / (rx < ry ? rx : ry);
      if (d2 > rim * rim)
        c.Set(x, y, d2 > (1 + rim) * (1 + rim) / 4 ? Mix(tint, 0x204060, 120) : tint);
      else if (d2 > 0.78 && (x + y) % 2 == 0)
        c.Set(x, y, Mix(tint, 0x4080C0, 90));
    }
  }
  // The glint travels round the upper left as the bubble turns.
  const double a = 210 + 8.0 * (glint % 5);
  const double gx = cx + rx * 0.8 * Cosine(a), gy = cy + ry * 0.8 * Sine(a);
  ShadedBall(c, gx, gy, rx * 0.1 + 1, ry * 0.08 + 1, 0xFFFFFF);
  ShadedBall(c, cx + rx * 0.5, cy + ry * 0.55, rx * 0.06 + 0.8, ry * 0.06 + 0.8, 0xF0FFFF);
}

// The word centred at (cx, cy): letters up to count, each lifted by its own bob.
void Word(Canvas& c, const Half& h, double cx, double cy, int32_t count, const int32_t* lift, bool flash) {
  const std::string word = h.word;
  const int32_t scale = 3, margin = h.style.outlineWidth;
  const int32_t width = TextWidth(word, scale);
  LetterStyle style = h.style;
  if (flash) style.top = style.bottom = 0xFFFFFF;
  for (int32_t i = 0; i < count && i < static_cast<int32_t>(word.size()); ++i) {
    const int32_t x = static_cast<int32_t>(cx) - width / 2 + i * 6 * scale - margin;
    const int32_t y = static_cast<int32_t>(cy) - 4 * scale - margin - (lift != nullptr ? lift[i] : 0);
    DrawLettering(c, x, y, TextMask(word.substr(static_cast<size_t>(i), 1), scale, margin), style);
  }
}

// Frames 46..53: small bubbles rising out of the picture and shrinking.
void Spray(Canvas& c, int32_t k) {
  static constexpr int32_t start[7][3] = {{20, 70, 7},  {44, 84, 5}, {64, 66, 9}, {86, 80, 6},
                                          {108, 72, 7}, {34, 92, 4}, {96, 94, 4}};
  for (const auto& b : start) {
    const double y = b[1] - k * (10 + b[2]), r = b[2] - k * 0.4;
    if (r < 1.5 || y < -r) continue;
    SoapBubble(c, b[0] + Sine(60.0 * k + b[0]) * 3, y, r, r, 0xC0F0FF, k);
  }
}

// 4: the emblem that drops onto the logo, a two-line badge in the top of its
// picture so that it rests above the name, not over it.
Canvas TitleEmblem() {
  Canvas c(96, 64, KeyColour);
  const LetterStyle style{0xFFFFFF, 0x40C0F0, 0x001830, 1, 0x000818, 1, true};
  const char* lines[2] = {"BUBBLE", "PUZZLE"};
  for (int32_t i = 0; i < 2; ++i) {
    const Mask ink = TextMask(lines[i], 2, 1);
    DrawLettering(c, (96 - ink.width) / 2 + (i == 0 ? -6 : 6), 1 + 18 * i, ink, style);
  }
  return c;
}

}  // namespace

Canvas DrawTitleAnimation(int32_t n) {
  if (n == 4) return TitleEmblem();
  Canvas c(W, H, KeyColour);
  if (n >= 2286 && n <= 2293) {
    Spray(c, n - 2286);
    return c;
  }
  const Half& h = Halves[n >= 2294 ? 1 : 0];
  const int32_t f = n >= 2294 ? n - 2293 : n - 2240;  // logo frame 1..45
  const int32_t letters = static_cast<int32_t>(std::string(h.word).size());
  if (f <= 6) {  // a small bubble bobbing on the spot
    static constexpr double squash[7] = {0, 0, 0.12, -0.1, 0.16, -0.14, 0.06};
    const double r = 16;
    SoapBubble(c, 64, 76 - r * squash[f], r * (1 + squash[f]), r * (1 - squash[f]), h.bubble, 0);
  } else if (f <= 14) {  // rising and growing
    const double t = (f - 6) / 8.0, r = 16 + 26 * t;
    SoapBubble(c, 64, 76 - 28 * t, r, r * (1 - 0.06 * Sine(90.0 * f)), h.bubble, f - 6);
  } else if (f <= 26) {  // the letters form one by one, then the bubble shines
    const int32_t shown = f >= 22 ? letters : 1 + (f - 15) * letters / 7;
    Word(c, h, 64, 48, shown, nullptr, false);
    SoapBubble(c, 64, 48, 42, 42 - (f % 2), h.bubble, f);
  } else if (f <= 30) {  // the pop: the rim breaks into drops flying apart
    const double r = 42 + (f - 26) * 6;
    Word(c, h, 64, 48, letters, nullptr, f == 27);
    for (int32_t k = 0; k < 16; ++k) {
      const double a = 22.5 * k + f * 4;
      const auto x = static_cast<int32_t>(64 + r * Cosine(a)), y = static_cast<int32_t>(48 + r * 0.9 * Sine(a));
      Disc(c, x, y, 3 - (f - 26) / 2, h.bubble);
      c.Set(x - 1, y - 1, 0xFFFFFF);
    }
  } else {  // the letters dance; 42..45 flash
    int32_t lift[4];
    for (int32_t i = 0; i < 4; ++i) {
      const double s = Sine(45.0 * (f - 31) - 70.0 * i);
      lift[i] = static_cast<int32_t>(s > 0 ? s * 8 : s * 2);
    }
    Word(c, h, 64, 52, letters, f >= 42 ? nullptr : lift, f >= 42 && f % 2 == 0);
  }
  return c;
}

}  // namespace pictures
