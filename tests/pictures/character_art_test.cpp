// The characters and the field pieces in the built picture pack: every pose the
// playfield can show is drawn art, the figures differ from one another, each
// figure's moods differ, and the bubble colours stay apart without their hue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "graphics/archive_index.h"
#include "graphics/bitmap_decode.h"
#include "graphics/pictures.h"
#include "tests/pictures/built_pack.h"

namespace {

constexpr uint16_t Key = 0xF81F;  // magenta on a 5-6-5 surface

using builtpack::Built;

int32_t Opaque(const plat::Surface& s) {
  int32_t count = 0;
  for (uint16_t p : s.pixels) count += p != Key;
  return count;
}

// Share of the pixels covered by either picture that differ between the two.
int32_t DifferencePercent(const plat::Surface& a, const plat::Surface& b) {
  if (a.width != b.width || a.height != b.height) return 100;
  int32_t either = 0, differ = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    if (a.pixels[i] == Key && b.pixels[i] == Key) continue;
    ++either;
    differ += a.pixels[i] != b.pixels[i];
  }
  return either == 0 ? 0 : differ * 100 / either;
}

// Every picture a character can show, by its table ranges (holes are 1x1).
struct Range {
  int32_t first, last;
};
constexpr Range CharacterPictures[] = {
    {1017, 1055},
    {1056, 1094},
    {1095, 1129},
    {1130, 1176},
    {1177, 1213},
    {1214, 1244},
    {1245, 1285},
    {1286, 1327},
    {1328, 1357},
    {1358, 1461},
    {1462, 1505},
    {1506, 1557},
    {1558, 1590},
    {1591, 1612},
    {1613, 1652},
    {1726, 1740},
    {2117, 2124},
    {760, 791},
    {1665, 1725},
    {989, 1016},
    // their figures, props and the battle ship in the encounter scenes
    {1741, 2113},
    {2115, 2115},
};

TEST(CharacterArt, EveryShownPictureIsDrawnOverTheKeyAndIsNoStandIn) {
  for (const Range& r : CharacterPictures) {
    for (int32_t n = r.first; n <= r.last; ++n) {
      const plat::Surface& s = Built(n);
      ASSERT_GT(s.width, 0) << n;
      if (s.width == 1) continue;  // a hole nothing draws
      const int32_t ink = Opaque(s);
      EXPECT_GE(ink, 16) << n << " is nearly empty";
      EXPECT_LT(ink, s.width * s.height) << n << " hides what is behind it";
      // A stand-in card is framed all round; drawn art leaves its corners see-through.
      int32_t keyedCorners = 0;
      for (auto [x, y] : {std::pair{0, 0}, {s.width - 1, 0}, {0, s.height - 1}, {s.width - 1, s.height - 1}}) {
        keyedCorners += s.Row(y)[x] == Key;
      }
      int32_t topInk = 0;
      for (int32_t x = 0; x < s.width; ++x) topInk += s.Row(0)[x] != Key;
      EXPECT_FALSE(keyedCorners == 4 && topInk >= s.width - 2) << n << " is still a card";
    }
  }
}

TEST(CharacterArt, TheFiguresDifferFromOneAnother) {
  // The normal pose of every character drawn as a single figure.
  const int32_t normal[] = {1017, 1056, 1095, 1130, 1177, 1214, 1245, 1558, 1328, 1358, 1462, 1506, 1286, 1591, 1665};
  for (size_t a = 0; a < std::size(normal); ++a) {
    for (size_t b = a + 1; b < std::size(normal); ++b) {
      EXPECT_GE(DifferencePercent(Built(normal[a]), Built(normal[b])), 30) << normal[a] << " vs " << normal[b];
    }
  }
}

TEST(CharacterArt, EachFiguresMoodsReadApart) {
  // normal, danger, hit, lost, won; -1 where the character has no picture of its own for the mood.
  const int32_t moods[][5] = {
      {1017, 1026, 1038, 1054, 1040}, {1056, 1065, 1077, 1093, 1079}, {1095, 1110, 1122, 1129, 1124},
      {1130, 1144, 1163, 1176, 1168}, {1177, 1188, 1198, 1208, 1200}, {1214, 1223, 1231, 1244, 1237},
      {1245, 1260, 1270, 1284, 1272}, {1558, 1568, 1580, 1579, 1583}, {1328, 1338, 1357, 1355, 1350},
      {1358, 1388, 1416, 1461, 1437}, {1462, 1474, 1488, 1505, 1491}, {1506, 1522, 1543, 1557, 1531},
      {1286, 1295, 1304, 1318, 1311}, {1591, 1603, 1611, -1, 1598},   {1665, 1673, 1689, -1, 1695},
  };
  for (const auto& m : moods) {
    for (int32_t a = 0; a < 5; ++a) {
      for (int32_t b = a + 1; b < 5; ++b) {
        if (m[a] < 0 || m[b] < 0) continue;
        EXPECT_GE(DifferencePercent(Built(m[a]), Built(m[b])), 8) << m[a] << " vs " << m[b];
      }
    }
  }
}

// Brightness pattern of a bubble: which opaque pixels are lighter than the
// bubble's own average. Hue plays no part, as for a colour-blind player.
std::vector<bool> LightPattern(const plat::Surface& s) {
  std::vector<int32_t> luma(s.pixels.size(), -1);
  int64_t sum = 0, count = 0;
  for (size_t i = 0; i < s.pixels.size(); ++i) {
    const uint16_t p = s.pixels[i];
    if (p == Key) continue;
    const int32_t r = (p >> 11) * 255 / 31, g = ((p >> 5) & 63) * 255 / 63, b = (p & 31) * 255 / 31;
    luma[i] = (r * 299 + g * 587 + b * 114) / 1000;
    sum += luma[i];
    ++count;
  }
  std::vector<bool> light(s.pixels.size(), false);
  for (size_t i = 0; i < luma.size(); ++i) light[i] = count > 0 && luma[i] * count > sum;
  return light;
}

TEST(FieldArt, BubbleColoursDifferInShapeNotOnlyInHue) {
  for (auto [base, per] : {std::pair{280, 21}, {479, 27}}) {
    for (int32_t offset : {0, 1}) {
      std::vector<std::vector<bool>> patterns;
      for (int32_t k = 0; k < 8; ++k) patterns.push_back(LightPattern(Built(base + per * k + offset)));
      for (int32_t a = 0; a < 8; ++a) {
        for (int32_t b = a + 1; b < 8; ++b) {
          int32_t differ = 0;
          for (size_t i = 0; i < patterns[a].size(); ++i) differ += patterns[a][i] != patterns[b][i];
          EXPECT_GE(differ, 10) << "colours " << a + 1 << " and " << b + 1 << " at " << base + offset;
        }
      }
    }
  }
}

}  // namespace
