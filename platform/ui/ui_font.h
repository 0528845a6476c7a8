// The toolkit's own small proportional bitmap font for menus and dialogs,
// drawn at the display's resolution. Texts are UTF-8; characters outside
// printable ASCII and the few Latin-1 signs the game uses draw as '?'.
#pragma once
#include <cstdint>
#include <string_view>
#include "platform/surface.h"

namespace plat::ui {

struct GlyphPicture {
  uint32_t code;     // Latin-1 code point
  const char* rows;  // rows from the top, '/' between rows, '#' set
};
extern const GlyphPicture UiFontGlyphs[];
extern const int32_t UiFontGlyphCount;

constexpr int32_t FontCapHeight = 7;   // rows above the baseline
constexpr int32_t FontCellHeight = 9;  // with the descenders
constexpr int32_t GlyphSpacing = 1;    // blank columns after each glyph

// Width in pixels of a plain text.
int32_t TextWidth(std::string_view text);
// Draws a plain text with its cell's top-left corner at (x, y), clipped.
void DrawUiText(Surface& surface, int32_t x, int32_t y, std::string_view text, uint16_t colour);

// Labels of menus and buttons: '&' marks the next character as the
// accelerator, drawn underlined; "&&" stands for one '&'.
int32_t LabelWidth(std::string_view label);
void DrawLabel(Surface& surface, int32_t x, int32_t y, std::string_view label, uint16_t colour);
// The accelerator in lower case, or 0 when the label has none.
char LabelAccelerator(std::string_view label);

}  // namespace plat::ui
