// The bitmap fonts: the system font sheet and the one-picture-per-glyph fonts.
#include <cstdio>
#include <cstring>

#include "graphics/draw_log.h"
#include "graphics/pictures.h"
#include "picture_names.h"
#include "state/game_mode_codes.h"
#include "state/shell_state.h"

namespace {

constexpr int32_t SystemCell = 8;
constexpr int32_t SheetColumns = 16;

// A picture font: glyph picture = code + base for codes first..last.
struct PictureFont {
  int32_t first, last, base, advance;
};
// Font8 maps '0' (48) to picture 124 and 'Z' (90) to 166; Font16 maps the same codes to 81 and
// 123. FontAlt8 starts at '!' (33), picture 178. Lower-case letters lie outside all three ranges.
constexpr PictureFont Font8{48, 90, 76, 8};
constexpr PictureFont Font16{48, 90, 33, 16};
constexpr PictureFont FontAlt8{33, 90, 145, 8};

// Texts are bytes of the game's signed char type: codes of 128 and up are
// negative, so no picture font has a glyph for them.
int32_t Code(char c) { return static_cast<signed char>(c); }

// Rows down to -16 pass, so a text partly above the top edge is still drawn.
bool OnScreenRow(int32_t y) { return y >= -16 && y < 240; }

int32_t Length(const char* text) { return static_cast<int32_t>(std::strlen(text)); }

// The box a text's glyphs cover, grown glyph by glyph, for the draw log.
struct TextBox {
  gfx::DrawnItem item;
  bool empty = true;
  explicit TextBox(const char* text) {
    item.isText = true;
    item.text = text;
  }
  // The first glyph replaces the whole item but carries the text over; later glyphs only widen the
  // box, so the item keeps the first glyph's picture number.
  void Add(int16_t n, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (empty) {
      item = gfx::DrawnItem{true, false, n, left, top, right, bottom, item.text};
      empty = false;
      return;
    }
    if (left < item.left) item.left = left;
    if (top < item.top) item.top = top;
    if (right > item.right) item.right = right;
    if (bottom > item.bottom) item.bottom = bottom;
  }
  // Reporting on destruction gives one log entry per text, made as the drawing function returns. A
  // text that added no glyph reports nothing.
  ~TextBox() {
    if (!empty) gfx::ReportDrawn(item);
  }
  TextBox(const TextBox&) = delete;
  TextBox& operator=(const TextBox&) = delete;
};

// Position comes from the character's index, so a character without a glyph still takes up its
// advance: "A B" in Font8 at x = 10 puts A at 10 and B at 26. With centred set, each glyph is
// centred on its position instead of starting there.
void DrawWithFont(const PictureFont& font, int32_t x, int32_t y, const char* text, bool centred) {
  const gfx::TextGlyphs glyphs;
  TextBox box(text);
  for (int32_t i = 0; text[i] != 0; ++i) {
    const int32_t c = Code(text[i]);
    if (c < font.first || c > font.last) continue;
    const auto n = static_cast<int16_t>(c + font.base);
    auto px = static_cast<int16_t>(x + font.advance * i);
    auto py = static_cast<int16_t>(y);
    const PictureEntry* glyph = Picture(n);
    if (glyph == nullptr || glyph->loaded == 0) continue;
    if (centred) {
      px = static_cast<int16_t>(px - glyph->rect.Width() / 2);
      py = static_cast<int16_t>(py - glyph->rect.Height() / 2);
    }
    DrawPicture(n, px, py);
    if (gfx::DrawObserved()) box.Add(n, px, py, px + glyph->rect.Width(), py + glyph->rect.Height());
  }
}

}  // namespace

void DrawSystemText(int32_t x, int32_t y, const char* text) {
  const PictureEntry* sheet = Picture(Pictures::SystemFontSheet);
  if (text == nullptr || sheet == nullptr || sheet->loaded == 0) return;
  TextBox box(text);
  for (int32_t i = 0; text[i] != 0; ++i) {
    // The sheet starts at the space (32) and runs in rows of 16: 'A' (65) is cell 33, column 1 of
    // row 2, copied from (8, 16).
    const int32_t cell = Code(text[i]) - 32;
    if (cell < 0) continue;  // no cell: the copy would start outside the sheet
    const int32_t sx = cell % SheetColumns * SystemCell, sy = cell / SheetColumns * SystemCell;
    // A sheet too small to hold the whole cell skips the character, but its place in the line
    // stays empty.
    if (sx + SystemCell > sheet->rect.right || sy + SystemCell > sheet->rect.bottom) continue;
    const plat::Rect from{sx, sy, sx + SystemCell, sy + SystemCell};
    const plat::Rect to{x + SystemCell * i, y, x + SystemCell * i + SystemCell, y + SystemCell};
    plat::Blit(DisplayState.WorkSurface, to, *sheet->surface, from, true);
    // Spaces are blitted like other cells but do not stretch the logged box, so leading and
    // trailing ones do not count.
    if (gfx::DrawObserved() && Code(text[i]) != ' ')
      box.Add(Pictures::SystemFontSheet, to.left, to.top, to.right, to.bottom);
  }
}

void DrawText8(int32_t x, int32_t y, const char* text) {
  if (text == nullptr || !OnScreenRow(y)) return;
  DrawWithFont(Font8, x, y, text, false);
}

void DrawText8Centered(int32_t x, int32_t y, const char* text) {
  if (text == nullptr || !OnScreenRow(y)) return;
  // Half of each 8-pixel advance is 4, so "ABCD" at x = 160 starts at 144. The row test above uses
  // y before it is raised by 8.
  DrawWithFont(Font8, x - 4 * Length(text), y - 8, text, false);
}

void DrawText16(int32_t x, int32_t y, const char* text) {
  if (text == nullptr) return;
  DrawWithFont(Font16, x, y, text, false);
}

void DrawTextAlt8(int32_t x, int32_t y, const char* text) {
  if (text == nullptr || !OnScreenRow(y)) return;
  DrawWithFont(FontAlt8, x, y, text, false);
}

void DrawTextAlt8Centered(int32_t x, int32_t y, const char* text) {
  if (text == nullptr || !OnScreenRow(y)) return;
  // Here x and y place glyph centres, not corners: for "ABCD" at x = 160 the first glyph is
  // centred on 152 and the next on 160.
  DrawWithFont(FontAlt8, x + 8 - 4 * Length(text), y, text, true);
}

void DrawCreditLine() {
  char text[32];
  if (ShellState.GameMode == GameMode::TwoPeople) {
    std::snprintf(text, sizeof text, "FREE PLAY");
  } else {
    // The count is padded to two places, so "CREDIT 5" and "CREDIT12" both take eight cells, from
    // x = 232 to 296, and the digits do not shift between them.
    std::snprintf(text, sizeof text, "CREDIT%2d", ShellState.Credits);
  }
  DrawSystemText(232, 230, text);
}

void FormatNumber(int32_t value, char* buffer) {
  if (buffer != nullptr) std::snprintf(buffer, 12, "%d", value);
}
