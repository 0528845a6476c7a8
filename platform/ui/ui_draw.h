// Drawing of the toolkit's frames, bevels and marks on display-sized surfaces.
#pragma once
#include <cstdint>
#include <string_view>
#include "platform/surface.h"

namespace plat::ui {

// The toolkit's colours, as 16-bit pixels.
struct Palette {
  uint16_t face, light, shadow, dark, text, grayText, highlight, highlightText, caption, captionText, window;
};
const Palette& Colours();

// A raised (buttons, popups, boxes) or sunken (list and edit fields) frame
// two pixels wide along the inside of rect.
void DrawBevel(Surface& surface, const Rect& rect, bool raised);
// An etched horizontal line (menu separators).
void DrawEtchedLine(Surface& surface, int32_t left, int32_t right, int32_t y);
// A tick mark in a 7x7 square with its top-left corner at (x, y).
void DrawCheckMark(Surface& surface, int32_t x, int32_t y, uint16_t colour);
// A small right-pointing triangle, 4 wide and 7 high (submenu marker).
void DrawSubmenuArrow(Surface& surface, int32_t x, int32_t y, uint16_t colour);
// A label in the grey of a disabled item: embossed light under grey.
void DrawGrayedLabel(Surface& surface, int32_t x, int32_t y, std::string_view label);

}  // namespace plat::ui
