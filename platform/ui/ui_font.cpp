/*
 * Measures and draws UTF-8 text in a proportional bitmap font. NextCode cuts a text into code
 * points, GlyphFor finds each one in a table built from the glyph pictures on first use, and
 * DrawGlyph paints it and returns how far to move on. Labels pass through WalkLabel, which takes
 * out the '&' marks, so that measuring, drawing and finding the accelerator agree on the
 * characters shown.
 */
#include "platform/ui/ui_font.h"

#include <array>
#include <cctype>

namespace plat::ui {
namespace {

struct Glyph {
  int32_t width = 0;
  std::array<uint8_t, FontCellHeight> rows{};  // bit 0 is the leftmost column
};

// Decoded once from the glyph pictures; code points without a picture stay empty.
const std::array<Glyph, 256>& Glyphs() {
  static const std::array<Glyph, 256> table = [] {
    std::array<Glyph, 256> out{};
    for (int32_t i = 0; i < UiFontGlyphCount; ++i) {
      const GlyphPicture& picture = UiFontGlyphs[i];
      if (picture.code > 255) continue;
      Glyph& glyph = out[picture.code];
      int32_t row = 0, column = 0;
      for (const char* p = picture.rows; *p != 0; ++p) {
        if (*p == '/') {
          ++row;
          column = 0;
          continue;
        }
        // The picture "#.#/.#." gives rows 5 and 2 and a width of 3. Cells past the eighth column
        // or the ninth row set no bit.
        if (row < FontCellHeight && column < 8 && *p == '#') glyph.rows[row] |= static_cast<uint8_t>(1u << column);
        ++column;
        // Blank cells count too, so a picture without any '#' still has a width and is not taken
        // for a missing glyph.
        if (column > glyph.width) glyph.width = column;
      }
      if (glyph.width > 8) glyph.width = 8;
    }
    return out;
  }();
  return table;
}

// Next code point of a UTF-8 text, limited to Latin-1; anything else is '?'.
uint32_t NextCode(std::string_view text, size_t& at) {
  // Needs at < text.size(), and moves at by at least one byte, which is what ends the callers'
  // loops.
  const auto lead = static_cast<uint8_t>(text[at++]);
  if (lead < 0x80) return lead;
  if ((lead == 0xC2 || lead == 0xC3) && at < text.size()) {
    const auto trail = static_cast<uint8_t>(text[at]);
    if ((trail & 0xC0) == 0x80) {
      ++at;
      // C3 A9 gives 3 << 6 | 0x29 = 0xE9. Only the leads C2 and C3 encode 0x80 to 0xFF.
      return ((lead & 0x03u) << 6) | (trail & 0x3Fu);
    }
  }
  while (at < text.size() && (static_cast<uint8_t>(text[at]) & 0xC0) == 0x80) ++at;
  // The continuation bytes are skipped by now, so a three-byte character draws one '?', not three.
  return '?';
}

const Glyph& GlyphFor(uint32_t code) {
  const auto& glyphs = Glyphs();
  if (code < 256 && glyphs[code].width > 0) return glyphs[code];
  return glyphs['?'];
}

int32_t DrawGlyph(Surface& surface, int32_t x, int32_t y, const Glyph& glyph, uint16_t colour) {
  const Rect& clip = surface.clip;
  for (int32_t row = 0; row < FontCellHeight; ++row) {
    const int32_t py = y + row;
    // The clip may reach past the surface, so both are checked before a pixel is written.
    if (py < clip.top || py >= clip.bottom || py < 0 || py >= surface.height) continue;
    for (int32_t column = 0; column < glyph.width; ++column) {
      const int32_t px = x + column;
      if ((glyph.rows[row] >> column & 1u) == 0) continue;
      if (px < clip.left || px >= clip.right || px < 0 || px >= surface.width) continue;
      surface.Row(py)[px] = colour;
    }
  }
  // The advance is the same when pixels were clipped, so the rest of the text keeps its place.
  return glyph.width + GlyphSpacing;
}

// Walks a label, calling visit(code, underlined) for each character shown.
template <typename Visit>
void WalkLabel(std::string_view label, Visit visit) {
  size_t at = 0;
  bool underline = false;
  while (at < label.size()) {
    if (label[at] == '&' && !underline) {
      ++at;
      // "&File" shows "File" with the F underlined, "A&&B" shows "A&B", and a single '&' at the
      // end shows nothing.
      if (at < label.size() && label[at] == '&') {
        ++at;
        visit('&', false);
      } else {
        underline = true;
      }
      continue;
    }
    visit(NextCode(label, at), underline);
    underline = false;
  }
}

}  // namespace

int32_t TextWidth(std::string_view text) {
  int32_t width = 0;
  size_t at = 0;
  while (at < text.size()) width += GlyphFor(NextCode(text, at)).width + GlyphSpacing;
  // The blank column after the last glyph is not counted: widths 5 and 3 give 6 + 4 - 1 = 9.
  return width > 0 ? width - GlyphSpacing : 0;
}

void DrawUiText(Surface& surface, int32_t x, int32_t y, std::string_view text, uint16_t colour) {
  size_t at = 0;
  while (at < text.size()) x += DrawGlyph(surface, x, y, GlyphFor(NextCode(text, at)), colour);
}

int32_t LabelWidth(std::string_view label) {
  int32_t width = 0;
  WalkLabel(label, [&](uint32_t code, bool) { width += GlyphFor(code).width + GlyphSpacing; });
  return width > 0 ? width - GlyphSpacing : 0;
}

void DrawLabel(Surface& surface, int32_t x, int32_t y, std::string_view label, uint16_t colour) {
  WalkLabel(label, [&](uint32_t code, bool underlined) {
    const Glyph& glyph = GlyphFor(code);
    // This is the ninth and last row of the cell, where descenders may also reach.
    if (underlined) FillRect(surface, Rect{x, y + FontCapHeight + 1, x + glyph.width, y + FontCapHeight + 2}, colour);
    x += DrawGlyph(surface, x, y, glyph, colour);
  });
}

char LabelAccelerator(std::string_view label) {
  char accelerator = 0;
  WalkLabel(label, [&](uint32_t code, bool underlined) {
    // The first underlined ASCII character wins; the '&' of an "&&" is never reported as
    // underlined.
    if (underlined && accelerator == 0 && code < 128)
      accelerator = static_cast<char>(std::tolower(static_cast<int>(code)));
  });
  return accelerator;
}

}  // namespace plat::ui
