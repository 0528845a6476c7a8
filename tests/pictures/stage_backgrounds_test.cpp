// The pictures the puzzle maps name: every background is a full-screen opaque
// picture, every overlay a full-screen keyed one, and the middle of each
// background, where the bubbles hang, is calm enough for them to read on it.
#include <gtest/gtest.h>

#include <algorithm>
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

namespace fs = std::filesystem;

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Picture numbers named by one keyword ("background" or "overlay") in the map sources.
std::set<int32_t> Named(const std::string& keyword) {
  std::set<int32_t> out;
  for (const auto& entry : fs::directory_iterator(fs::path(TIDEPOP_SOURCE_DIR) / "data/maps/MAP")) {
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string word;
      int32_t n = -1;
      if (words >> word && word == keyword && words >> n) out.insert(n);
    }
  }
  return out;
}

class StageBackgrounds : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    index_ = ReadFile(fs::path(TIDEPOP_BINARY_DIR) / "entry.dat");
    data_ = ReadFile(fs::path(TIDEPOP_BINARY_DIR) / "Pict.dat");
    rows_ = gfx::ParseIndex(index_.data(), index_.size(), 4000);
  }
  static plat::Surface Decoded(int32_t n) {
    gfx::BlockSpan span;
    plat::Surface out;
    if (gfx::PictureBlock(rows_, n, data_.size(), ArchiveReadBufferSize, span)) {
      gfx::DecodeBitmap(data_.data() + span.offset, span.size, rows_[n].width, rows_[n].height, out);
    }
    return out;
  }
  static inline std::vector<uint8_t> index_, data_;
  static inline std::vector<gfx::IndexRow> rows_;
};

TEST_F(StageBackgrounds, BackgroundsAreOpaqueAndOverlaysKeyedAtFullScreen) {
  ASSERT_EQ(rows_.size(), 2430u);
  const std::set<int32_t> backgrounds = Named("background"), overlays = Named("overlay");
  ASSERT_FALSE(backgrounds.empty());
  for (int32_t n : backgrounds) {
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

TEST_F(StageBackgrounds, TheFieldAreaIsCalm) {
  for (int32_t n : Named("background")) {
    const plat::Surface s = Decoded(n);
    ASSERT_EQ(s.width, 320) << n;
    // Over the rows where bubbles hang, between the walls of the narrow field
    // (which lies inside the wide one), no pixel may stand out far from its row.
    for (int32_t y = 24; y < 180; y += 4) {
      int32_t lo = 63, hi = 0;
      for (int32_t x = 96; x < 224; ++x) {
        const int32_t b = Brightness(s.Row(y)[x]);
        lo = std::min(lo, b);
        hi = std::max(hi, b);
      }
      EXPECT_LE(hi - lo, 20) << "picture " << n << " row " << y;
    }
  }
}

}  // namespace
