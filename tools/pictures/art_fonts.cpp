// The fonts: the system sheet, the 16- and 8-pixel fonts, the countdown
// digits and the second 8-pixel font, all from our own letterforms.
#include "tools/pictures/art.h"

namespace pictures {
namespace {

// Paints one glyph with its ink's top-left at (x, y).
void PaintGlyph(Canvas& c, const GlyphRows& rows, int32_t x, int32_t y, int32_t scale, const LetterStyle& style) {
  const int32_t margin = style.outlineWidth;
  DrawLettering(c, x - margin, y - margin, GlyphMask(rows, scale, margin), style);
}

const LetterStyle SystemStyle{0xFFFFFF, 0xC8D4F0, 0, 0, 0x101028, 1, false};
const LetterStyle Font8Style{0xFFFFFF, 0x90E0FF, 0, 0, 0x081838, 1, false};
// The endings' font stands over the stage backgrounds and the sky, pale ones
// too: a dark rim all round keeps every letter readable on any of them.
const LetterStyle AltFont8Style{0xFFF4C8, 0xFFB850, 0x281400, 1, 0, 0, false};
const LetterStyle Font16Style{0xFFF8A0, 0xF07818, 0x281000, 1, 0x000000, 1, true};
const LetterStyle CountdownStyle{0xFFFFB0, 0xFF3018, 0x200400, 2, 0x000000, 2, true};

// What the 8-pixel font shows for a code: the game's texts give ":" the
// meaning of a full stop, "=" the points sign, ";" an exclamation mark, and
// "?" is reused as the small puff left by a burst.
const GlyphRows& Font8Rows(int32_t code) {
  switch (code) {
    case ':':
      return Glyph('.');
    case ';':
      return Glyph('!');
    case '=':
      return PointsMark();
    case '?':
      return BurstPuff();
    default:
      return Glyph(code);
  }
}

// The 16-pixel font: ";" is the exclamation mark of the captions and names,
// "<" and ">" are the "back" and "end" marks of the name entry.
const GlyphRows& Font16Rows(int32_t code) {
  switch (code) {
    case ';':
      return Glyph('!');
    case '<':
      return BackArrow();
    case '>':
      return EndMark();
    default:
      return Glyph(code);
  }
}

Canvas SmallGlyph(const GlyphRows& rows, const LetterStyle& style) {
  Canvas c(8, 8, KeyColour);
  PaintGlyph(c, rows, 1, 0, 1, style);
  return c;
}

}  // namespace

Canvas DrawSystemFontSheet() {
  Canvas sheet(128, 48, KeyColour);
  for (int32_t code = 32; code < 128; ++code) {
    // Each cell is drawn alone so that shadows never reach a neighbour.
    const Canvas cell = SmallGlyph(Glyph(code), SystemStyle);
    const int32_t cx = (code - 32) % 16 * 8, cy = (code - 32) / 16 * 8;
    for (int32_t y = 0; y < 8; ++y) {
      for (int32_t x = 0; x < 8; ++x) sheet.Set(cx + x, cy + y, cell.Get(x, y));
    }
  }
  return sheet;
}

Canvas DrawFont8Glyph(int32_t code) { return SmallGlyph(Font8Rows(code), Font8Style); }

// Eight wide like the other small fonts, two rows taller for the rim above
// the letters and below the tails of "," and ";".
Canvas DrawAltFont8Glyph(int32_t code) {
  Canvas c(8, 10, KeyColour);
  PaintGlyph(c, Glyph(code), 1, 1, 1, AltFont8Style);
  return c;
}

Canvas DrawFont16Glyph(int32_t code) {
  Canvas c(16, 16, KeyColour);
  PaintGlyph(c, Font16Rows(code), 3, 1, 2, Font16Style);
  return c;
}

Canvas DrawCountdownDigit(int32_t digit) {
  Canvas c(48, 48, KeyColour);
  // At this size the slashed zero reads badly: the countdown's zero is round.
  PaintGlyph(c, Glyph(digit == 0 ? 'O' : '0' + digit), 11, 6, 5, CountdownStyle);
  return c;
}

}  // namespace pictures
