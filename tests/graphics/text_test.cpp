/*
 * Draws text in each font onto the work surface and checks by colour which glyph landed where. The
 * fixture builds an archive whose glyph pictures and font sheet cells get their colours from their
 * numbers; Glyph and Cell turn a picture number or a character into the pixel to expect. The tests
 * cover spacing, centring, row limits and characters that have no glyph, and the parameterised
 * ones run one check over a table of rows or credit settings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics/pictures.h"
#include "state/shell_state.h"
#include "tests/graphics/test_archive.h"

namespace {

// Every glyph picture and sheet cell is a solid colour that names it, so the
// work surface tells which glyph was drawn where. Glyphs are 40 pixels tall
// so that a glyph placed far above the screen still shows its lowest rows.
uint32_t GlyphColour(int32_t picture) { return static_cast<uint32_t>(0x100000 + picture * 8); }
// Steps of 8 survive the loss of blue's low three bits in RGB565, so neighbouring cells differ.
uint32_t CellColour(int32_t cell) { return static_cast<uint32_t>(0x200000 + cell * 8); }

class FontDrawing : public testing::Test {
 protected:
  void SetUp() override {
    gfxtest::ResetGraphicsWithWorkSurface();
    ResetShellState();
    archive_ = std::make_unique<gfxtest::TestArchive>(testing::UnitTest::GetInstance()->current_test_info()->name());
    std::map<int32_t, gfxtest::TestPicture> pictures;
    // The offsets used in the tests lead into these ranges: '0' + 33 is 81 and 'Z' + 33 is 123,
    // '0' + 76 is 124, and ' ' + 145 is 177.
    for (int n = 81; n <= 123; ++n) pictures[n] = gfxtest::Solid(16, 40, GlyphColour(n));
    for (int n = 124; n <= 166; ++n) pictures[n] = gfxtest::Solid(8, 40, GlyphColour(n));
    for (int n = 177; n <= 235; ++n) pictures[n] = gfxtest::Solid(6, 40, GlyphColour(n));
    gfxtest::TestPicture sheet;
    sheet.width = 128;
    sheet.height = 48;
    sheet.keyFlag = 1;
    sheet.keyColour = gfxtest::Magenta;
    // Each cell: its colour, with the key in its top-left pixel.
    sheet.colour = [](int32_t x, int32_t y) {
      // Sixteen cells make a row: pixel (9, 17) lies in cell 17 / 8 * 16 + 9 / 8 = 33, which is
      // 'A'.
      return x % 8 == 0 && y % 8 == 0 ? 0xFF00FFu : CellColour(y / 8 * 16 + x / 8);
    };
    pictures[6] = sheet;
    archive_->Write(pictures);
    ASSERT_TRUE(OpenPictureArchive());
    LoadPictureRange(0, 2428);
  }
  void TearDown() override { archive_.reset(); }
  uint16_t At(int x, int y) { return DisplayState.WorkSurface.Row(y)[x]; }
  uint16_t Glyph(int picture) { return gfxtest::Pixel(GlyphColour(picture)); }
  uint16_t Cell(char c) { return gfxtest::Pixel(CellColour(c - 32)); }
  // The system-font cells drawn along a row of 8-pixel places.
  std::vector<uint16_t> SystemRow(int x, int y, int places) {
    std::vector<uint16_t> out;
    // Samples one pixel inside each place, because the corner pixel of a cell is the key and shows
    // the background.
    for (int i = 0; i < places; ++i) out.push_back(At(x + 8 * i + 1, y + 1));
    return out;
  }
  std::unique_ptr<gfxtest::TestArchive> archive_;
};

TEST_F(FontDrawing, SpaceLeavesAGap) {
  DrawText8(100, 100, "A B");
  EXPECT_EQ(At(100, 100), Glyph('A' + 76));
  EXPECT_EQ(At(108, 100), 0);
  EXPECT_EQ(At(116, 100), Glyph('B' + 76));
  EXPECT_EQ(At(123, 107), Glyph('B' + 76));
  EXPECT_EQ(At(124, 100), 0);
}

TEST_F(FontDrawing, CentredTextStandsAboveY) {
  // Four places of 8 pixels are 32 wide, so the text runs from 160 - 16 = 144 to 175, and its top
  // is at 64 - 8 = 56.
  DrawText8Centered(160, 64, "GOOD");
  EXPECT_EQ(At(144, 56), Glyph('G' + 76));
  EXPECT_EQ(At(143, 56), 0);
  EXPECT_EQ(At(144, 55), 0);
  EXPECT_EQ(At(175, 63), Glyph('D' + 76));
  EXPECT_EQ(At(176, 56), 0);
}

struct RowCase {
  int32_t y;
  bool draws;
};
// Found by the test framework through its name, to describe the parameter in failure messages.
void PrintTo(const RowCase& c, std::ostream* os) { *os << "y " << c.y; }

class TextRows : public FontDrawing, public testing::WithParamInterface<RowCase> {};

TEST_P(TextRows, OnlyRowsNearTheScreenAreDrawn) {
  const int32_t y = GetParam().y;
  using Draw = void (*)(int32_t, int32_t, const char*);
  for (Draw draw : {Draw{DrawText8}, Draw{DrawText8Centered}, Draw{DrawTextAlt8}, Draw{DrawTextAlt8Centered}}) {
    ClearScreen();
    draw(8, y, "0");
    // The whole height is searched because the four functions place the glyph differently for the
    // same y. With the centred alt font at y -16 its top is at -16 - 20 = -36, which leaves rows 0
    // to 3 visible.
    bool any = false;
    for (int yy = 0; yy < 240; ++yy) {
      for (int x = 0; x < 32; ++x) any = any || At(x, yy) != 0;
    }
    EXPECT_EQ(any, GetParam().draws);
  }
}

// The values sit on both sides of each limit: -17 and -16 above the screen, 239 and 240 below.
INSTANTIATE_TEST_SUITE_P(All, TextRows,
                         testing::Values(RowCase{-17, false}, RowCase{240, false}, RowCase{-16, true},
                                         RowCase{239, true}),
                         gfxtest::CaseName);

TEST_F(FontDrawing, LargeFontHasNoRowLimit) {
  // At -30 the 8-pixel fonts would draw nothing; here glyph rows 30 to 39 show at the top.
  DrawText16(0, -30, "0");
  EXPECT_EQ(At(0, 0), Glyph('0' + 33));
}

TEST_F(FontDrawing, LowerCaseAndHighCodesAreSkippedButTakeTheirPlace) {
  // Where char is signed, 0xC1 arrives as -63, so negative codes must be skipped as well.
  DrawText16(0, 0, "AaZ\xC1");
  EXPECT_EQ(At(0, 0), Glyph('A' + 33));
  EXPECT_EQ(At(16, 0), 0);
  EXPECT_EQ(At(32, 0), Glyph('Z' + 33));
  EXPECT_EQ(At(48, 0), 0);
  ClearScreen();
  // The escape ends before Z, which is no hex digit, so the string has four characters.
  DrawTextAlt8(0, 0, "!a\xE9Z");
  EXPECT_EQ(At(0, 0), Glyph('!' + 145));
  EXPECT_EQ(At(8, 0), 0);
  EXPECT_EQ(At(16, 0), 0);
  EXPECT_EQ(At(24, 0), Glyph('Z' + 145));
  ClearScreen();
  DrawSystemText(0, 0, "a\xC1");
  EXPECT_EQ(At(1, 1), Cell('a'));
  EXPECT_EQ(At(9, 1), 0);
}

TEST_F(FontDrawing, AltCentredGlyphsAreCentredOnTheirPlaces) {
  DrawTextAlt8Centered(160, 100, "AB");  // places 160 + 8 - 8 + 8i, 6x40 glyphs centred
  EXPECT_EQ(At(157, 80), Glyph('A' + 145));
  EXPECT_EQ(At(156, 80), 0);
  EXPECT_EQ(At(157, 79), 0);
  EXPECT_EQ(At(165, 80), Glyph('B' + 145));
}

TEST_F(FontDrawing, SystemTextIsAlwaysKeyed) {
  // On grey, a see-through pixel can be told from one drawn black.
  ClearScreenGray();
  DrawSystemText(40, 40, "Hi");
  EXPECT_EQ(At(40, 40), 0x8410);  // the key pixel of the cell
  EXPECT_EQ(At(41, 40), Cell('H'));
  EXPECT_EQ(At(49, 47), Cell('i'));
}

struct CreditCase {
  int16_t credits;
  int16_t mode;
  const char* text;
};
void PrintTo(const CreditCase& c, std::ostream* os) { *os << c.text; }

class CreditLine : public FontDrawing, public testing::WithParamInterface<CreditCase> {};

TEST_P(CreditLine, ShowsCreditsOrFreePlay) {
  ShellState.Credits = GetParam().credits;
  ShellState.GameMode = GetParam().mode;
  DrawCreditLine();
  std::vector<uint16_t> expected;
  // The space is compared too: cell 0 has a colour in this sheet, so it must be drawn like any
  // other cell.
  for (const char* c = GetParam().text; *c != 0; ++c) expected.push_back(Cell(*c));
  EXPECT_EQ(SystemRow(232, 230, static_cast<int>(expected.size())), expected);
}

INSTANTIATE_TEST_SUITE_P(All, CreditLine,
                         testing::Values(CreditCase{3, 0, "CREDIT 3"}, CreditCase{10, 1, "CREDIT10"},
                                         CreditCase{0, 0, "CREDIT 0"}, CreditCase{5, 2, "FREE PLAY"}),
                         gfxtest::CaseName);

TEST(FormatNumber, WritesDecimal) {
  // The longest result, -2147483648, has 11 characters, and the closing zero makes 12.
  char buffer[12];
  // The smallest int is written as a difference because 2147483648 does not fit an int before the
  // minus is applied.
  for (auto [value, text] : {std::pair{0, "0"}, {-2147483647 - 1, "-2147483648"}, {1234, "1234"}}) {
    FormatNumber(value, buffer);
    EXPECT_STREQ(buffer, text);
  }
}

}  // namespace
