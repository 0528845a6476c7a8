/*
 * Draws simple shapes and bitmap lettering into a Canvas held in memory. Drawing ends in
 * Canvas::Set, which drops points outside the picture, so shapes may hang over an edge. Lettering
 * takes two steps: TextMask or GlyphMask stamps glyph rows into a Mask, then DrawLettering widens
 * a copy for the outline and paints from both. The mask does not grow in the second step, so the
 * margin chosen in the first must leave room for the outline.
 */
#include "tools/pictures/canvas.h"

#include <cmath>

namespace pictures {

Canvas::Canvas(int32_t w, int32_t h, uint32_t fill)
    : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}

void Canvas::Set(int32_t x, int32_t y, uint32_t c) {
  if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * width + x] = c;
}

// Outside the picture this gives 0, which a caller cannot tell from a black pixel.
uint32_t Canvas::Get(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  return pixels[static_cast<size_t>(y) * width + x];
}

uint32_t Mix(uint32_t c1, uint32_t c2, int32_t t) {
  if (t < 0) t = 0;
  if (t > 256) t = 256;
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int32_t a = (c1 >> shift) & 0xFF, b = (c2 >> shift) & 0xFF;
    // The signed difference lets a channel fall as well as rise, and the clamped t keeps it
    // between a and b, so nothing spills into the next channel. From 255 to 0 at t = 128: 255 -
    // 127 = 128.
    out |= static_cast<uint32_t>(a + (b - a) * t / 256) << shift;
  }
  return out;
}

void FillRect(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
  for (int32_t yy = y; yy < y + h; ++yy) {
    for (int32_t xx = x; xx < x + w; ++xx) c.Set(xx, yy, colour);
  }
}

void FrameRect(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
  FillRect(c, x, y, w, 1, colour);
  FillRect(c, x, y + h - 1, w, 1, colour);
  FillRect(c, x, y, 1, h, colour);
  FillRect(c, x + w - 1, y, 1, h, colour);
}

void VerticalGradient(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t top, uint32_t bottom) {
  for (int32_t row = 0; row < h; ++row) {
    // Dividing by h - 1 makes the last row exactly the bottom colour: five rows get 0, 64, 128,
    // 192, 256. A single row takes the top colour and avoids dividing by zero.
    FillRect(c, x, y + row, w, 1, Mix(top, bottom, h > 1 ? row * 256 / (h - 1) : 0));
  }
}

void Disc(Canvas& c, int32_t cx, int32_t cy, int32_t r, uint32_t colour) {
  for (int32_t dy = -r; dy <= r; ++dy) {
    for (int32_t dx = -r; dx <= r; ++dx) {
      // The extra r / 2 widens the tips: at r = 3 the limit is 10, so (3, 1) is filled too, not
      // just (3, 0).
      if (dx * dx + dy * dy <= r * r + r / 2) c.Set(cx + dx, cy + dy, colour);
    }
  }
}

void Ball(Canvas& c, int32_t cx, int32_t cy, int32_t r, uint32_t colour) {
  const uint32_t light = Mix(colour, 0xFFFFFF, 110), dark = Mix(colour, 0x000000, 150);
  const uint32_t rim = Mix(colour, 0x000000, 200);
  const int32_t hx = cx - r / 3, hy = cy - r / 3;
  const int32_t limit = r * r + r / 2;
  for (int32_t dy = -r; dy <= r; ++dy) {
    for (int32_t dx = -r; dx <= r; ++dx) {
      const int32_t d2 = dx * dx + dy * dy;
      if (d2 > limit) continue;
      const int32_t x = cx + dx, y = cy + dy;
      // The rim is what lies outside a disc one pixel smaller, by the rule Disc uses. At r = 5
      // that is d2 from 19 to 27.
      if (d2 > (r - 1) * (r - 1) + (r - 1) / 2) {
        c.Set(x, y, rim);
        continue;
      }
      const int32_t lx = x - hx, ly = y - hy;
      const int32_t dist = static_cast<int32_t>(std::sqrt(static_cast<double>(lx * lx + ly * ly)));
      // Shading follows the distance from the highlight, not from the centre. At r = 6, distance 4
      // gives t = 113, still between light and colour; distance 7 gives 199, on the way to dark.
      // Mix clamps larger values.
      const int32_t t = dist * 256 / (r + r / 3 + 1);
      c.Set(x, y, t < 128 ? Mix(light, colour, t * 2) : Mix(colour, dark, (t - 128) * 2));
    }
  }
  const int32_t g = r / 4 > 0 ? r / 4 : 1;
  Disc(c, hx, hy, g, Mix(light, 0xFFFFFF, 200));
}

// Outside counts as empty, so Grow and the bevel test can look past the border.
bool Mask::At(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return false;
  return ink[static_cast<size_t>(y) * width + x] != 0;
}

namespace {
// Writes straight into the ink without a range check, so the caller must size the mask for the
// whole scaled 5x8 cell at (ox, oy).
void StampGlyph(Mask& m, const GlyphRows& rows, int32_t ox, int32_t oy, int32_t scale) {
  for (int32_t r = 0; r < 8; ++r) {
    for (int32_t col = 0; col < 5; ++col) {
      if ((rows[r] & (0x10 >> col)) == 0) continue;
      for (int32_t sy = 0; sy < scale; ++sy) {
        for (int32_t sx = 0; sx < scale; ++sx) {
          m.ink[static_cast<size_t>(oy + r * scale + sy) * m.width + ox + col * scale + sx] = 1;
        }
      }
    }
  }
}
}  // namespace

namespace {
int32_t Advance(int32_t scale, bool condensed) { return 5 * scale + (condensed ? 1 : scale); }
}  // namespace

int32_t TextWidth(const std::string& text, int32_t scale, bool condensed) {
  const int32_t advance = Advance(scale, condensed);
  // The gap after the last letter is taken off: three letters at scale 3 are 3 * 18 - 3 = 51 wide,
  // or 3 * 16 - 1 = 47 condensed.
  return text.empty() ? 0 : static_cast<int32_t>(text.size()) * advance - (advance - 5 * scale);
}

Mask TextMask(const std::string& text, int32_t scale, int32_t margin, bool condensed) {
  Mask m;
  m.width = TextWidth(text, scale, condensed) + 2 * margin;
  m.height = 8 * scale + 2 * margin;
  m.ink.assign(static_cast<size_t>(m.width) * m.height, 0);
  for (size_t i = 0; i < text.size(); ++i) {
    StampGlyph(m, Glyph(static_cast<unsigned char>(text[i])),
               margin + static_cast<int32_t>(i) * Advance(scale, condensed), margin, scale);
  }
  return m;
}

Mask GlyphMask(const GlyphRows& rows, int32_t scale, int32_t margin) {
  Mask m;
  m.width = 5 * scale + 2 * margin;
  m.height = 8 * scale + 2 * margin;
  m.ink.assign(static_cast<size_t>(m.width) * m.height, 0);
  StampGlyph(m, rows, margin, margin, scale);
  return m;
}

Mask Grow(const Mask& m, int32_t radius) {
  // Hits are read from m and written to the copy, so new ink does not spread further within the
  // same pass.
  Mask out = m;
  for (int32_t y = 0; y < m.height; ++y) {
    for (int32_t x = 0; x < m.width; ++x) {
      bool hit = false;
      for (int32_t dy = -radius; dy <= radius && !hit; ++dy) {
        for (int32_t dx = -radius; dx <= radius && !hit; ++dx) {
          // Rounded corners: leave out the far corner of the square.
          if (radius > 1 && dx * dx + dy * dy > radius * radius + 1) continue;
          // At radius 2 the limit is 5, so (2, 1) counts but (2, 2) does not.
          hit = m.At(x + dx, y + dy);
        }
      }
      out.ink[static_cast<size_t>(y) * m.width + x] = hit ? 1 : 0;
    }
  }
  return out;
}

void DrawLettering(Canvas& c, int32_t x, int32_t y, const Mask& ink, const LetterStyle& style) {
  const Mask outline = style.outlineWidth > 0 ? Grow(ink, style.outlineWidth) : ink;
  // The shadow goes down first, in the outline's shape, so that the letter covers all but its
  // offset edge.
  if (style.shadowOffset > 0) {
    for (int32_t yy = 0; yy < outline.height; ++yy) {
      for (int32_t xx = 0; xx < outline.width; ++xx) {
        if (outline.At(xx, yy)) c.Set(x + xx + style.shadowOffset, y + yy + style.shadowOffset, style.shadow);
      }
    }
  }
  // The fill gradient spans the rows that hold ink.
  int32_t first = ink.height, last = 0;
  for (int32_t yy = 0; yy < ink.height; ++yy) {
    for (int32_t xx = 0; xx < ink.width; ++xx) {
      if (ink.At(xx, yy)) {
        first = yy < first ? yy : first;
        last = yy > last ? yy : last;
      }
    }
  }
  // Ink on one row only would give a span of 0 and a division by zero below.
  const int32_t span = last > first ? last - first : 1;
  for (int32_t yy = 0; yy < ink.height; ++yy) {
    for (int32_t xx = 0; xx < ink.width; ++xx) {
      if (!ink.At(xx, yy)) {
        if (style.outlineWidth > 0 && outline.At(xx, yy)) c.Set(x + xx, y + yy, style.outline);
        continue;
      }
      uint32_t colour = Mix(style.top, style.bottom, (yy - first) * 256 / span);
      if (style.bevel) {
        // The edges are those of the ink, not the outline. Ink one pixel high counts as an upper
        // edge, since that test comes first.
        if (!ink.At(xx, yy - 1))
          colour = Mix(colour, 0xFFFFFF, 140);
        else if (!ink.At(xx, yy + 1))
          colour = Mix(colour, 0x000000, 90);
      }
      c.Set(x + xx, y + yy, colour);
    }
  }
}

namespace {
// 3x5 digits and 'x', rows top to bottom, bit 2 leftmost.
constexpr uint8_t Micro[11][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {0, 5, 2, 5, 0},
};
}  // namespace

int32_t MicroTextWidth(const std::string& text) { return text.empty() ? 0 : static_cast<int32_t>(text.size()) * 4 - 1; }

void DrawMicroText(Canvas& c, int32_t x, int32_t y, const std::string& text, uint32_t colour) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    const int32_t g = ch == 'x' ? 10 : (ch >= '0' && ch <= '9' ? ch - '0' : -1);
    // Other characters draw nothing but still take up their four pixels, which keeps the text in
    // step with MicroTextWidth.
    if (g < 0) continue;
    for (int32_t r = 0; r < 5; ++r) {
      for (int32_t col = 0; col < 3; ++col) {
        if (Micro[g][r] & (4 >> col)) c.Set(x + static_cast<int32_t>(i) * 4 + col, y + r, colour);
      }
    }
  }
}

}  // namespace pictures
