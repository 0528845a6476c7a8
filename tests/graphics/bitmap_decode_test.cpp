/*
 * Builds small bitmaps in memory with EncodeBitmap, hands the bytes to DecodeBitmap and compares
 * the resulting 16-bit pixels with the source image. The width and height passed to the decoder
 * stand for the size in the pack's index, which may be smaller than the bitmap but not larger. The
 * damage cases start from a good block and spoil one thing, either bytes in the block or the size
 * asked for, so a refusal can be put down to that one change.
 */
#include <gtest/gtest.h>

#include "graphics/bitmap_decode.h"
#include "graphics/bitmap_write.h"
#include "tests/graphics/test_archive.h"

namespace {

using gfx::BitmapFormat;

// 3x2 with colours every format stores exactly (full or empty channels).
const gfx::BitmapImage Sample{3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x000000, 0xFFFFFF}};

// Stores the low byte first, as bitmap headers do: 0x80000000 at 22 puts 00 00 00 80 in bytes 22
// to 25. The block must already reach at + 4, since it is not grown here.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// topDown sets the order of the rows in the block; the decoded surface has the top row first
// either way.
struct FormatCase {
  BitmapFormat format;
  bool topDown;
};
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << "format " << static_cast<int>(c.format) << (c.topDown ? " top-down" : " bottom-up");
}

class DecodeFormats : public testing::TestWithParam<FormatCase> {};

// The sample lists its pixels row by row from the top, so pixel (x, y) is at y * 3 + x: (1, 1) is
// entry 4, the black one.
TEST_P(DecodeFormats, EveryPixelLandsWhereTheImageHasIt) {
  const auto block = gfx::EncodeBitmap(Sample, GetParam().format, GetParam().topDown);
  plat::Surface out;
  ASSERT_TRUE(gfx::DecodeBitmap(block.data(), block.size(), 3, 2, out));
  ASSERT_EQ(out.width, 3);
  ASSERT_EQ(out.height, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(out.Row(y)[x], gfxtest::Pixel(Sample.pixels[y * 3 + x])) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, DecodeFormats,
                         testing::Values(FormatCase{BitmapFormat::Paletted8, false},
                                         FormatCase{BitmapFormat::Paletted8, true},
                                         FormatCase{BitmapFormat::Rgb555, false},
                                         FormatCase{BitmapFormat::Rgb565, false},
                                         FormatCase{BitmapFormat::Rgb565, true}, FormatCase{BitmapFormat::Rgb24, false},
                                         FormatCase{BitmapFormat::Rgb24, true}, FormatCase{BitmapFormat::Rgb32, false},
                                         FormatCase{BitmapFormat::Rgb32, true}),
                         gfxtest::CaseName);

// A bottom-up block stores its bottom row first, so two rows of the column are green and blue,
// while a top-down block gives red and green. Both decodes use the same surface, so the second
// must replace the pixels of the first.
TEST(DecodeBitmap, SmallerIndexSizeTakesTheRowsNearestTheOrigin) {
  // 1x3 column red, green, blue from the top; the index asks for 1x2.
  const gfx::BitmapImage column{1, 3, {0xF80000, 0x00F800, 0x0000F8}};
  plat::Surface out;
  auto bottomUp = gfx::EncodeBitmap(column, BitmapFormat::Rgb24, false);
  ASSERT_TRUE(gfx::DecodeBitmap(bottomUp.data(), bottomUp.size(), 1, 2, out));
  EXPECT_EQ(out.pixels, (std::vector<uint16_t>{gfxtest::Pixel(0x00F800), gfxtest::Pixel(0x0000F8)}));
  auto topDown = gfx::EncodeBitmap(column, BitmapFormat::Rgb24, true);
  ASSERT_TRUE(gfx::DecodeBitmap(topDown.data(), topDown.size(), 1, 2, out));
  EXPECT_EQ(out.pixels, (std::vector<uint16_t>{gfxtest::Pixel(0xF80000), gfxtest::Pixel(0x00F800)}));
}

TEST(DecodeBitmap, PaletteIndexPastTheTableIsBlack) {
  auto block = gfx::EncodeBitmap(gfx::BitmapImage{1, 1, {0xF8F8F8}}, BitmapFormat::Paletted8);
  // Bitmap rows are padded to four bytes, so the single one-byte pixel is the fourth byte from the
  // end, with three bytes of padding after it.
  block[block.size() - 4] = 200;  // the one pixel, with a one-entry table
  plat::Surface out;
  ASSERT_TRUE(gfx::DecodeBitmap(block.data(), block.size(), 1, 1, out));
  EXPECT_EQ(out.pixels[0], 0);
}

// apply spoils the encoded block in place. width and height are the size asked of the decoder and
// default to the sample's own 3x2; the index cases change these and leave the block as it is.
struct Damage {
  const char* what;
  std::function<void(std::vector<uint8_t>&)> apply;
  int32_t width = 3, height = 2;
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

class DamagedBitmaps : public testing::TestWithParam<Damage> {};

// A refused block must also leave the surface without pixels, so a caller cannot draw a
// half-decoded picture.
TEST_P(DamagedBitmaps, StayUndecoded) {
  auto block = gfx::EncodeBitmap(Sample, BitmapFormat::Paletted8);
  GetParam().apply(block);
  plat::Surface out;
  EXPECT_FALSE(gfx::DecodeBitmap(block.data(), block.size(), GetParam().width, GetParam().height, out));
  EXPECT_TRUE(out.pixels.empty());
}

// The patched bytes count from the start of the block, whose file header takes 14: 10 is the
// offset of the bits, 14 the header size, 18 the width, 22 the height, 28 the bits per pixel, 30
// the compression and 46 the number of colours. 0xFFFFFFFD is -3, the sample's width negated.
// 0x80000000 is the one height whose sign cannot be turned in 32 bits. A table of 256 colours at
// four bytes each needs 1024 bytes, more than this block has.
INSTANTIATE_TEST_SUITE_P(All, DamagedBitmaps,
                         testing::Values(Damage{"cut inside the bits", [](auto& b) { b.pop_back(); }},
                                         Damage{"cut inside the header",
                                                [](auto& b) { b.erase(b.begin() + 30, b.end()); }},
                                         Damage{"empty", [](auto& b) { b.clear(); }},
                                         Damage{"bits offset past the end", [](auto& b) { Put32(b, 10, 0xFFFFFFF0); }},
                                         Damage{"header size past the end", [](auto& b) { Put32(b, 14, 0x7FFFFFFF); }},
                                         Damage{"header size too small", [](auto& b) { Put32(b, 14, 12); }},
                                         Damage{"zero width", [](auto& b) { Put32(b, 18, 0); }},
                                         Damage{"negative width", [](auto& b) { Put32(b, 18, 0xFFFFFFFD); }},
                                         Damage{"zero height", [](auto& b) { Put32(b, 22, 0); }},
                                         Damage{"most negative height", [](auto& b) { Put32(b, 22, 0x80000000); }},
                                         Damage{"huge width", [](auto& b) { Put32(b, 18, 0x40000000); }},
                                         Damage{"four bits per pixel", [](auto& b) { b[28] = 4; }},
                                         Damage{"run-length compressed", [](auto& b) { Put32(b, 30, 1); }},
                                         Damage{"bit fields on 8 bits", [](auto& b) { Put32(b, 30, 3); }},
                                         Damage{"colour table past the end", [](auto& b) { Put32(b, 46, 256); }},
                                         Damage{"index wider than the bitmap", [](auto&) {}, 4, 2},
                                         Damage{"index taller than the bitmap", [](auto&) {}, 3, 3},
                                         Damage{"index with no width", [](auto&) {}, 0, 2},
                                         Damage{"index with negative height", [](auto&) {}, 3, -2}),
                         [](const testing::TestParamInfo<Damage>& info) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // so "zero width" becomes zero_width. Names must stay distinct after
                           // that, so two cases may not differ in punctuation alone.
                           std::string name = info.param.what;
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(DecodeBitmap, BitFieldsWithoutRoomForTheMasksAreDamaged) {
  auto block = gfx::EncodeBitmap(gfx::BitmapImage{1, 1, {0}}, BitmapFormat::Rgb565);
  // Keeps the 14-byte file header, the 40-byte info header and two of the three four-byte colour
  // masks, 62 bytes where 66 are needed.
  block.erase(block.begin() + 14 + 40 + 8, block.end());
  Put32(block, 10, 14 + 40);  // bits offset inside, so only the masks are missing
  plat::Surface out;
  EXPECT_FALSE(gfx::DecodeBitmap(block.data(), block.size(), 1, 1, out));
}

}  // namespace
