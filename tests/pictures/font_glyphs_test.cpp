// The four fonts of the built picture pack show the characters they stand
// for: each glyph's letterform, read back from its bright ink, is the same in
// the system sheet, the two 8-pixel fonts and (halved) the 16-pixel font, so a
// glyph drawn from the wrong character in one font differs from the others;
// and within a font no two characters look alike.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "graphics/archive_index.h"
#include "graphics/bitmap_decode.h"
#include "graphics/pictures.h"
#include "tests/pictures/built_pack.h"

namespace {

using builtpack::Built;

bool Bright(uint16_t pixel) {
  if (pixel == 0xF81F) return false;  // the key
  const int r = (pixel >> 11) * 255 / 31, g = ((pixel >> 5) & 63) * 255 / 63, b = (pixel & 31) * 255 / 31;
  return 299 * r + 587 * g + 114 * b > 80 * 1000;  // the letters, not their dark outline and shadow
}

// A letterform: 8 rows (the last for descenders) of 5 cells, read from the bright ink of a glyph whose
// first cell is at (x0, y0) and whose cells are `scale` pixels square.
using Form = std::array<uint8_t, 8>;
Form ReadForm(const plat::Surface& s, int x0, int y0, int scale) {
  Form form{};
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 5; ++c) {
      int bright = 0;
      for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
          const int x = x0 + c * scale + dx, y = y0 + r * scale + dy;
          if (x < s.width && y < s.height && Bright(s.Row(y)[x])) ++bright;
        }
      }
      if (2 * bright > scale * scale) form[r] |= static_cast<uint8_t>(0x10 >> c);
    }
  }
  return form;
}

Form SystemForm(int code) {
  const plat::Surface& sheet = Built(6);
  return ReadForm(sheet, (code - 32) % 16 * 8 + 1, (code - 32) / 16 * 8, 1);
}
Form Font8Form(int code) { return ReadForm(Built(code + 76), 1, 0, 1); }
Form AltFont8Form(int code) { return ReadForm(Built(code + 145), 1, 1, 1); }
Form Font16Form(int code) { return ReadForm(Built(code + 33), 3, 1, 2); }

std::string Show(const Form& f) {
  std::string out;
  for (uint8_t row : f) {
    for (int c = 0; c < 5; ++c) out += (row & (0x10 >> c)) ? '#' : '.';
    out += '\n';
  }
  return out;
}

// The characters the game shows as something else in a font: ":" as a full
// stop, ";" as "!", "=" as the points mark, "?" as the burst puff, "<" and
// ">" as the name entry's back and end marks.
bool ShownAsItself(int code, bool font8, bool font16) {
  if (font8 && (code == ':' || code == ';' || code == '=' || code == '?')) return false;
  if (font16 && (code == ';' || code == '<' || code == '>')) return false;
  return true;
}

TEST(FontGlyphs, EveryFontDrawsEachCharacterAsTheSystemSheetDoes) {
  ASSERT_GT(Built(6).width, 0);
  for (int code = 33; code <= 90; ++code) {
    const Form system = SystemForm(code);
    EXPECT_NE(system, Form{}) << "system sheet: no ink for '" << static_cast<char>(code) << "'";
    EXPECT_EQ(AltFont8Form(code), system) << "second 8-pixel font, '" << static_cast<char>(code) << "':\n"
                                          << Show(AltFont8Form(code)) << "system sheet:\n"
                                          << Show(system);
    if (code < 48) continue;
    if (ShownAsItself(code, true, false)) {
      EXPECT_EQ(Font8Form(code), system) << "8-pixel font, '" << static_cast<char>(code) << "':\n"
                                         << Show(Font8Form(code)) << "system sheet:\n"
                                         << Show(system);
    }
    if (ShownAsItself(code, false, true)) {
      EXPECT_EQ(Font16Form(code), system) << "16-pixel font, '" << static_cast<char>(code) << "':\n"
                                          << Show(Font16Form(code)) << "system sheet:\n"
                                          << Show(system);
    }
  }
}

TEST(FontGlyphs, NoTwoCharactersOfTheSystemSheetLookAlike) {
  std::map<Form, int> seen;
  for (int code = 33; code <= 126; ++code) {
    const auto [it, fresh] = seen.emplace(SystemForm(code), code);
    EXPECT_TRUE(fresh) << "'" << static_cast<char>(code) << "' looks like '" << static_cast<char>(it->second) << "'";
  }
}

}  // namespace
