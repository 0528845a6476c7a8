/*
 * Supplies the shared colours and paints bevels, etched lines and small marks, all built from
 * filled rectangles. The palette is made on the first call of Colours and then handed out by
 * reference, so the shapes here and the dialog drawing use the same 16-bit values. The marks are
 * pictures in strings, painted pixel by pixel by one helper, while grey labels go through the
 * font's DrawLabel twice.
 */
#include "platform/ui/ui_draw.h"

#include "platform/ui/ui_font.h"

namespace plat::ui {

// The initialisers are matched to Palette's fields by position, so a field added or moved there
// must be added or moved here too.
const Palette& Colours() {
  // GDI colours 0x00BBGGRR: a cool grey face and a deep sea-green highlight.
  static const Palette palette{
      ColorTo565(0x00C8C4C0),  // face
      ColorTo565(0x00FFFFFF),  // light
      ColorTo565(0x00807C78),  // shadow
      ColorTo565(0x00201C18),  // dark
      ColorTo565(0x00000000),  // text
      ColorTo565(0x00807C78),  // grey text
      ColorTo565(0x00806800),  // highlight
      ColorTo565(0x00FFFFFF),  // highlight text
      ColorTo565(0x00804000),  // caption
      ColorTo565(0x00FFFFFF),  // caption text
      ColorTo565(0x00FFFFFF),  // window (list and edit fields)
  };
  return palette;
}

// Sunken is not raised with the colours swapped: the dark and light edges trade places between the
// outer and inner rings. In each ring the bottom and right strips come last, so they own the
// shared corners at top right and bottom left.
void DrawBevel(Surface& surface, const Rect& r, bool raised) {
  const Palette& c = Colours();
  const uint16_t outerTopLeft = raised ? c.face : c.shadow;
  const uint16_t innerTopLeft = raised ? c.light : c.dark;
  const uint16_t outerBottomRight = raised ? c.dark : c.light;
  const uint16_t innerBottomRight = raised ? c.shadow : c.face;
  FillRect(surface, Rect{r.left, r.top, r.right, r.top + 1}, outerTopLeft);
  FillRect(surface, Rect{r.left, r.top, r.left + 1, r.bottom}, outerTopLeft);
  FillRect(surface, Rect{r.left, r.bottom - 1, r.right, r.bottom}, outerBottomRight);
  FillRect(surface, Rect{r.right - 1, r.top, r.right, r.bottom}, outerBottomRight);
  FillRect(surface, Rect{r.left + 1, r.top + 1, r.right - 1, r.top + 2}, innerTopLeft);
  FillRect(surface, Rect{r.left + 1, r.top + 1, r.left + 2, r.bottom - 1}, innerTopLeft);
  FillRect(surface, Rect{r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1}, innerBottomRight);
  FillRect(surface, Rect{r.right - 2, r.top + 1, r.right - 1, r.bottom - 1}, innerBottomRight);
}

void DrawEtchedLine(Surface& surface, int32_t left, int32_t right, int32_t y) {
  FillRect(surface, Rect{left, y, right, y + 1}, Colours().shadow);
  FillRect(surface, Rect{left, y + 1, right, y + 2}, Colours().light);
}

namespace {
// Each row ends at its terminating zero, so rows may differ in length; characters other than '#'
// leave the background as it is. count must not exceed the number of rows.
void DrawMask(Surface& surface, int32_t x, int32_t y, const char* const* rows, int32_t count, uint16_t colour) {
  for (int32_t row = 0; row < count; ++row) {
    for (int32_t column = 0; rows[row][column] != 0; ++column) {
      if (rows[row][column] == '#') FillRect(surface, Rect{x + column, y + row, x + column + 1, y + row + 1}, colour);
    }
  }
}
}  // namespace

void DrawCheckMark(Surface& surface, int32_t x, int32_t y, uint16_t colour) {
  static const char* const rows[] = {
      "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
  };
  DrawMask(surface, x, y, rows, 7, colour);
}

void DrawSubmenuArrow(Surface& surface, int32_t x, int32_t y, uint16_t colour) {
  static const char* const rows[] = {"#...", "##..", "###.", "####", "###.", "##..", "#..."};
  DrawMask(surface, x, y, rows, 7, colour);
}

// The light copy goes first, one pixel down and right; drawn second, it would cover parts of the
// grey text.
void DrawGrayedLabel(Surface& surface, int32_t x, int32_t y, std::string_view label) {
  DrawLabel(surface, x + 1, y + 1, label, Colours().light);
  DrawLabel(surface, x, y, label, Colours().grayText);
}

}  // namespace plat::ui
