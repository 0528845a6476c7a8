// A 24-bit drawing surface and the few pixel-art primitives the pictures use.
// Integer arithmetic and square roots only, so every machine draws the same.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/pictures/glyphs.h"

namespace pictures {

constexpr uint32_t KeyColour = 0xFF00FF;  // pure magenta: see-through in keyed pictures

struct Canvas {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, row-major from the top
  Canvas(int32_t w, int32_t h, uint32_t fill);
  void Set(int32_t x, int32_t y, uint32_t c);
  uint32_t Get(int32_t x, int32_t y) const;
};

// c1 at t = 0 to c2 at t = 256.
uint32_t Mix(uint32_t c1, uint32_t c2, int32_t t);

void FillRect(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour);
void FrameRect(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour);
void VerticalGradient(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t top, uint32_t bottom);
void Disc(Canvas& c, int32_t cx, int32_t cy, int32_t r, uint32_t colour);
// A shaded ball lit from the top left, with a dark rim and a white glint.
void Ball(Canvas& c, int32_t cx, int32_t cy, int32_t r, uint32_t colour);

// Ink of a text or one glyph at a scale, with a margin of free pixels around.
struct Mask {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> ink;
  bool At(int32_t x, int32_t y) const;
};
// Letters stand 6 * scale apart; a gap of 1 instead of scale between them
// (condensed) fits a word in less room.
Mask TextMask(const std::string& text, int32_t scale, int32_t margin, bool condensed = false);
Mask GlyphMask(const GlyphRows& rows, int32_t scale, int32_t margin);
Mask Grow(const Mask& m, int32_t radius);

struct LetterStyle {
  uint32_t top = 0xFFFFFF, bottom = 0xFFFFFF;  // fill, as a gradient down the ink
  uint32_t outline = 0;
  int32_t outlineWidth = 0;  // 0: none
  uint32_t shadow = 0;
  int32_t shadowOffset = 0;  // 0: none; down and right
  bool bevel = false;        // light upper edges, dark lower edges
};
// Paints the mask with its top-left at (x, y).
void DrawLettering(Canvas& c, int32_t x, int32_t y, const Mask& ink, const LetterStyle& style);
// Width in pixels of a text drawn by TextMask without margin.
int32_t TextWidth(const std::string& text, int32_t scale, bool condensed = false);

// Digits and 'x' in a 3x5 face for the smallest labels.
void DrawMicroText(Canvas& c, int32_t x, int32_t y, const std::string& text, uint32_t colour);
int32_t MicroTextWidth(const std::string& text);

}  // namespace pictures
