// A preview sheet that puts the figures where the playfield draws them: every
// character's normal pose beside a launcher, and the composite figures built
// from their pieces, so that pieces that must meet can be seen meeting.
#include "tools/pictures/art.h"
#include "tools/pictures/art_characters.h"

namespace pictures {
namespace {

void Centred(Canvas& sheet, int32_t n, int32_t x, int32_t y) {
  const Canvas p = DrawPictureArt(n);
  for (int32_t yy = 0; yy < p.height; ++yy) {
    for (int32_t xx = 0; xx < p.width; ++xx) {
      const uint32_t v = p.Get(xx, yy);
      if (v != KeyColour) sheet.Set(x - p.width / 2 + xx, y - p.height / 2 + yy, v);
    }
  }
}

// A pose picture where the side drawing puts it: feet on the ground line.
void Pose(Canvas& sheet, int32_t n, int32_t lx, int32_t ly, int32_t xoff, int32_t yoff) {
  const Canvas p = DrawPictureArt(n);
  Centred(sheet, n, lx + xoff - 40, ly + yoff - p.height / 2 + 32);
}

// The battle ship in a normal frame k (0..7), bobbing at height y.
void Ship(Canvas& sheet, int32_t x, int32_t y, int32_t state, int32_t k) {
  static constexpr int32_t K1[8] = {0, 1, 2, 3, 4, 3, 2, 1}, K2[8] = {-32, -40, -40, -40, -40, -40, -40, -40},
                           K3[8] = {0, -16, -16, -16, -16, -16, -16, -16};
  Centred(sheet, 1613, x, y);
  if (state == 0) {
    Centred(sheet, 1616 + K1[k], x + K2[k], y + K3[k]);
    Centred(sheet, 1621 + K1[k], x - K2[k], y + K3[k]);
  } else if (state == 1) {
    Centred(sheet, 1627 + k % 2, x - 40, y + 8);
    Centred(sheet, 1631 + k % 2, x + 40, y + 8);
  } else if (state == 3) {
    Centred(sheet, 1641, x - 40, y - 32);
    Centred(sheet, 1643, x + 40, y - 32);
  } else {
    Centred(sheet, 1627, x - 40, y + 8);
    Centred(sheet, 1631, x + 40, y + 8);
    Centred(sheet, 1726 + k, x, y - 16);
    Centred(sheet, 1740 - k, x, y + 16);
  }
  if (state != 4) {
    Centred(sheet, 1644 + k % 3, x - 16, y + 40);
    Centred(sheet, 1647 + k % 3, x + 24, y + 40);
  }
}

}  // namespace

Canvas DrawCharacterStage() {
  Canvas sheet(1280, 480, 0x305070);
  for (int32_t row = 0; row < 2; ++row) FillRect(sheet, 0, 224 + 240 * row, 1280, 16, 0x504030);
  static constexpr int32_t normal[14] = {1017, 1056, 1095, 1130, 1177, 1214, 1245,
                                         1558, 1328, 1358, 1462, 1506, 1286, 1591};
  for (int32_t k = 0; k < 14; ++k) {
    const int32_t lx = 40 + 80 * k + 40;
    Pose(sheet, normal[k], lx, 192, 0, 0);
    if (k == 11) Centred(sheet, 1536, lx - 40, 192 - 8 - 12);
  }
  // Second row: the ship in its states, the sea king casting, the imp pleased, the mascot.
  for (int32_t s = 0; s < 4; ++s) Ship(sheet, 48 + 128 * s, 192 + 240 - 20, s == 2 ? 3 : (s == 3 ? 4 : s), 2);
  Centred(sheet, 760, 560 + 8, 432 + 8);
  Centred(sheet, 771, 560, 432);
  Pose(sheet, 1683, 680, 432, -4, 0);
  Centred(sheet, 1686, 680 - 8, 432 + 32 - 32);
  Pose(sheet, 1516, 800, 432, 0, 0);
  Centred(sheet, 1519, 760, 432 + 32 - 16 - 80);
  Centred(sheet, 1715, 860, 432 + 16);
  Centred(sheet, 1706, 920, 432 - 10);
  Centred(sheet, 1707, 920, 432 - 10);
  Centred(sheet, 989, 1000 + 16, 432 + 20);
  Centred(sheet, 1010, 1040 + 16, 432 + 20);
  return sheet;
}

}  // namespace pictures
