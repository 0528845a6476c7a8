/*
 * Checks the pixel work of the 16-bit surface: copying under clipping and a colour key, filling,
 * and conversion between packed colours and 565 pixels. The drawing tests use surfaces a few
 * pixels wide, turn the result into text with Picture and compare it with a literal, so a failure
 * prints the whole picture and stray writes show as well as missing ones. The tests share no
 * surfaces, so their order does not matter.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using plat::Rect;
using plat::Surface;

// Surfaces written as rows of digits separated by '/', one digit per pixel.
std::string Picture(const Surface& s) {
  std::string out;
  for (int32_t y = 0; y < s.height; ++y) {
    if (y) out += '/';
    // Only values 0 to 9 come out as digits, so the tests keep their pixels in that range.
    for (int32_t x = 0; x < s.width; ++x) out += static_cast<char>('0' + s.Row(y)[x]);
  }
  return out;
}

Surface Filled(int32_t w, int32_t h, uint16_t value) {
  Surface s(w, h);
  std::fill(s.pixels.begin(), s.pixels.end(), value);
  return s;
}

struct BlitCase {
  const char* what;
  int32_t x, y;  // destination position
  Rect source;
  bool useKey, keyEnabled;
  // Right and bottom are exclusive: {1, 1, 3, 3} lets through columns 1 and 2 of rows 1 and 2, so
  // only 5 and 6 land, on row 1.
  Rect clip;  // empty: the whole destination
  const char* expected;
};

TEST(PlatSurface, BlitCopiesTheVisiblePartSkippingKeyedPixels) {
  // Source 3x2 "123/456" keyed on 5, onto a 4x3 destination of 9s.
  const BlitCase cases[] = {
      BlitCase{"whole, plain", 0, 0, {0, 0, 3, 2}, false, true, {}, "1239/4569/9999"},
      BlitCase{"negative x", -1, 0, {0, 0, 3, 2}, false, false, {}, "2399/5699/9999"},
      BlitCase{"negative y", 0, -1, {0, 0, 3, 2}, false, false, {}, "4569/9999/9999"},
      BlitCase{"past right and bottom", 2, 1, {0, 0, 3, 2}, false, false, {}, "9999/9912/9945"},
      BlitCase{"keyed pixel shows what was under it", 0, 0, {0, 0, 3, 2}, true, true, {}, "1239/4969/9999"},
      BlitCase{"key asked but not enabled", 0, 0, {0, 0, 3, 2}, true, false, {}, "1239/4569/9999"},
      BlitCase{"key enabled but not asked", 0, 0, {0, 0, 3, 2}, false, true, {}, "1239/4569/9999"},
      BlitCase{"source left of the surface", 0, 0, {-1, 0, 2, 2}, false, false, {}, "9129/9459/9999"},
      BlitCase{"source past its surface", 0, 0, {2, 0, 5, 2}, false, false, {}, "3999/6999/9999"},
      BlitCase{"clip rectangle", 0, 0, {0, 0, 3, 2}, false, false, {1, 1, 3, 3}, "9999/9569/9999"},
      BlitCase{"clip larger than the surface", -1, 1, {0, 0, 3, 2}, false, false, {-5, -5, 50, 50}, "9999/2399/5699"},
      BlitCase{"wholly off the left", -3, 0, {0, 0, 3, 2}, false, false, {}, "9999/9999/9999"},
      BlitCase{"wholly below", 0, 3, {0, 0, 3, 2}, false, false, {}, "9999/9999/9999"},
      BlitCase{"empty source rectangle", 0, 0, {2, 1, 2, 1}, false, false, {}, "9999/9999/9999"}};
  for (const BlitCase& c : cases) {
    Surface src(3, 2);
    src.pixels = {1, 2, 3, 4, 5, 6};
    src.keyEnabled = c.keyEnabled;
    // Set in every case, so the two flags alone decide: row 1 is 4969 with both, 4569 with either
    // one missing.
    src.keyValue = 5;
    Surface dst = Filled(4, 3, 9);
    if (c.clip.Width() > 0) dst.clip = c.clip;
    // Both rectangles have the same size before clipping. With source {-1, 0, 2, 2}, column -1 has
    // no pixel, so destination column 0 keeps its 9 and row 0 reads 9129.
    plat::Blit(dst, {c.x, c.y, c.x + c.source.Width(), c.y + c.source.Height()}, src, c.source, c.useKey);
    EXPECT_EQ(Picture(dst), c.expected) << c.what;
  }
}

TEST(PlatSurface, FillRectClipsToTheSurfaceAndIgnoresEmptyOrInvertedRectangles) {
  Surface s = Filled(4, 2, 0);
  plat::FillRect(s, {-2, -2, 2, 1}, 7);
  EXPECT_EQ(Picture(s), "7700/0000");
  // The first is inverted (left 3, right 1); the others lie right of, left of and below the
  // surface. The 7s must survive too.
  for (const Rect r : {Rect{3, 0, 1, 2}, Rect{10, 0, 20, 2}, Rect{-9, 0, -1, 2}, Rect{0, 5, 4, 9}}) {
    plat::FillRect(s, r, 3);
    EXPECT_EQ(Picture(s), "7700/0000");
  }
}

TEST(PlatSurface, ColorTo565TakesTheHighBitsOfEachGdiChannel) {
  struct Case {
    uint32_t gdi;
    uint16_t pixel;
  };
  // Red is the low byte. 0x808080 gives 16, 32 and 16, packed as 0x8410; 0x070307 is below one
  // step in each channel; the top byte of 0xFF00000F is ignored.
  for (const Case c :
       {Case{0x000000, 0x0000}, Case{0xFFFFFF, 0xFFFF}, Case{0x0000FF, 0xF800}, Case{0x00FF00, 0x07E0},
        Case{0xFF0000, 0x001F}, Case{0x808080, 0x8410}, Case{0x070307, 0x0000}, Case{0xFF00000F, 0x0800}}) {
    EXPECT_EQ(plat::ColorTo565(c.gdi), c.pixel) << std::hex << c.gdi;
  }
}

TEST(PlatSurface, Expand565WidensToTheFullEightBitRange) {
  uint8_t r = 0, g = 0, b = 0;
  plat::Expand565(0xFFFF, r, g, b);
  // Each channel is at most 255, so this sum needs all three at full.
  EXPECT_EQ(r + g + b, 3 * 255);
  plat::Expand565(0xF800, r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 0);
  // 128 does not survive the round trip: 16 of 31 widens to 132, 32 of 63 to 130.
  plat::Expand565(plat::ColorTo565(0x808080), r, g, b);
  EXPECT_EQ(r, 132);
  EXPECT_EQ(g, 130);
  EXPECT_EQ(b, 132);
}

}  // namespace
