// The generated picture pack: its index, its bitmaps, the sizes and keys the
// screens depend on, the pictures the stage maps name, and that it is drawn
// the same on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/archive_index.h"
#include "graphics/bitmap_decode.h"
#include "graphics/pictures.h"

namespace {

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Picture numbers named by one keyword ("background" or "overlay") in the map sources.
std::set<int32_t> Named(const std::string& keyword) {
  std::set<int32_t> out;
  const std::filesystem::path folder = std::filesystem::path(TIDEPOP_SOURCE_DIR) / "data/maps/MAP";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string word;
      int32_t n = -1;
      // A line counts when its first word equals the keyword and a number follows: "background
      // 240" yields 240, while other lines are skipped. The set drops pictures named by several
      // maps.
      if (words >> word && word == keyword && words >> n) out.insert(n);
    }
  }
  return out;
}

class PicturePack : public testing::Test {
 protected:
  // The pack is read once and shared by the suite's tests, which only read it.
  static void SetUpTestSuite() {
    index_ = ReadFile(std::filesystem::path(TIDEPOP_BINARY_DIR) / "entry.dat");
    data_ = ReadFile(std::filesystem::path(TIDEPOP_BINARY_DIR) / "Pict.dat");
    rows_ = gfx::ParseIndex(index_.data(), index_.size(), 4000);
  }
  // Picture n decoded at its row's size, or an empty surface.
  static plat::Surface Decoded(int32_t n) {
    gfx::BlockSpan span;
    plat::Surface out;
    // When PictureBlock returns false the surface stays empty, so a caller that compares sizes
    // notices.
    if (gfx::PictureBlock(rows_, n, data_.size(), ArchiveReadBufferSize, span)) {
      gfx::DecodeBitmap(data_.data() + span.offset, span.size, rows_[n].width, rows_[n].height, out);
    }
    return out;
  }
  static inline std::vector<uint8_t> index_, data_;
  static inline std::vector<gfx::IndexRow> rows_;
};

TEST_F(PicturePack, IndexHasARowForEveryPictureAndTheEnd) {
  // 2430 rows of 16 bytes make 38880 bytes. Row 2429 is no picture: its offset marks the end of
  // the data. The size is asserted first because the loop reads one row ahead.
  ASSERT_EQ(index_.size(), 2430u * 16);
  ASSERT_EQ(rows_.size(), 2430u);
  // Offsets must rise strictly, since a block ends where the next row's block starts; two equal
  // offsets would mean an empty block.
  for (int32_t n = 0; n <= LastPictureNumber; ++n) ASSERT_LT(rows_[n].offset, rows_[n + 1].offset) << n;
  EXPECT_EQ(rows_[2429].offset, data_.size());
}

TEST_F(PicturePack, EveryBlockIsABitmapOfItsRowsSize) {
  for (int32_t n = 0; n <= LastPictureNumber; ++n) {
    const uint8_t* block = data_.data() + rows_[n].offset;
    ASSERT_EQ(block[0], 'B') << n;
    ASSERT_EQ(block[1], 'M') << n;
    // A BMP header holds the width at byte 18 and the height at byte 22, low byte first. Width 320
    // is stored as 0x40, 0x01 and read as 64 + 256. Only the low 16 bits are taken, so a negative,
    // top-down height such as -240 reads as 65296 and fails below.
    const int32_t w = block[18] | block[19] << 8, h = block[22] | block[23] << 8;
    ASSERT_EQ(w, rows_[n].width) << n;
    ASSERT_EQ(h, rows_[n].height) << n;
    // The header can be right while the pixel data is not, so the block is decoded too.
    ASSERT_EQ(Decoded(n).width, w) << n;
  }
}

// One rule for the pictures first to last, both included. A height of -560 asks for 560 or more,
// while 240 asks for exactly 240.
struct Forced {
  int32_t first, last;
  int32_t width, height;  // negative: at least that much
  bool keyed;
};

// What the screens rely on, whatever the art looks like.
constexpr Forced ForcedSizes[] = {
    {0, 0, 320, 240, false},       {1, 1, 320, 240, false},       {12, 12, 320, 240, false},
    {6, 6, -128, -48, true},       {30, 30, 32, 32, false},       {2355, 2355, 32, 32, false},
    {81, 123, 16, 16, true},       {124, 166, 8, 8, true},        {178, 235, 8, 10, true},
    {236, 246, 320, 240, false},   {738, 738, 320, 240, false},   {757, 757, 320, 240, false},
    {759, 759, 320, 240, false},   {756, 756, 320, -560, false},  {745, 745, 320, -160, true},
    {798, 798, 128, 56, true},     {843, 845, 128, -14, true},    {846, 848, 272, -14, true},
    {924, 924, -872, -492, false}, {925, 925, -832, -520, false}, {2125, 2240, 64, 60, false},
    {695, 702, 16, -8, true},      {989, 1016, 32, -32, true},    {2389, 2403, 32, -32, true},
};

TEST_F(PicturePack, SizesAndKeysTheScreensNeed) {
  for (const Forced& f : ForcedSizes) {
    for (int32_t n = f.first; n <= f.last; ++n) {
      const gfx::IndexRow& r = rows_[n];
      EXPECT_TRUE(f.width > 0 ? r.width == f.width : r.width >= -f.width) << n << " width " << r.width;
      EXPECT_TRUE(f.height > 0 ? r.height == f.height : r.height >= -f.height) << n << " height " << r.height;
      EXPECT_EQ(r.keyFlag != 0, f.keyed) << n;
      // The key colour is fixed as well: magenta for a keyed picture, and zero for an unkeyed one,
      // although its flag is clear.
      EXPECT_EQ(r.keyColour, f.keyed ? 0x00FF00FFu : 0u) << n;
    }
  }
}

TEST_F(PicturePack, GlyphsAreDistinctAndSeeThroughAroundTheInk) {
  const std::pair<int32_t, int32_t> fonts[] = {{81, 123}, {124, 166}, {167, 176}, {178, 235}};
  for (auto [first, last] : fonts) {
    // A new set for each font: two fonts may share a shape, two glyphs of one font may not.
    std::set<std::vector<uint16_t>> seen;
    for (int32_t n = first; n <= last; ++n) {
      const plat::Surface glyph = Decoded(n);
      int32_t key = 0;
      // 0xF81F is magenta in 5-6-5, the see-through key. A glyph needs at least one such pixel and
      // at least one other.
      for (uint16_t p : glyph.pixels) key += p == 0xF81F;
      EXPECT_GT(key, 0) << n;
      EXPECT_LT(key, static_cast<int32_t>(glyph.pixels.size())) << n;
      EXPECT_TRUE(seen.insert(glyph.pixels).second) << n << " looks like another glyph";
    }
  }
}

TEST_F(PicturePack, SystemFontCellsHoldInkOnlyForPrintableCodes) {
  const plat::Surface sheet = Decoded(6);
  for (int32_t code = 32; code < 128; ++code) {
    int32_t ink = 0;
    // Cells are 8x8, sixteen to a row, starting at code 32. Code 65 is cell 33: column 1, row 2,
    // so its corner is (8, 16). The 96 codes fill six rows, the 128x48 that ForcedSizes asks of
    // picture 6.
    const int32_t cx = (code - 32) % 16 * 8, cy = (code - 32) / 16 * 8;
    for (int32_t y = 0; y < 8; ++y) {
      for (int32_t x = 0; x < 8; ++x) ink += sheet.Row(cy + y)[cx + x] != 0xF81F;
    }
    if (code == 32) {
      EXPECT_EQ(ink, 0);
    } else {
      EXPECT_GT(ink, 0) << code;
    }
  }
}

TEST_F(PicturePack, BackgroundsAreOpaqueAndOverlaysKeyedAtFullScreen) {
  const std::set<int32_t> backgrounds = Named("background"), overlays = Named("overlay");
  // With no background found, the loop below would pass without checking a single picture.
  ASSERT_FALSE(backgrounds.empty());
  for (int32_t n : backgrounds) {
    // Asserted before rows_ is indexed, because the number comes from a text file; 2429 is the end
    // row and does not count as a picture.
    ASSERT_TRUE(n >= 0 && n < 2429) << n;
    EXPECT_EQ(rows_[n].width, 320) << n;
    EXPECT_EQ(rows_[n].height, 240) << n;
    EXPECT_EQ(rows_[n].keyFlag, 0u) << n;
  }
  for (int32_t n : overlays) {
    ASSERT_TRUE(n >= 0 && n < 2429) << n;
    EXPECT_EQ(rows_[n].width, 320) << n;
    EXPECT_EQ(rows_[n].height, 240) << n;
    EXPECT_NE(rows_[n].keyFlag, 0u) << n;
    EXPECT_EQ(backgrounds.count(n), 0u) << n << " is both";
  }
}

// Brightness 0..63 of a 5-6-5 pixel.
int32_t Brightness(uint16_t p) { return ((p >> 11) * 2 * 30 + ((p >> 5) & 63) * 59 + (p & 31) * 2 * 11) / 100; }

// Relative luminance of a pixel, for contrast as readers see it.
double Luminance(uint16_t pixel) {
  const double channel[3] = {(pixel >> 11) / 31.0, ((pixel >> 5) & 63) / 63.0, (pixel & 31) / 31.0};
  double linear[3];
  for (int i = 0; i < 3; ++i) {
    // Undoes the sRGB curve, as the weights below apply to linear light. Black comes out as 0 and
    // white as 1.
    linear[i] = channel[i] <= 0.04045 ? channel[i] / 12.92 : std::pow((channel[i] + 0.055) / 1.055, 2.4);
  }
  return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

// The score screen's pale words stand on its tile everywhere at 4.5:1 or
// more, even without the letters' dark rim: every light pixel of the second
// font against every pixel of the tile.
TEST_F(PicturePack, TheScoreTileStaysDarkUnderThePaleLetters) {
  double lightest = 1;
  for (int32_t n = 178; n <= 235; ++n) {
    for (const uint16_t p : Decoded(n).pixels) {
      // Despite its name, lightest ends up as the darkest of the pale pixels, the worst case for
      // contrast. The 0.25 limit leaves out the dark rim, and key pixels are skipped because they
      // are not drawn.
      if (p != 0xF81F && Luminance(p) >= 0.25) lightest = std::min(lightest, Luminance(p));
    }
  }
  ASSERT_LT(lightest, 1.0);
  double tile = 0;
  for (const uint16_t p : Decoded(758).pixels) tile = std::max(tile, Luminance(p));
  // The WCAG contrast ratio, taken against the tile's brightest pixel. Letters at 0.25 would allow
  // a tile of at most 0.30 / 4.5 - 0.05, about 0.017.
  EXPECT_GE((lightest + 0.05) / (tile + 0.05), 4.5) << "letters " << lightest << ", tile " << tile;
}

TEST_F(PicturePack, TheFieldAreaIsCalm) {
  for (int32_t n : Named("background")) {
    const plat::Surface s = Decoded(n);
    ASSERT_EQ(s.width, 320) << n;
    // Over the rows where bubbles hang, between the walls of the narrow field
    // (which lies inside the wide one), no pixel may stand out far from its row.
    for (int32_t y = 24; y < 180; y += 4) {
      // The bounds start at opposite ends of the brightness scale, so the first pixel replaces
      // them.
      int32_t lo = 63, hi = 0;
      for (int32_t x = 96; x < 224; ++x) {
        const int32_t b = Brightness(s.Row(y)[x]);
        lo = std::min(lo, b);
        hi = std::max(hi, b);
      }
      // The spread is measured within one row, so a picture may still shade from top to bottom. A
      // row from 10 to 30 passes, one from 10 to 31 fails.
      EXPECT_LE(hi - lo, 20) << "picture " << n << " row " << y;
    }
  }
}

TEST(PicturePackGenerator, DrawsTheSameBytesEveryRunAndMatchesTheCommittedList) {
  const auto dir = std::filesystem::path(TIDEPOP_BINARY_DIR) / "test-home" / "picture-pack-again";
  // Files left by an earlier run could otherwise pass for this run's output.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The quotes keep paths with spaces in one piece in the shell.
  const std::string command = std::string("\"") + TIDEPOP_BINARY_DIR + "/tidepop_pictures\" \"" + dir.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::filesystem::path built(TIDEPOP_BINARY_DIR);
  for (const char* name : {"entry.dat", "Pict.dat", "tidepop.png", "pictures.md"}) {
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the files' bytes.
    EXPECT_TRUE(ReadFile(dir / name) == ReadFile(built / name)) << name;
  }
  EXPECT_TRUE(ReadFile(std::filesystem::path(TIDEPOP_SOURCE_DIR) / "docs/pictures.md") == ReadFile(dir / "pictures.md"))
      << "docs/pictures.md is out of date: copy it from the build's pictures.md";
  std::filesystem::remove_all(dir);
}

}  // namespace
