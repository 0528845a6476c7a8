// The VS CPU world map: one island seen from above, a road winding from the
// meadows in the south-east round through the lands of the eleven opponents
// to the grey northern coast where the battle ship waits. Each stretch of the
// road runs through a land of its own, with a camp where each meeting happens.
#include <cmath>
#include <iterator>

#include "tools/pictures/art.h"
#include "tools/pictures/art_characters.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

enum class Land : uint8_t { Meadow, Forest, Marsh, Desert, Volcano, Snow, Beach, Rocks, Plateau, Canyon, Coast };

struct Region {
  int32_t x, y;  // centre
  Land land;
  uint32_t ground, detail;
};

// In the order the road visits them, one per stage 1..11.
constexpr Region Regions[] = {
    {350, 420, Land::Meadow, 0x70B848, 0xF8E060},  {470, 405, Land::Forest, 0x3E8A38, 0x286428},
    {570, 370, Land::Marsh, 0x4A6858, 0x2A3C48},   {650, 300, Land::Desert, 0xE0C078, 0xC89848},
    {700, 215, Land::Volcano, 0x885040, 0x502820}, {600, 150, Land::Snow, 0xF0F4FA, 0xB8C8D8},
    {470, 150, Land::Beach, 0xF0DCA0, 0xD8B870},   {330, 235, Land::Rocks, 0x8C8C90, 0x5C5C64},
    {215, 215, Land::Plateau, 0x98A850, 0x6C7A38}, {215, 130, Land::Canyon, 0xD08050, 0x904828},
    {380, 80, Land::Coast, 0x7888A0, 0x505870},
};

// The road: walk starts and ends, with the camps between them.
constexpr int16_t Road[][2] = {
    {296, 404}, {304, 400}, {352, 400}, {380, 396}, {408, 392}, {448, 392}, {480, 384}, {512, 376},
    {544, 376}, {568, 356}, {592, 336}, {608, 320}, {632, 296}, {656, 272}, {640, 224}, {624, 176},
    {592, 176}, {560, 176}, {504, 176}, {468, 176}, {432, 176}, {360, 224}, {328, 224}, {296, 224},
    {248, 232}, {228, 208}, {208, 184}, {176, 160}, {224, 148}, {272, 136}, {360, 96},
};
// The camps where the player meets each opponent (stage sites 1..11).
constexpr int16_t Camps[][2] = {{380, 396}, {480, 384}, {568, 356}, {632, 296}, {640, 224}, {592, 176},
                                {468, 176}, {328, 224}, {228, 208}, {224, 148}, {360, 96}};

constexpr uint32_t Sea = 0x2868B8, Shallows = 0x4C90D0, SandEdge = 0xE8D8A0;

// How far inland a point is: the island's outline wobbles around an ellipse.
double Inland(double x, double y) {
  const double nx = (x - 440) / 390, ny = (y - 265) / 240;
  const double a = std::atan2(ny, nx) * 57.29578;
  const double wobble = 0.07 * Sine(3 * a + 20) + 0.05 * Sine(7 * a + 75) + 0.03 * Sine(13 * a);
  return 1.0 + wobble - std::sqrt(nx * nx + ny * ny);
}

const Region& NearestRegion(double x, double y) {
  const Region* best = &Regions[0];
  double bestD = 1e18;
  for (const Region& r : Regions) {
    // Borders wave a little so that the lands do not meet in straight lines.
    const double dx = x - r.x + 9 * Sine(y * 2.1), dy = y - r.y + 9 * Sine(x * 1.7);
    const double d = dx * dx + dy * dy;
    if (d < bestD) {
      bestD = d;
      best = &r;
    }
  }
  return *best;
}

void Pine(Canvas& c, int32_t x, int32_t y, uint32_t colour) {
  const double xs[3] = {x - 4.0, x + 4.0, static_cast<double>(x)}, ys[3] = {y + 3.0, y + 3.0, y - 6.0};
  Polygon(c, xs, ys, 3, colour);
  c.Set(x, y + 4, 0x604020);
}

// A round lump seen from above and lit from the top left (a boulder, a tree's
// crown): its shadow thrown on the ground to the lower right, a lit face, a
// darker side and a rim a little darker than the lump itself, so that it
// reads as rock or leaves and not as a hole in the ground.
void Lump(Canvas& c, int32_t x, int32_t y, int32_t rx, int32_t ry, uint32_t stone, uint32_t ground) {
  const uint32_t shadow = Mix(ground, 0x000000, 90), rim = Mix(stone, 0x000000, 110);
  const uint32_t side = Mix(stone, 0x000000, 55), lit = Mix(stone, 0xFFFFFF, 80), glint = Mix(stone, 0xFFFFFF, 160);
  auto inside = [rx, ry](int32_t dx, int32_t dy) {
    const double nx = dx / (rx + 0.5), ny = dy / (ry + 0.5);
    return nx * nx + ny * ny <= 1.0;
  };
  for (int32_t dy = -ry; dy <= ry + 1; ++dy) {
    for (int32_t dx = -rx; dx <= rx + 2; ++dx) {
      if (inside(dx - 2, dy - 1)) c.Set(x + dx, y + dy, shadow);  // thrown down and right
    }
  }
  for (int32_t dy = -ry; dy <= ry; ++dy) {
    for (int32_t dx = -rx; dx <= rx; ++dx) {
      if (!inside(dx, dy)) continue;
      uint32_t p = dx + dy < 0 ? lit : (dx + dy > (rx + ry) / 2 ? side : stone);
      if (!inside(dx + 1, dy) || !inside(dx, dy + 1)) p = rim;
      c.Set(x + dx, y + dy, p);
    }
  }
  c.Set(x - rx / 2, y - ry / 2 - (ry > 1 ? 1 : 0), glint);
}

// A tree seen from above: its crown.
void Tree(Canvas& c, int32_t x, int32_t y, uint32_t colour, uint32_t ground) { Lump(c, x, y, 3, 3, colour, ground); }

void Decorate(Canvas& c, const Region& r, int32_t x, int32_t y, Scatter& s) {
  switch (r.land) {
    case Land::Meadow:
      if (s.Next(3) == 0)
        Tree(c, x, y, 0x48A038, r.ground);
      else
        c.Set(x, y, r.detail);
      break;
    case Land::Forest:
      Tree(c, x, y, s.Next(2) == 0 ? 0x2C7030 : 0x3A8A34, r.ground);
      break;
    case Land::Marsh:
      if (s.Next(2) == 0)
        Ellipse(c, x, y, 5, 2.5, 0x305870);
      else
        Pine(c, x, y, 0x2C4838);
      break;
    case Land::Desert:
      ThickLine(c, x - 5, y, x + 5, y - 1, 1.2, r.detail);
      if (s.Next(4) == 0) {
        ThickLine(c, x, y - 6, x, y + 2, 2, 0x4A9040);
        ThickLine(c, x - 3, y - 3, x - 3, y - 1, 1.5, 0x4A9040);
      }
      break;
    case Land::Volcano:  // lumps of cooled lava
      Lump(c, x, y, 2 + s.Next(2), 2, s.Next(2) == 0 ? 0x5C3428 : 0x6E4032, r.ground);
      break;
    case Land::Snow:
      Pine(c, x, y, s.Next(2) == 0 ? 0x3C6850 : 0x507868);
      break;
    case Land::Beach:
      if (s.Next(3) == 0) {
        ThickLine(c, x, y + 3, x + 1, y - 4, 1.2, 0x806030);
        Ellipse(c, x + 1, y - 5, 4, 1.5, 0x48A040);
      } else {
        c.Set(x, y, r.detail);
      }
      break;
    case Land::Rocks: {
      const int32_t rx = 2 + s.Next(3), ry = rx - 1 + s.Next(2);
      Lump(c, x, y, rx, ry, s.Next(3) == 0 ? 0xA8A8B0 : 0x9A9AA2, r.ground);
      break;
    }
    case Land::Plateau:
      if (s.Next(2) == 0) Tree(c, x, y, 0x607828, r.ground);
      break;
    case Land::Canyon:
      ThickLine(c, x - 6, y, x + 6, y + 1, 1.4, r.detail);
      break;
    case Land::Coast:
      Lump(c, x, y, 2 + s.Next(2), 2, 0x98A4B8, r.ground);
      break;
  }
}

// A mountain seen from above: a cone lit from the top left.
void Peak(Canvas& c, double x, double y, double r, uint32_t colour, bool snowy) {
  const double xs[3] = {x - r, x + r, x}, ys[3] = {y + r * 0.6, y + r * 0.6, y - r * 0.9};
  Polygon(c, xs, ys, 3, Mix(colour, 0x000000, 60));
  const double xl[3] = {x - r, x, x}, yl[3] = {y + r * 0.6, y + r * 0.6, y - r * 0.9};
  Polygon(c, xl, yl, 3, Mix(colour, 0xFFFFFF, 40));
  if (snowy) {
    const double xt[3] = {x - r * 0.35, x + r * 0.35, x}, yt[3] = {y - r * 0.3, y - r * 0.3, y - r * 0.9};
    Polygon(c, xt, yt, 3, 0xF8F8FF);
  }
}

void Camp(Canvas& c, int32_t x, int32_t y, int32_t stage) {
  // A flag on a pole beside a ring of stones: where the meeting takes place.
  RingAt(c, x, y + 3, 7, 1.5, 0x605048, true);
  ThickLine(c, x + 6, y + 4, x + 6, y - 12, 1.4, 0x403020);
  const uint32_t flag = stage == 11 ? 0xC83020 : 0xF0C020;
  const double xs[3] = {x + 6.5, x + 16.0, x + 6.5}, ys[3] = {y - 12.0, y - 9.0, y - 5.0};
  Polygon(c, xs, ys, 3, flag);
}

// The open sea at a world point, with its bands of shallower water.
uint32_t SeaAt(int32_t x, int32_t y) { return Sine(x * 3.1 + y * 1.3) + Sine(y * 4.7) > 1.6 ? Shallows : Sea; }

// The island and the sea around it, world (0, 0) at the top-left.
Canvas DrawIsland() {
  constexpr int32_t W = 832, H = 520;
  Canvas c(W, H, Sea);
  for (int32_t y = 0; y < H; ++y) {
    for (int32_t x = 0; x < W; ++x) {
      const double inland = Inland(x, y);
      if (inland < -0.04) {
        c.Set(x, y, SeaAt(x, y));
      } else if (inland < 0) {
        c.Set(x, y, Shallows);
      } else if (inland < 0.025) {
        c.Set(x, y, SandEdge);
      } else {
        const Region& r = NearestRegion(x, y);
        const double v = Sine(x * 2.3 + Sine(y * 1.1) * 50) + Sine(y * 2.9 + Sine(x * 0.9) * 40);
        c.Set(x, y, Mix(r.ground, 0x000000, v > 0.9 ? 28 : (v < -1.0 ? 16 : 0)));
      }
    }
  }
  // The lava of the volcano and the lakes of the marsh and the beach's bay.
  Peak(c, 722, 200, 34, 0x703828, false);
  Ellipse(c, 722, 176, 7, 4, 0xF06020);
  Ellipse(c, 722, 176, 4, 2, 0xFFD040);
  for (int32_t k = 0; k < 4; ++k) Peak(c, 560 + 40 * k, 112 + (k % 2) * 10, 16, 0xA8B8C8, true);
  for (int32_t k = 0; k < 4; ++k) Peak(c, 300 + 26 * k, 262 + (k % 2) * 8, 13, 0x707078, false);
  Ellipse(c, 470, 122, 38, 12, Shallows);
  // Scattered details of each land, kept off the road's line.
  Scatter s{925};
  for (int32_t k = 0; k < W * H / 260; ++k) {
    const int32_t x = s.Next(W), y = s.Next(H);
    if (Inland(x, y) < 0.05) continue;
    bool nearRoad = false;
    for (size_t i = 0; i + 1 < std::size(Road) && !nearRoad; ++i) {
      const double ax = Road[i][0], ay = Road[i][1], bx = Road[i + 1][0], by = Road[i + 1][1];
      const double len2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
      double t = len2 > 0 ? ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / len2 : 0;
      t = t < 0 ? 0 : (t > 1 ? 1 : t);
      const double dx = x - (ax + t * (bx - ax)), dy = y - (ay + t * (by - ay));
      nearRoad = dx * dx + dy * dy < 12 * 12;
    }
    if (!nearRoad) Decorate(c, NearestRegion(x, y), x, y, s);
  }
  // The road: a sandy track with a darker edge and footprints along it.
  for (size_t i = 0; i + 1 < std::size(Road); ++i) {
    ThickLine(c, Road[i][0], Road[i][1], Road[i + 1][0], Road[i + 1][1], 8, 0x705838);
  }
  for (size_t i = 0; i + 1 < std::size(Road); ++i) {
    ThickLine(c, Road[i][0], Road[i][1], Road[i + 1][0], Road[i + 1][1], 5, 0xE8D098);
  }
  for (size_t i = 0; i + 1 < std::size(Road); ++i) {
    const double ax = Road[i][0], ay = Road[i][1], bx = Road[i + 1][0], by = Road[i + 1][1];
    const double len = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
    for (double d = 4; d < len; d += 8)
      c.Set(static_cast<int32_t>(ax + (bx - ax) * d / len), static_cast<int32_t>(ay + (by - ay) * d / len), 0xB89860);
  }
  for (size_t k = 0; k < std::size(Camps); ++k) Camp(c, Camps[k][0], Camps[k][1], static_cast<int32_t>(k) + 1);
  return c;
}

}  // namespace

// The walks' cameras look as far as 16 pixels west of world x 0 and 24 north
// of world y 0: the picture holds that much more sea on those sides, and
// the walk draws it that far up and to the left.
Canvas DrawWorldMap() {
  constexpr int32_t West = 16, North = 24;
  const Canvas island = DrawIsland();
  Canvas c(island.width + West, island.height + North, Sea);
  for (int32_t y = 0; y < c.height; ++y) {
    for (int32_t x = 0; x < c.width; ++x) {
      const bool inIsland = x >= West && y >= North;
      c.Set(x, y, inIsland ? island.Get(x - West, y - North) : SeaAt(x - West, y - North));
    }
  }
  return c;
}

}  // namespace pictures
