// The attract cartoon's figures stand on one ground: the walker (centred at
// y 192) and the hopper at rest (centred at y 176) put their feet on the same
// line, and that line is the top of the sandbar drawn under them at y 208.
#include <gtest/gtest.h>

#include "tests/pictures/built_pack.h"

namespace {

using builtpack::Built;

constexpr uint16_t Key = 0xF81F;

// The lowest row with ink, or -1.
int LowestInk(const plat::Surface& s) {
  for (int y = s.height - 1; y >= 0; --y) {
    for (int x = 0; x < s.width; ++x) {
      if (s.Row(y)[x] != Key) return y;
    }
  }
  return -1;
}

// Where a picture centred at y puts its feet on the screen.
int FeetWhenCentredAt(int32_t n, int y) {
  const plat::Surface& s = Built(n);
  return y - s.height / 2 + LowestInk(s);
}

TEST(CartoonGround, FiguresStandOnTheSandbarsOneLine) {
  const plat::Surface& ground = Built(2375);
  ASSERT_EQ(ground.width, 320);
  // The ground line: the first row where the sand covers every column.
  int line = -1;
  for (int y = 0; y < ground.height && line < 0; ++y) {
    bool full = true;
    for (int x = 0; x < ground.width; ++x) full = full && ground.Row(y)[x] != Key;
    if (full) line = 208 + y;
  }
  ASSERT_GE(line, 208);
  for (int32_t n : {2364, 2366, 2368, 2370, 2372, 2373, 2374, 2377, 2380, 2382, 2385}) {
    EXPECT_NEAR(FeetWhenCentredAt(n, 192), line, 2) << "walker picture " << n;
  }
  for (int32_t n : {2356, 2359, 2362}) {  // at rest, landing, facing right
    EXPECT_NEAR(FeetWhenCentredAt(n, 176), line, 2) << "hopper picture " << n;
  }
}

}  // namespace
