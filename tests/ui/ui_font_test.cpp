// The toolkit's font: every glyph well formed, labels measured and drawn
// without their '&' marks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/ui/ui_font.h"
#include "ui_test_support.h"

namespace {

TEST(UiFont, EveryPrintableCharacterHasOneWellFormedGlyph) {
  std::set<uint32_t> codes;
  for (int32_t i = 0; i < plat::ui::UiFontGlyphCount; ++i) {
    const plat::ui::GlyphPicture& glyph = plat::ui::UiFontGlyphs[i];
    EXPECT_TRUE(codes.insert(glyph.code).second) << "twice: " << glyph.code;
    const std::string rows = glyph.rows;
    size_t start = 0, count = 0, width = std::string::npos;
    while (start <= rows.size()) {
      const size_t end = std::min(rows.find('/', start), rows.size());
      const std::string row = rows.substr(start, end - start);
      if (width == std::string::npos) width = row.size();
      EXPECT_EQ(row.size(), width) << "ragged glyph " << glyph.code;
      EXPECT_EQ(row.find_first_not_of(".#"), std::string::npos) << "glyph " << glyph.code;
      ++count;
      start = end + 1;
    }
    EXPECT_GE(width, 1u);
    EXPECT_LE(width, 8u) << glyph.code;
    EXPECT_LE(count, static_cast<size_t>(plat::ui::FontCellHeight)) << glyph.code;
  }
  for (uint32_t c = 32; c < 127; ++c) EXPECT_EQ(codes.count(c), 1u) << "missing " << c;
}

TEST(UiFont, LabelsAndTheirAccelerators) {
  struct Case {
    const char* label;
    const char* shown;
    char accelerator;
  };
  const Case cases[] = {
      {"&File", "File", 'f'},
      {"&Orbtide", "Orbtide", 'o'},
      {"E&xit", "Exit", 'x'},
      {"Game Start", "Game Start", 0},
      {"Save && Quit", "Save & Quit", 0},
      {"A&&&B", "A&B", 'b'},
      {"trailing&", "trailing", 0},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::ui::LabelAccelerator(c.label), c.accelerator) << c.label;
    EXPECT_EQ(plat::ui::LabelWidth(c.label), plat::ui::TextWidth(c.shown)) << c.label;
  }
}

// The pixels a text draws.
std::vector<uint16_t> Ink(const char* text) {
  plat::Surface s = uitest::Backdrop(16, 10);
  plat::ui::DrawUiText(s, 0, 0, text, 0);
  return s.pixels;
}

TEST(UiFont, TheMultiplicationSignHasItsGlyphOthersDrawAsQuestionMarks) {
  EXPECT_NE(Ink("\xC3\x97"), Ink("?"));
  EXPECT_EQ(Ink("\xE2\x82\xAC"), Ink("?"));  // beyond Latin-1
  EXPECT_EQ(Ink("\xC3"), Ink("?"));          // cut short
  EXPECT_EQ(Ink("\x01"), Ink("?"));          // a control character
}

TEST(UiFont, DrawingIsClippedToTheSurface) {
  plat::Surface small = uitest::Backdrop(20, 6);
  plat::ui::DrawUiText(small, -3, -4, "Wg@", 0);
  plat::ui::DrawLabel(small, 15, 2, "&Wide label", 0);
  plat::Surface sheet = uitest::Backdrop(640, 60);
  std::string line;
  for (int c = 32; c < 127; ++c) {
    line += static_cast<char>(c);
    if (line.size() == 48 || c == 126) {
      plat::ui::DrawUiText(sheet, 4, 4 + 12 * ((c - 32) / 48), line, 0xFFFF);
      line.clear();
    }
  }
  plat::ui::DrawUiText(sheet, 4, 40,
                       "(640\xC3\x97"
                       "480) Reset to default option setting",
                       0xFFFF);
  uitest::WritePngIfAsked(sheet, "ui_font_sheet");
}

}  // namespace
