// Our own 5x8 letterforms (capitals and digits 7 rows tall, descenders in the
// eighth), from which every font and every lettering in the pack is drawn.
#pragma once
#include <array>
#include <cstdint>

namespace pictures {

// Rows top to bottom; bit 4 is the leftmost of the five columns.
using GlyphRows = std::array<uint8_t, 8>;

// Codes 32..127 (127 is a box).
const GlyphRows& Glyph(int code);

// Glyphs the game's fonts show in place of a few codes.
const GlyphRows& PointsMark();  // "=" of the 8-pixel font: a star, the points sign
const GlyphRows& BurstPuff();   // "?" of the 8-pixel font doubles as the burst remnant
const GlyphRows& BackArrow();   // "<" of the 16-pixel font: name entry "back"
const GlyphRows& EndMark();     // ">" of the 16-pixel font: name entry "end"

}  // namespace pictures
