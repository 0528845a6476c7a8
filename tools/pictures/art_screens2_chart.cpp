// The puzzle route map (924, 872x492): a cut through the sea from the sunny
// shallows at the bottom, where the route starts, to the abyss at the top,
// where it ends. Each level of the route lies in the water its stages show,
// and faint dotted trails join every node to the two it leads to.
#include "tools/pictures/art_screens2.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

constexpr int32_t W = 872, H = 492;
// Water colour at the height of the start (y 424) and of levels 1..6 (56 px apart).
constexpr uint32_t Depths[7] = {0x70D0E8, 0x50B8E8, 0x3898A8, 0x2878A8, 0x1C4C80, 0x10244C, 0x081430};

uint32_t WaterAt(int32_t y) {
  // Level k sits at y = 424 - 56 k; above level 6 and below the start the colour holds.
  const int32_t from = 424 - y;
  if (from <= 0) return Depths[0];
  if (from >= 56 * 6) return Mix(Depths[6], 0x000000, (from - 336) * 2);
  return Mix(Depths[from / 56], Depths[from / 56 + 1], from % 56 * 256 / 56);
}

int32_t NodeX(int32_t level, int32_t j) { return 376 - 56 * level + 112 * j; }
int32_t NodeY(int32_t level) { return 424 - 56 * level; }

void Dots(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t colour) {
  for (int32_t k = 1; k < 8; ++k) {
    const int32_t x = x0 + (x1 - x0) * k / 8, y = y0 + (y1 - y0) * k / 8;
    Disc(c, x, y, 1, colour);
  }
}

}  // namespace

Canvas DrawSeaChart() {
  Canvas c(W, H, 0);
  for (int32_t y = 0; y < H; ++y) {
    const uint32_t water = WaterAt(y);
    for (int32_t x = 0; x < W; ++x) c.Set(x, y, water);
  }
  // Light reaching down through the upper levels of the shallows.
  for (int32_t y = 240; y < H; ++y) {
    for (int32_t x = 0; x < W; ++x) {
      const int32_t p = (x + y / 3) % 96, band = p < 48 ? p : 96 - p;
      if (band > 40) c.Set(x, y, Mix(c.Get(x, y), 0xFFFFFF, (band - 40) * (y - 240) / 64));
    }
  }
  // Reef slopes on both sides, parallel to the outermost trails, so the route
  // climbs out of a sandy valley into the open deep.
  Scatter s{924};
  static constexpr uint32_t growth[7] = {0x48A858, 0xF07878, 0x5C9830, 0xA0A8B8, 0xC080F0, 0x40F0D0, 0x40F0D0};
  for (int32_t y = 0; y < H; ++y) {
    const int32_t wobble = static_cast<int32_t>(6 * Sine(y * 3.7) + 3 * Sine(y * 9.1));
    const int32_t left = y - 96 + wobble, right = 844 - y - wobble;
    const int32_t level = (424 - y) / 56 < 0 ? 0 : ((424 - y) / 56 > 6 ? 6 : (424 - y) / 56);
    const uint32_t rock = Mix(0xB8A070, 0x302838, (H - y) * 256 / H);
    for (int32_t x = 0; x < W; ++x) {
      const int32_t inside = x < left ? left - x : (x >= right ? x - right + 1 : 0);
      if (inside == 0) continue;
      // Strata: slanted layers of lighter and darker stone.
      const int32_t layer = (y + (x < left ? x : W - x) / 3) % 24;
      const int32_t shade = (inside > 4 ? 40 + inside / 5 : 0) + (layer < 3 ? -30 : (layer > 20 ? 30 : 0));
      c.Set(x, y, shade < 0 ? Mix(rock, 0xFFFFFF, -shade) : Mix(rock, 0x000000, shade));
    }
    // Growth along the slope edges, of the kind that lives at this depth.
    if (y % 7 == 0 && left > 0) {
      for (int32_t d = 0; d < 6 + s.Next(8); ++d)
        c.Set(left + (d / 4) % 2, y - d, Mix(growth[level], 0x000000, d * 10));
    }
    if (y % 9 == 4 && right < W) {
      for (int32_t d = 0; d < 6 + s.Next(8); ++d)
        c.Set(right - 1 - (d / 4) % 2, y - d, Mix(growth[level], 0x000000, d * 10));
    }
  }
  // Sand in the valley floor around the start.
  for (int32_t x = 0; x < W; ++x) {
    const int32_t top = 452 + static_cast<int32_t>(5 * Sine(x * 2.1) + 3 * Sine(x * 5.3));
    for (int32_t y = top; y < H; ++y) c.Set(x, y, Mix(0xE8D8A0, 0xA89060, (y - top) * 6));
  }
  // Rising bubbles scattered over the open water.
  for (int32_t k = 0; k < 90; ++k) {
    const int32_t x = s.Next(W), y = s.Next(H - 40);
    if (x < y - 90 || x > 838 - y) continue;  // not inside the reef
    RingAt(c, x + 0.5, y + 0.5, 1 + s.Next(3), 1, Mix(WaterAt(y), 0xFFFFFF, 120));
  }
  // Trails between the nodes: level k node j leads to level k+1 nodes j and j+1.
  for (int32_t level = 0; level < 6; ++level) {
    for (int32_t j = 0; j <= level; ++j) {
      const uint32_t trail = Mix(WaterAt(NodeY(level)), 0xFFFFFF, 110);
      Dots(c, NodeX(level, j), NodeY(level) - 16, NodeX(level + 1, j), NodeY(level + 1) - 16, trail);
      Dots(c, NodeX(level, j), NodeY(level) - 16, NodeX(level + 1, j + 1), NodeY(level + 1) - 16, trail);
    }
  }
  return c;
}

}  // namespace pictures
