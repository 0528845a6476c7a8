// Full-screen landscapes: the encounter backgrounds (ground line at y 224, where
// the figures stand) and the result screens.
#include "tools/pictures/art.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

struct Scenery {
  uint32_t skyTop, skyBottom;  // sky gradient
  uint32_t far, near;          // two hill ranges
  uint32_t ground, groundEdge;
  uint32_t orb;   // sun or moon (0: none)
  int32_t hills;  // roughness of the ranges
};

// One per encounter background 236..246, then the result screens 738, 757, 759.
constexpr Scenery Scenes[] = {
    {0x4088E0, 0xC0E8FF, 0x6A9AC8, 0x3C8A40, 0x5CA838, 0x8AD050, 0xFFF4B0, 2},  // 236 meadow
    {0x3070D0, 0xA8D8F8, 0x7CA8C8, 0x2A6A30, 0x3A7A28, 0x60A040, 0xFFFFFF, 4},  // 237 forest hills
    {0x203880, 0xE08050, 0x804060, 0x502040, 0x603828, 0x906040, 0xFFC060, 3},  // 238 dusk
    {0x58A8F0, 0xF0F0FF, 0xB8C8E0, 0xE0E8F0, 0xF0F4FF, 0xFFFFFF, 0xFFFFE0, 3},  // 239 snow
    {0xE8A040, 0xF8E0A0, 0xD09050, 0xB87838, 0xD8B068, 0xF0D090, 0xFFFFF0, 1},  // 240 desert
    {0x2890E8, 0xB0E8FF, 0x70B0D0, 0xE8D8A0, 0xF0E0A8, 0xFFF4C8, 0xFFFFC0, 1},  // 241 beach
    {0x081030, 0x283870, 0x203050, 0x182038, 0x283048, 0x405078, 0xF0F0FF, 2},  // 242 night
    {0x381810, 0x803020, 0x502018, 0x301008, 0x402010, 0x804020, 0xFF6020, 4},  // 243 volcano
    {0x50A0E0, 0xD0F0FF, 0x88B0D8, 0x488850, 0x789040, 0xA0B858, 0, 3},         // 244 plateau
    {0x101018, 0x303848, 0x282C38, 0x1C2028, 0x383C48, 0x585C70, 0, 2},         // 245 cave
    {0x506890, 0xB0B8C8, 0x607088, 0x404858, 0x505868, 0x788090, 0xFFFFFF, 1},  // 246 grey sea, the battle ship
    {0x102060, 0xF0B070, 0x704870, 0x383050, 0x483860, 0x706090, 0xFFD080, 2},  // 738 ending
    {0x3080E0, 0xC8ECFF, 0x78A8D0, 0x3C8A40, 0x5CA838, 0x8AD050, 0xFFF4B0, 1},  // 757 result
    {0x60A0F0, 0xE8F8FF, 0x90B8E0, 0x4A9A50, 0x6AB848, 0x98E060, 0xFFF8C0, 2},  // 759 course complete
};

double Range(int32_t x, int32_t roughness, double phase) {
  double y = 0;
  for (int32_t i = 1; i <= 3; ++i) y += (14.0 / i) * Sine(360.0 * (i * roughness) * x / 320 + phase * i);
  return y;
}

}  // namespace

Canvas DrawScenery(int32_t index) {
  const Scenery& s = Scenes[static_cast<size_t>(index) % std::size(Scenes)];
  Canvas c(320, 240, 0);
  VerticalGradient(c, 0, 0, 320, 224, s.skyTop, s.skyBottom);
  if (s.orb != 0) {
    Disc(c, 250 - index * 13 % 180, 44 + index * 7 % 30, 16, Mix(s.orb, s.skyBottom, 60));
    Disc(c, 250 - index * 13 % 180, 44 + index * 7 % 30, 13, s.orb);
  }
  for (int32_t x = 0; x < 320; ++x) {
    const auto farTop = static_cast<int32_t>(150 + Range(x, s.hills, 30.0 * index));
    const auto nearTop = static_cast<int32_t>(190 + Range(x + 70, s.hills + 1, 50.0 * index) / 2);
    for (int32_t y = farTop; y < 224; ++y) c.Set(x, y, Mix(s.far, s.skyBottom, 60));
    for (int32_t y = nearTop; y < 224; ++y) c.Set(x, y, Mix(s.near, 0x000000, (y - nearTop) * 3));
  }
  // The ground the figures stand on, from y 224 down.
  FillRect(c, 0, 224, 320, 16, s.ground);
  FillRect(c, 0, 224, 320, 2, s.groundEdge);
  for (int32_t x = 3; x < 320; x += 11) c.Set(x, 229 + x % 7, Mix(s.ground, 0x000000, 60));
  return c;
}

}  // namespace pictures
