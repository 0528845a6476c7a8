// The stage backgrounds: one underwater scene per route node, the sea getting
// deeper and darker level by level, and the frames drawn over them that give
// each field its walls and ceiling. The middle of every scene, where the
// bubbles hang, is veiled so that the bubbles read clearly on it.
#include <algorithm>

#include "tools/pictures/art_screens2.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

enum Kind { Shallows, Coral, Kelp, Ruins, Twilight, Abyss };

struct Theme {
  uint32_t top, bottom;  // the water, surface to floor
  uint32_t floor, floorDark;
  uint32_t deco, decoDark;  // the level's own growth or stone
  uint32_t accent;          // small bright things: shells, glows
  int32_t rays;             // strength of the light from the surface, 0..256
};

// Levels 1..6 of the route, and the demonstration rounds (index 6).
constexpr Theme Themes[7] = {
    {0x78D8F0, 0x2C98C8, 0xE8D8A0, 0xB8A070, 0x48A858, 0x2C6838, 0xF08070, 150},  // sunlit shallows
    {0x50B8E8, 0x1870B0, 0xE0C898, 0xA88860, 0xF07878, 0xB04858, 0xF8D040, 110},  // coral garden
    {0x3898A8, 0x105060, 0x908868, 0x5C5440, 0x5C9830, 0x2C5418, 0xD8E070, 80},   // kelp forest
    {0x2878A8, 0x0C3058, 0x8890A0, 0x505868, 0xA0A8B8, 0x5C6478, 0xE0C060, 50},   // sunken ruins
    {0x1C4C80, 0x081838, 0x384458, 0x1C2434, 0x6070A0, 0x303858, 0xC080F0, 20},   // twilight deep
    {0x10244C, 0x02060E, 0x281C28, 0x100810, 0x402838, 0x1C1018, 0x40F0D0, 0},    // the abyss
    {0x4890D0, 0x183868, 0xC0B088, 0x807050, 0x50A0A0, 0x286060, 0xF0E080, 90},   // lessons
};
// Route nodes where each level starts (level k holds nodes LevelStart[k]..LevelStart[k+1]-1).
constexpr int32_t LevelStart[7] = {1, 3, 6, 10, 15, 21, 28};
// A tint per place in the level, so neighbouring nodes differ.
constexpr uint32_t VariantTint[7] = {0x20A0A0, 0x4060C0, 0x20C080, 0x6040B0, 0x40A0E0, 0x80A040, 0x3070B0};

// A triangle wave 0..256..0 over period, for cheap repeating bands.
int32_t Tri(int32_t x, int32_t period) {
  int32_t p = x % period;
  if (p < 0) p += period;
  const int32_t half = period / 2;
  return (p < half ? p : period - p) * 256 / half;
}

// A smooth wave -128..128 over period, from two parabolas.
int32_t Swing(int32_t x, int32_t period) {
  int32_t p = x % period;
  if (p < 0) p += period;
  const int32_t half = period / 2, u = p < half ? p : p - half;
  const int32_t bump = 4 * u * (half - u) * 128 / (half * half);
  return p < half ? bump : -bump;
}

void Oval(Canvas& c, int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint32_t colour) {
  for (int32_t dy = -ry; dy <= ry; ++dy) {
    for (int32_t dx = -rx; dx <= rx; ++dx) {
      if (dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry) c.Set(cx + dx, cy + dy, colour);
    }
  }
}

void Blend(Canvas& c, int32_t x, int32_t y, uint32_t colour, int32_t t) {
  if (x >= 0 && y >= 0 && x < c.width && y < c.height) c.Set(x, y, Mix(c.Get(x, y), colour, t));
}

// A plant or strand swaying up from (x, y0) to y1: width w, sway amplitude a.
void Strand(Canvas& c, int32_t x, int32_t y0, int32_t y1, int32_t w, int32_t a, int32_t phase, uint32_t colour,
            uint32_t dark) {
  for (int32_t y = y1; y <= y0; ++y) {
    const int32_t off = a * Swing(y * 3 + phase, 256) / 128;
    const int32_t taper = 1 + w * (y - y1 + 8) / (y0 - y1 + 8);
    for (int32_t dx = -taper / 2; dx <= taper / 2; ++dx) {
      c.Set(x + off + dx, y, dx < 0 ? Mix(colour, 0xFFFFFF, 40) : (dx == taper / 2 ? dark : colour));
    }
    // Leaves on the long strands, alternating sides.
    if (y0 - y1 > 80 && (y - y1) % 18 == 9) {
      const int32_t side = ((y - y1) / 18) % 2 == 0 ? 1 : -1;
      for (int32_t k = 1; k <= 6; ++k) {
        c.Set(x + off + side * (taper / 2 + k), y - k / 2, k < 5 ? colour : dark);
        c.Set(x + off + side * (taper / 2 + k), y - k / 2 + 1, dark);
      }
    }
  }
}

void Floor(Canvas& c, const Theme& t, Scatter& s, int32_t level) {
  for (int32_t x = 0; x < 320; ++x) {
    const int32_t top = 204 + (Tri(x * 3 + level * 40, 320) - 128) / 24 + (Tri(x * 7, 320) - 128) / 48;
    for (int32_t y = top; y < 240; ++y) c.Set(x, y, Mix(t.floor, t.floorDark, (y - top) * 256 / 36));
    c.Set(x, top, Mix(t.floor, 0xFFFFFF, 80));
  }
  // Ripples and pebbles.
  for (int32_t k = 0; k < 60; ++k) {
    const int32_t x = s.Next(320), y = 212 + s.Next(28);
    FillRect(c, x, y, 2 + s.Next(4), 1, Mix(t.floorDark, 0x000000, 40));
  }
}

void Shell(Canvas& c, int32_t x, int32_t y, uint32_t colour) {
  for (int32_t dy = 0; dy < 5; ++dy) {
    for (int32_t dx = -dy; dx <= dy; ++dx) c.Set(x + dx, y - 4 + dy, (dx + 8) % 2 == 0 ? colour : Mix(colour, 0, 60));
  }
}

// Branching coral: a stem that forks twice, each tip a round bud.
void CoralBranch(Canvas& c, int32_t x, int32_t y, int32_t len, int32_t lean, int32_t depth, uint32_t colour) {
  const int32_t tx = x + lean * len / 3, ty = y - len;
  for (int32_t k = 0; k <= len; ++k) {
    const int32_t px = x + (tx - x) * k / len, py = y - k, w = 2 + depth;
    for (int32_t dx = -w / 2; dx <= w / 2; ++dx) c.Set(px + dx, py, dx < 0 ? Mix(colour, 0xFFFFFF, 50) : colour);
  }
  if (depth == 0) {
    Disc(c, tx, ty, 2, Mix(colour, 0xFFFFFF, 50));
    c.Set(tx - 1, ty - 1, Mix(colour, 0xFFFFFF, 160));
    return;
  }
  CoralBranch(c, tx, ty, len * 2 / 3, lean - 2, depth - 1, colour);
  CoralBranch(c, tx, ty, len * 2 / 3, lean + 2, depth - 1, colour);
}

// A sea fan: fine rays spread from the foot, joined by a mesh.
void SeaFan(Canvas& c, int32_t x, int32_t y, int32_t r, uint32_t colour) {
  for (int32_t dy = -r; dy <= 0; ++dy) {
    for (int32_t dx = -r; dx <= r; ++dx) {
      const int32_t d2 = dx * dx + dy * dy;
      if (d2 > r * r || d2 < 9) continue;
      const bool ray = (dx * 8) % (dy == 0 ? 1 : dy) == 0 && dx % 3 == 0;
      const bool mesh = (dx + dy) % 4 == 0 || (dx - dy) % 4 == 0;
      if (ray || mesh) c.Set(x + dx, y + dy, d2 > (r - 2) * (r - 2) ? Mix(colour, 0xFFFFFF, 70) : colour);
    }
  }
  FillRect(c, x - 1, y - 4, 3, 6, Mix(colour, 0x000000, 80));
}

// A brain coral: a half-buried dome with winding grooves.
void Dome(Canvas& c, int32_t x, int32_t y, int32_t r, uint32_t colour) {
  ShadedBall(c, x, y, r, r * 3 / 4, colour);
  for (int32_t dy = -r; dy <= 0; ++dy) {
    for (int32_t dx = -r; dx <= r; ++dx) {
      if (dx * dx * 16 + dy * dy * 28 > r * r * 16) continue;
      if ((Swing(dx * 20, 256) / 40 + dy + 64) % 4 == 0) Blend(c, x + dx, y + dy, 0x000000, 70);
    }
  }
}

void Column(Canvas& c, int32_t x, int32_t top, int32_t w, const Theme& t, bool broken) {
  for (int32_t y = top; y < 216; ++y) {
    for (int32_t dx = 0; dx < w; ++dx) {
      uint32_t colour = Mix(Mix(t.deco, 0xFFFFFF, 40), t.decoDark, dx * 256 / w);
      if (dx % 5 == 4) colour = Mix(colour, 0x000000, 50);  // flutes
      if (broken && y < top + 6 && (dx * 7 + y) % 5 < 2) continue;
      c.Set(x + dx, y, colour);
    }
  }
  if (!broken) FillRect(c, x - 3, top - 6, w + 6, 6, Mix(t.deco, 0xFFFFFF, 60));
  FillRect(c, x - 3, 210, w + 6, 6, t.decoDark);
}

void Jelly(Canvas& c, int32_t x, int32_t y, int32_t r, uint32_t colour) {
  for (int32_t dy = -2 * r; dy <= 2 * r; ++dy) {  // glow
    for (int32_t dx = -2 * r; dx <= 2 * r; ++dx) {
      const int32_t d2 = dx * dx + dy * dy;
      if (d2 < 4 * r * r) Blend(c, x + dx, y + dy, colour, 60 - 60 * d2 / (4 * r * r));
    }
  }
  for (int32_t k = -r + 2; k <= r - 2; k += 3) {
    for (int32_t dy = 0; dy < r * 2; ++dy)
      Blend(c, x + k + (Tri(dy * 16 + k * 40, 256) - 128) / 80, y + dy, colour, 140);
  }
  for (int32_t dy = -r; dy <= 0; ++dy) {
    for (int32_t dx = -r; dx <= r; ++dx) {
      if (dx * dx + dy * dy <= r * r) Blend(c, x + dx, y + dy, Mix(colour, 0xFFFFFF, dy < -r / 2 ? 120 : 40), 170);
    }
  }
}

// A school of small fish: a fan of slim ovals with tails.
void School(Canvas& c, Scatter& s, int32_t x, int32_t y, uint32_t colour, int32_t facing) {
  for (int32_t k = 0; k < 9; ++k) {
    const int32_t fx = x + s.Next(70) - 35, fy = y + s.Next(40) - 20;
    Oval(c, fx, fy, 4, 2, colour);
    for (int32_t d = 0; d < 3; ++d) {
      c.Set(fx - facing * (5 + d), fy - d / 2 - 1 + d, colour);
      c.Set(fx - facing * (5 + d), fy + 1 - d / 2, colour);
    }
  }
}

void Midground(Canvas& c, const Theme& t, Kind kind, Scatter& s, int32_t variant) {
  const uint32_t haze = Mix(t.bottom, t.top, 110);
  const int32_t facing = variant % 2 == 0 ? 1 : -1;
  switch (kind) {
    case Shallows:
    case Coral:
      School(c, s, 110 + s.Next(100), 90 + s.Next(50), Mix(haze, t.accent, 90), facing);
      break;
    case Kelp:
      for (int32_t k = 0; k < 6; ++k) {
        Strand(c, 70 + s.Next(180), 206, 60 + s.Next(80), 4, 4, s.Next(256), Mix(haze, t.deco, 90), haze);
      }
      break;
    case Ruins: {  // a drowned gateway on the far floor
      const int32_t cx = 110 + s.Next(100), w = 60, top = 110;
      const uint32_t stone = Mix(haze, t.deco, 110);
      FillRect(c, cx - w / 2, top, 12, 96, stone);
      FillRect(c, cx + w / 2 - 12, top, 12, 96, stone);
      for (int32_t dx = -w / 2; dx <= w / 2; ++dx) {
        const int32_t arc = top - (w * w / 4 - dx * dx) / 40;
        FillRect(c, cx + dx, arc - 8, 1, 10, stone);
      }
      break;
    }
    case Twilight: {  // a whale passing far away
      const int32_t cx = 100 + s.Next(120), cy = 70 + s.Next(60);
      const uint32_t body = Mix(haze, 0x000000, 40);
      Oval(c, cx, cy, 46, 12, body);
      Oval(c, cx + facing * 30, cy - 2, 18, 10, body);
      for (int32_t d = 0; d < 14; ++d) FillRect(c, cx - facing * (46 + d), cy - d / 2 - 2, 1, 4 + d, body);
      break;
    }
    case Abyss:  // a lure glowing in the dark
      for (int32_t k = 0; k < 3; ++k) {
        const int32_t x = 70 + s.Next(180), y = 50 + s.Next(110), r = 6 + s.Next(6);
        for (int32_t dy = -r; dy <= r; ++dy) {
          for (int32_t dx = -r; dx <= r; ++dx) {
            const int32_t d2 = dx * dx + dy * dy;
            if (d2 <= r * r) Blend(c, x + dx, y + dy, t.accent, 120 - 110 * d2 / (r * r));
          }
        }
      }
      break;
  }
}

void Decorate(Canvas& c, const Theme& t, Kind kind, Scatter& s, int32_t variant) {
  const bool leftHeavy = variant % 2 == 0;
  switch (kind) {
    case Shallows:
      for (int32_t k = 0; k < 14; ++k) {
        const int32_t x = k < 7 ? 4 + s.Next(60) : 256 + s.Next(60);
        Strand(c, x, 212, 150 + s.Next(40), 3, 3, s.Next(256), t.deco, t.decoDark);
      }
      for (int32_t k = 0; k < 6; ++k) Shell(c, 8 + s.Next(304), 220 + s.Next(16), k % 2 ? t.accent : 0xF8F0E0);
      break;
    case Coral:
      for (int32_t side = 0; side < 2; ++side) {
        const int32_t base = side == 0 ? 4 : 262;
        const bool big = (side == 0) == leftHeavy;
        SeaFan(c, base + 30 + s.Next(16), 212, big ? 34 : 24, Mix(t.deco, 0xA040C0, 110));
        CoralBranch(c, base + 10 + s.Next(10), 214, big ? 26 : 18, 1, 2, t.deco);
        Dome(c, base + 40 + s.Next(10), 214, big ? 14 : 10, t.accent);
      }
      for (int32_t k = 0; k < 6; ++k) {
        const int32_t x = k < 3 ? 6 + s.Next(50) : 270 + s.Next(44);
        Strand(c, x, 214, 170 + s.Next(30), 4, 2, s.Next(256), Mix(t.deco, 0xA040C0, 128), t.decoDark);
      }
      break;
    case Kelp:
      for (int32_t k = 0; k < 10; ++k) {
        const int32_t x = k < 5 ? 4 + 12 * k + s.Next(6) : 260 + 12 * (k - 5) + s.Next(6);
        Strand(c, x, 214, 10 + s.Next(60), 6, 5, s.Next(256), t.deco, t.decoDark);
      }
      break;
    case Ruins: {
      const int32_t a = leftHeavy ? 8 : 270, b = leftHeavy ? 276 : 14;
      Column(c, a, 80 + s.Next(30), 20, t, false);
      Column(c, a + 28, 130 + s.Next(30), 16, t, true);
      Column(c, b, 120 + s.Next(40), 18, t, true);
      for (int32_t k = 0; k < 5; ++k) FillRect(c, 120 + s.Next(80), 206 + s.Next(10), 10, 5, t.decoDark);
      break;
    }
    case Twilight:
      for (int32_t k = 0; k < 5; ++k) {
        const int32_t x = k % 2 == 0 ? 14 + s.Next(40) : 266 + s.Next(40);
        Jelly(c, x, 30 + s.Next(150), 5 + s.Next(5), k % 3 == 0 ? t.accent : Mix(t.accent, 0x40C0F0, 150));
      }
      break;
    case Abyss:
      for (int32_t y = 0; y < 240; ++y) {  // the trench walls
        const int32_t lw = 20 + (Tri(y * 5 + variant * 60, 512) - 128) / 6 + (Tri(y * 13, 512) - 128) / 16;
        const int32_t rw = 20 + (Tri(y * 4 + variant * 90 + 200, 512) - 128) / 6;
        for (int32_t x = 0; x < lw; ++x) c.Set(x, y, Mix(t.deco, t.decoDark, (lw - x) * 256 / (lw + 1)));
        for (int32_t x = 319 - rw; x < 320; ++x) c.Set(x, y, Mix(t.deco, t.decoDark, (x - 319 + rw) * 256 / (rw + 1)));
      }
      for (int32_t k = 0; k < 2; ++k) {  // warm vents at the foot of the walls
        const int32_t x = k == 0 ? 30 + s.Next(20) : 270 + s.Next(20);
        for (int32_t dy = 0; dy < 60; ++dy) {
          for (int32_t dx = -6 - dy / 6; dx <= 6 + dy / 6; ++dx)
            Blend(c, x + dx, 214 - dy, 0xF08040, 70 - dy - (dx < 0 ? -dx : dx) * 4);
        }
        Oval(c, x, 212, 7, 5, 0x301818);
      }
      break;
  }
  // Something far off in the middle, softened later by the veil.
  Midground(c, t, kind, s, variant);
  // Glowing specks in the deep, marine snow higher up.
  if (kind >= Twilight) {
    for (int32_t k = 0; k < 40; ++k)
      Blend(c, s.Next(320), s.Next(200), kind == Abyss ? t.accent : 0xC0D0F0, 60 + s.Next(120));
  }
  // A few rising bubbles at the sides.
  for (int32_t k = 0; k < 8; ++k) {
    const int32_t x = k % 2 == 0 ? 6 + s.Next(14) : 300 + s.Next(14), y = 20 + s.Next(180), r = 1 + s.Next(3);
    RingAt(c, x + 0.5, y + 0.5, r + 1, 1, Mix(t.top, 0xFFFFFF, 140));
  }
}

// Calms the playing area: blends it toward the water and flattens contrast.
void Veil(Canvas& c, const Theme& t, int32_t strength) {
  for (int32_t y = 0; y < 240; ++y) {
    const uint32_t water = Mix(t.top, t.bottom, y * 256 / 239);
    for (int32_t x = 0; x < 320; ++x) {
      const int32_t dx = x < 40 ? 40 - x : (x > 280 ? x - 280 : 0), dy = y > 180 ? y - 180 : 0;
      const int32_t edge = 256 - (dx + dy) * 10;
      if (edge > 0) c.Set(x, y, Mix(c.Get(x, y), water, strength * edge / 256));
    }
  }
}

// The round's texts stand on the stage picture: the score and "STAGE" line
// along the top (y 4..12) and the credit line in the lower right corner
// (from x 232, y 230). Both places are shaded dark and flattened, so that the
// pale letters read on any sky and no shell shows through a letter.
void ShadeTextGround(Canvas& c, const Theme& t) {
  const uint32_t dark = Mix(t.floorDark, 0x000000, 150);
  constexpr int32_t Full = 210;  // of 256
  for (int32_t y = 0; y < 18; ++y) {
    const int32_t strength = y <= 13 ? Full : Full * (18 - y) / 5;
    for (int32_t x = 0; x < 320; ++x) c.Set(x, y, Mix(c.Get(x, y), dark, strength));
  }
  for (int32_t y = 224; y < 240; ++y) {
    for (int32_t x = 224; x < 320; ++x) {
      const int32_t fromLeft = (x - 224) * Full / 6, fromTop = (y - 224) * Full / 4;
      const int32_t strength = std::min({Full, fromLeft, fromTop});
      c.Set(x, y, Mix(c.Get(x, y), dark, strength));
    }
  }
}

// Route node of each background number: nodes 1..27 in order over the
// numbers nothing else loads; 262 is the demonstration rounds' (node 0).
int32_t NodeOf(int32_t n) {
  if (n >= 247 && n <= 258) return n - 246;
  if (n >= 739 && n <= 744) return n - 726;
  if (n == 2) return 19;
  if (n == 11) return 20;
  if (n == 13) return 21;
  if (n >= 1653 && n <= 1664) return n - 1631;
  return 0;
}

// 759, behind "GOOD" (y 40) and "TRY THE NEXT LEVEL!" (y 160): a sunny lagoon
// where the player and a friend cheer among rising bubbles. The two text
// bands are kept clear and dark enough for the white letters.
Canvas CourseComplete() {
  Theme t = Themes[0];
  Canvas c(320, 240, 0);
  VerticalGradient(c, 0, 0, 320, 240, 0x3C90D8, 0x1860A8);
  for (int32_t y = 0; y < 200; ++y) {
    for (int32_t x = 0; x < 320; ++x) {
      const int32_t band = Tri(x - 160 + (x < 160 ? y / 2 : -y / 2), 48);  // rays fanning from the top
      if (band > 200) Blend(c, x, y, 0xFFFFFF, (band - 200) * (200 - y) / 400);
    }
  }
  Scatter s{759};
  Floor(c, t, s, 0);
  Decorate(c, t, Shallows, s, 1);
  static constexpr uint32_t colours[6] = {0xE02828, 0x2868E0, 0x28B040, 0xE0C020, 0xA040D0, 0xF07820};
  for (int32_t k = 0; k < 18; ++k) {  // bubbles of every colour floating up, away from the text
    int32_t y = 8 + s.Next(190);
    if (y > 30 && y < 66) y += 40;
    if (y > 150 && y < 184) y -= 44;
    const int32_t x = 8 + s.Next(304), r = 4 + s.Next(5);
    ShadedBall(c, x, y, r, r, colours[k % 6]);
  }
  for (int32_t side = 0; side < 2; ++side) {
    Figure f = PlayerFigure(side, side == 0 ? 120 : 200, 204, 14);
    f.facing = side == 0 ? 1 : -1;
    f.armLeft = f.armRight = 1.0;
    f.eyes = Eyes::Happy;
    f.mouth = Mouth::Grin;
    DrawFigure(c, f);
  }
  return c;
}

}  // namespace

Canvas DrawStageBackground(int32_t n) {
  if (n == 759) return CourseComplete();
  const int32_t node = NodeOf(n);
  int32_t level = 6, variant = 0;
  for (int32_t k = 0; k < 6 && node > 0; ++k) {
    if (node >= LevelStart[k] && node < LevelStart[k + 1]) level = k, variant = node - LevelStart[k];
  }
  Theme t = Themes[level];
  t.top = Mix(t.top, VariantTint[variant], 36);
  t.bottom = Mix(t.bottom, VariantTint[6 - variant], 30);
  Canvas c(320, 240, 0);
  VerticalGradient(c, 0, 0, 320, 240, t.top, t.bottom);
  // Light from the surface in slanted bands, fading with depth.
  if (t.rays > 0) {
    for (int32_t y = 0; y < 200; ++y) {
      for (int32_t x = 0; x < 320; ++x) {
        const int32_t band = Tri(x + y / 3 + variant * 37, 80) * Tri(x * 2 - y / 2, 144) / 256;
        if (band > 150) Blend(c, x, y, 0xFFFFFF, (band - 150) * t.rays / 256 * (200 - y) / 200);
      }
    }
    for (int32_t x = 0; x < 320; ++x) {  // the shimmering surface
      const int32_t h = 2 + Tri(x * 6 + variant * 20, 160) / 96;
      for (int32_t y = 0; y < h; ++y) Blend(c, x, y, 0xFFFFFF, t.rays);
    }
  }
  // Far rocks in the haze.
  for (int32_t x = 0; x < 320; ++x) {
    const int32_t top = 176 + (Tri(x * 2 + variant * 70, 320) - 128) / 8 + (Tri(x * 5 + level * 30, 320) - 128) / 20;
    for (int32_t y = top; y < 210; ++y) c.Set(x, y, Mix(t.bottom, t.floorDark, 90 + (y - top) * 2));
  }
  Scatter s{static_cast<uint32_t>(node * 7919 + 17)};
  Floor(c, t, s, level);
  Decorate(c, t, static_cast<Kind>(level == 6 ? Shallows : level), s, variant);
  Veil(c, t, level >= 4 ? 90 : 120);
  ShadeTextGround(c, t);
  return c;
}

// 259 wide field (walls at x 24 and 296), 260 narrow (96 and 224), 261 the
// how-to-play field (24 and 152), 1659 the two fields of the VS rounds (24
// and 152, 168 and 296): two pillars and the ceiling beam between them per
// field; the rest is see-through. A notch on each pillar marks the last row.
namespace {
constexpr uint32_t FrameMetal = 0x5888B0, FrameDark = 0x203850, FrameLight = 0xB8E0F8;
// The beam starts under the score and "STAGE" line (y 4..12), not across it.
constexpr int32_t BeamTop = 12;

void FramePillar(Canvas& c, int32_t x0, int32_t bottom) {
  for (int32_t y = BeamTop; y < bottom; ++y) {
    for (int32_t dx = 0; dx < 12; ++dx) {
      uint32_t colour = Mix(Mix(FrameMetal, 0xFFFFFF, 90), Mix(FrameMetal, 0x000000, 110), dx * 256 / 11);
      if (dx == 0 || dx == 11)
        colour = FrameDark;
      else if (dx == 2)
        colour = FrameLight;
      if (y % 32 == 0) colour = Mix(colour, 0x000000, 80);  // joints
      c.Set(x0 + dx, y, colour);
    }
  }
  FillRect(c, x0 + 1, 178, 10, 2, 0xF05040);
}

void FrameBeam(Canvas& c, int32_t left, int32_t right) {
  for (int32_t y = BeamTop; y < 24; ++y) {
    for (int32_t x = left - 12; x < right + 12; ++x) {
      uint32_t colour =
          Mix(Mix(FrameMetal, 0xFFFFFF, 60), Mix(FrameMetal, 0x000000, 120), (y - BeamTop) * 256 / (23 - BeamTop));
      if (y == BeamTop || y == 23)
        colour = FrameDark;
      else if (y == BeamTop + 1)
        colour = FrameLight;
      c.Set(x, y, colour);
    }
  }
  for (int32_t x = left; x < right; x += 16) ShadedBall(c, x + 8, 18, 2, 2, 0xD8E8F0);  // rivets
}

// The VS header between the fields: a dark plate behind the round-win slots
// and "VS", with a bevel that meets the two beams.
void HeaderPlate(Canvas& c) {
  // Between the two scores (side 0's ends at x 104, side 1's starts at 216),
  // so that no digit straddles its edge; the round-win slots fit exactly.
  constexpr int32_t left = 104, right = 216, bottom = 22;
  for (int32_t y = 0; y < bottom; ++y) {
    for (int32_t x = left; x < right; ++x) {
      uint32_t colour = Mix(0x182840, 0x304870, y * 256 / bottom);
      if (y == bottom - 1 || x == left || x == right - 1)
        colour = FrameDark;
      else if (y == bottom - 2 || x == left + 1 || x == right - 2)
        colour = FrameLight;
      c.Set(x, y, colour);
    }
  }
}

// The two-player credit line ("FREE PLAY", x 232..304 from y 230) reaches
// past the right field's base: the outer pillars of the two fields stand on
// feet above it, not through it.
constexpr int32_t OuterPillarFoot = 226;
void PillarFoot(Canvas& c, int32_t x0) {
  for (int32_t y = OuterPillarFoot; y < OuterPillarFoot + 4; ++y)
    for (int32_t x = x0 - 1; x < x0 + 13; ++x)
      c.Set(x, y, y == OuterPillarFoot + 3 ? FrameDark : Mix(FrameMetal, 0x000000, 60));
}

// The divider between the fields ends in a cap above the character's stand.
void CentreCap(Canvas& c) {
  for (int32_t y = 176; y < 184; ++y)
    for (int32_t x = 152; x < 168; ++x) c.Set(x, y, y == 176 || y == 183 ? FrameDark : Mix(FrameMetal, 0xFFFFFF, 40));
  ShadedBall(c, 160, 180, 3, 3, 0xF05040);
}
}  // namespace

Canvas DrawFieldFrame(int32_t n) {
  Canvas c(320, 240, KeyColour);
  if (n == 1659) {
    FramePillar(c, 12, OuterPillarFoot);
    FramePillar(c, 296, OuterPillarFoot);
    PillarFoot(c, 12);
    PillarFoot(c, 296);
    FramePillar(c, 152, 176);
    FramePillar(c, 156, 176);
    FrameBeam(c, 24, 152);
    FrameBeam(c, 168, 296);
    HeaderPlate(c);
    CentreCap(c);
    return c;
  }
  const int32_t left = n == 260 ? 96 : 24, right = n == 259 ? 296 : (n == 260 ? 224 : 152);
  FramePillar(c, left - 12, 240);
  FramePillar(c, right, 240);
  FrameBeam(c, left, right);
  return c;
}

}  // namespace pictures
