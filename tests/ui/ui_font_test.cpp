// The toolkit's font: every glyph well formed, labels measured and drawn
// without their '&' marks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/ui/ui_font.h"
#include "ui_test_support.h"

namespace {

// A glyph is a string of '.' and '#' with '/' between its rows. Every row must be as wide as the
// first, at most 8 pixels, and there may be no more rows than the font's cell is high.
TEST(UiFont, EveryPrintableCharacterHasOneWellFormedGlyph) {
  std::set<uint32_t> codes;
  for (int32_t i = 0; i < plat::ui::UiFontGlyphCount; ++i) {
    const plat::ui::GlyphPicture& glyph = plat::ui::UiFontGlyphs[i];
    EXPECT_TRUE(codes.insert(glyph.code).second) << "twice: " << glyph.code;
    const std::string rows = glyph.rows;
    size_t start = 0, count = 0, width = std::string::npos;
    // The "<=" makes a '/' at the very end count as one more, empty row, which then fails as
    // ragged. For "#./.#" the rows start at 0 and 3, and the next start, 6, is past the size of 5:
    // two rows, width 2.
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
  // The printable ASCII range, 95 characters from the space to '~'.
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
  // Each text gets the same fresh backdrop and colour, so two results differ only where the drawn
  // glyphs do.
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

// The pixels of the window (left, top, width, height) of a surface.
std::vector<uint16_t> Window(const plat::Surface& s, int32_t left, int32_t top, int32_t width, int32_t height) {
  std::vector<uint16_t> out;
  for (int32_t y = top; y < top + height; ++y) out.insert(out.end(), s.Row(y) + left, s.Row(y) + left + width);
  return out;
}

// A text and a label hanging over every edge of a small surface, or of a clip
// inside it, draw there exactly the part of what they draw on a large surface,
// and nothing beyond.
TEST(UiFont, DrawingIsClippedToTheSurface) {
  constexpr int32_t Margin = 10, Width = 20, Height = 6;
  const auto draw = [](plat::Surface& s, int32_t shift) {
    plat::ui::DrawUiText(s, shift - 3, shift - 4, "Wg@", 0);
    plat::ui::DrawLabel(s, shift + 15, shift + 2, "&Wide label", 0);
  };
  plat::Surface large = uitest::Backdrop(Width + 2 * Margin + 60, Height + 2 * Margin);
  draw(large, Margin);
  const plat::Rect all = uitest::DrawnArea(large);
  ASSERT_LT(all.left, Margin);  // the drawing does hang over every edge
  ASSERT_LT(all.top, Margin);
  ASSERT_GT(all.right, Margin + Width);
  ASSERT_GT(all.bottom, Margin + Height);

  plat::Surface small = uitest::Backdrop(Width, Height);
  draw(small, 0);
  EXPECT_EQ(small.pixels, Window(large, Margin, Margin, Width, Height));

  plat::Surface clipped = uitest::Backdrop(Width, Height);
  const plat::Surface blank = clipped;
  clipped.clip = plat::Rect{4, 1, 16, 5};
  draw(clipped, 0);
  for (int32_t y = 0; y < Height; ++y) {
    for (int32_t x = 0; x < Width; ++x) {
      const bool inside = x >= 4 && x < 16 && y >= 1 && y < 5;
      EXPECT_EQ(clipped.Row(y)[x], inside ? small.Row(y)[x] : blank.Row(y)[x]) << x << "," << y;
    }
  }
}

// Every printable character draws inside the width its text measures, and
// reaches both ends of it.
TEST(UiFont, TextsDrawInsideTheirMeasuredWidth) {
  plat::Surface sheet = uitest::Backdrop(640, 60);
  std::string line;
  for (int c = 33; c < 127; ++c) {  // the space draws nothing to measure
    line += static_cast<char>(c);
    if (line.size() < 47 && c != 126) continue;
    const int32_t top = 4 + 12 * ((c - 33) / 47);
    plat::Surface alone = uitest::Backdrop(640, 60);
    plat::ui::DrawUiText(alone, 4, top, line, 0xFFFF);
    const plat::Rect drawn = uitest::DrawnArea(alone);
    EXPECT_EQ(drawn.left, 4) << line;
    EXPECT_EQ(drawn.right, 4 + plat::ui::TextWidth(line)) << line;
    EXPECT_EQ(drawn.top, top) << line;
    EXPECT_LE(drawn.bottom, top + plat::ui::FontCellHeight) << line;
    plat::ui::DrawUiText(sheet, 4, top, line, 0xFFFF);
    line.clear();
  }
  plat::ui::DrawUiText(sheet, 4, 40,
                       "(640\xC3\x97"
                       "480) Reset to default option setting",
                       0xFFFF);
  uitest::WritePngIfAsked(sheet, "ui_font_sheet");
}

}  // namespace
