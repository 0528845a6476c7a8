// Lettered pictures: signs, banners, headings, labels and captions.
#include <string>
#include <vector>

#include "tools/pictures/art.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char ch : text) {
    if (ch == separator) {
      parts.emplace_back();
    } else {
      parts.back() += ch;
    }
  }
  return parts;
}

}  // namespace

Canvas DrawLabel(const PictureRange& range, int32_t frame) {
  const int32_t w = range.width, h = range.height;
  Canvas c(w, h, range.keyed ? KeyColour : 0);
  const std::vector<std::string> frames = Split(range.text != nullptr ? range.text : "", '|');
  const std::string text = frames[static_cast<size_t>(frame) % frames.size()];
  if (text.empty()) return c;  // the dark phase of a blinking picture
  const std::vector<std::string> lines = Split(text, '\n');
  size_t longest = 0;
  for (const auto& l : lines) longest = l.size() > longest ? l.size() : longest;
  const auto count = static_cast<int32_t>(lines.size());
  // The largest scale at which every line fits, with room for the outline;
  // a label inside a highlight keeps clear of its border, condensed when only
  // that fits.
  const int32_t room = w - 2 * range.highlightBorder;
  int32_t scale = 1;
  bool condensed = false;
  for (int32_t s = 2; s <= 8; ++s) {
    const int32_t outline = s >= 3 ? 2 : 1;
    if (count * (7 * s + 2 * outline) + (count - 1) * s > h) break;
    const bool spaced = TextWidth(std::string(longest, 'W'), s) + 2 * outline <= room;
    const bool fitsCondensed = TextWidth(std::string(longest, 'W'), s, true) + 2 * outline <= room;
    if (!spaced && (range.highlightBorder == 0 || !fitsCondensed)) break;
    scale = s;
    condensed = !spaced;
  }
  const int32_t outline = scale >= 3 ? 2 : 1;
  const uint32_t tint = range.tint != 0 ? range.tint : 0xF0A020;
  const LetterStyle style{Mix(tint, 0xFFFFFF, 200), tint,      Mix(tint, 0x000000, 220), outline, 0x000000,
                          scale >= 2 ? outline : 1, scale >= 3};
  const int32_t lineHeight = 7 * scale + 2 * outline + scale;
  const int32_t top = (h - count * lineHeight + scale) / 2;
  for (int32_t i = 0; i < count; ++i) {
    const Mask ink = TextMask(lines[i], scale, outline, condensed);
    DrawLettering(c, (w - ink.width) / 2, top + i * lineHeight, ink, style);
  }
  return c;
}

Canvas DrawTitleLogo(const PictureRange& range) {
  Canvas c(range.width, range.height, KeyColour);
  // Bubbles of four colours around the name, drawn first so the name covers
  // them; the upper right stays free for the emblem that drops in there.
  ShadedBall(c, 20, 34, 12, 12, 0xE02828);
  ShadedBall(c, 62, 18, 8, 8, 0xE0C020);
  ShadedBall(c, 104, 30, 6, 6, 0x28B040);
  ShadedBall(c, 206, 112, 13, 13, 0x2868E0);
  // The name sits low in the picture, under the emblem's resting place.
  const Canvas name = DrawLabel(range, 0);
  constexpr int32_t drop = 24;
  for (int32_t y = 0; y + drop < c.height; ++y) {
    for (int32_t x = 0; x < c.width; ++x) {
      if (name.Get(x, y) != KeyColour) c.Set(x, y + drop, name.Get(x, y));
    }
  }
  return c;
}

// Arrows 74..77: left, up, right, down.
Canvas DrawChoiceArrow(int32_t direction) {
  Canvas c(16, 16, KeyColour);
  static constexpr double turns[4] = {180, 270, 0, 90};
  const double a = turns[direction % 4];
  double xs[3], ys[3], xi[3], yi[3];
  for (int32_t k = 0; k < 3; ++k) {
    const double t = a + 120.0 * k, r = k == 0 ? 7.5 : 6.5;
    xs[k] = 8 + Cosine(t) * r;
    ys[k] = 8 + Sine(t) * r;
    xi[k] = 8 + Cosine(t) * (r - 2.5);
    yi[k] = 8 + Sine(t) * (r - 2.5);
  }
  Polygon(c, xs, ys, 3, 0x301000);
  Polygon(c, xi, yi, 3, 0xFFD030);
  return c;
}

}  // namespace pictures
