// The bitmap fonts: the system font sheet and the one-picture-per-glyph fonts.
#include <cstdio>
#include <cstring>

#include "graphics/pictures.h"
#include "state/shell_state.h"

namespace {

constexpr int16_t SystemFontSheet = 6;
constexpr int32_t SystemCell = 8;
constexpr int32_t SheetColumns = 16;

// A picture font: glyph picture = code + base for codes first..last.
struct PictureFont {
  int32_t first, last, base, advance;
};
constexpr PictureFont Font8{48, 90, 76, 8};
constexpr PictureFont Font16{48, 90, 33, 16};
constexpr PictureFont FontAlt8{33, 90, 145, 8};

// Texts are bytes of the game's signed char type: codes of 128 and up are
// negative, so no picture font has a glyph for them.
int32_t Code(char c) { return static_cast<signed char>(c); }

bool OnScreenRow(int32_t y) { return y >= -16 && y < 240; }

int32_t Length(const char* text) { return static_cast<int32_t>(std::strlen(text)); }

void DrawWithFont(const PictureFont& font, int32_t x, int32_t y, const char* text, bool centred) {
  for (int32_t i = 0; text[i] != 0; ++i) {
    const int32_t c = Code(text[i]);
    if (c < font.first || c > font.last) continue;
    const auto n = static_cast<int16_t>(c + font.base);
    const auto px = static_cast<int16_t>(x + font.advance * i);
    if (centred) {
      DrawPictureCentered(n, px, static_cast<int16_t>(y));
    } else {
      DrawPicture(n, px, static_cast<int16_t>(y));
    }
  }
}

}  // namespace

void DrawSystemText(int32_t x, int32_t y, const char* text) {
  const PictureEntry* sheet = Picture(SystemFontSheet);
  if (text == nullptr || sheet == nullptr || sheet->loaded == 0) return;
  for (int32_t i = 0; text[i] != 0; ++i) {
    const int32_t cell = Code(text[i]) - 32;
    if (cell < 0) continue;  // no cell: the copy would start outside the sheet
    const int32_t sx = cell % SheetColumns * SystemCell, sy = cell / SheetColumns * SystemCell;
    if (sx + SystemCell > sheet->rect.right || sy + SystemCell > sheet->rect.bottom) continue;
    const plat::Rect from{sx, sy, sx + SystemCell, sy + SystemCell};
    const plat::Rect to{x + SystemCell * i, y, x + SystemCell * i + SystemCell, y + SystemCell};
    plat::Blit(DisplayState.WorkSurface, to, *sheet->surface, from, true);
  }
}

void DrawText8(int32_t x, int32_t y, const char* text) {
  if (text == nullptr || !OnScreenRow(y)) return;
  DrawWithFont(Font8, x, y, text, false);
}

void DrawText8Centered(int32_t x, int32_t y, const char* text) {
  if (text == nullptr || !OnScreenRow(y)) return;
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
  DrawWithFont(FontAlt8, x + 8 - 4 * Length(text), y, text, true);
}

void DrawCreditLine() {
  char text[32];
  if (ShellState.GameMode == 2) {
    std::snprintf(text, sizeof text, "FREE PLAY");
  } else {
    std::snprintf(text, sizeof text, "CREDIT%2d", ShellState.Credits);
  }
  DrawSystemText(232, 230, text);
}

void FormatNumber(int32_t value, char* buffer) {
  if (buffer != nullptr) std::snprintf(buffer, 12, "%d", value);
}
