// Backgrounds that scroll or tile: every one repeats seamlessly.
#include "tools/pictures/art.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

// Sets a pixel wrapping around the canvas, for seamless repeats.
void Wrapped(Canvas& c, int32_t x, int32_t y, uint32_t colour) {
  c.Set(((x % c.width) + c.width) % c.width, ((y % c.height) + c.height) % c.height, colour);
}

void WrappedDisc(Canvas& c, int32_t cx, int32_t cy, int32_t r, uint32_t colour) {
  for (int32_t dy = -r; dy <= r; ++dy) {
    for (int32_t dx = -r; dx <= r; ++dx) {
      if (dx * dx + dy * dy <= r * r + r / 2) Wrapped(c, cx + dx, cy + dy, colour);
    }
  }
}

// A periodic height: sum of sines whose periods divide the width.
double Ridge(int32_t x, int32_t width, const double (*terms)[3], int32_t count) {
  double y = 0;
  for (int32_t i = 0; i < count; ++i) y += terms[i][0] * Sine(360.0 * terms[i][1] * x / width + terms[i][2]);
  return y;
}

}  // namespace

Canvas DrawIntroBackground() {
  Canvas c(320, 240, 0);
  // Far band (rows 0-99): evening sky and clouds.
  VerticalGradient(c, 0, 0, 320, 100, 0x2840A0, 0xF0A070);
  static constexpr int32_t clouds[][3] = {{30, 28, 9},  {48, 24, 12}, {64, 30, 8},   {150, 50, 7}, {164, 46, 10},
                                          {178, 52, 7}, {250, 20, 8}, {266, 16, 11}, {284, 22, 8}, {305, 60, 6}};
  for (const auto& cl : clouds) WrappedDisc(c, cl[0], cl[1], cl[2], 0xF8E0E0);
  for (const auto& cl : clouds) WrappedDisc(c, cl[0] + 1, cl[1] + 2, cl[2] - 3, 0xFFF4F0);
  // Middle band (rows 100-159): distant hills over the sea.
  static constexpr double hills[][3] = {{10, 2, 0}, {6, 5, 40}, {3, 9, 10}};
  for (int32_t x = 0; x < 320; ++x) {
    const auto top = static_cast<int32_t>(128 + Ridge(x, 320, hills, 3));
    for (int32_t y = 100; y < 160; ++y) {
      c.Set(x, y, y < top ? Mix(0xF0A070, 0xF8C890, (y - 100) * 8) : Mix(0x306048, 0x183828, (y - top) * 8));
    }
  }
  // Near band (rows 160-239): rolling waves with foam.
  static constexpr double swell[][3] = {{3, 8, 0}, {1.5, 16, 90}};
  for (int32_t y = 160; y < 240; ++y) {
    for (int32_t x = 0; x < 320; ++x) {
      const int32_t row = (y - 160) / 16;
      const auto crest = static_cast<int32_t>(160 + row * 16 + 4 + Ridge(x + row * 20, 320, swell, 2));
      const uint32_t water = Mix(0x1870C0, 0x0A2860, (y - 160) * 3);
      c.Set(x, y, y == crest ? 0xE8F8FF : (y == crest + 1 ? 0x80C8F0 : water));
    }
  }
  return c;
}

// The title background: 4 phases of 29 tiles of 64x60, the later phases
// darker (the title fades through them); tile 0 of a phase is the plain one,
// the others carry bubbles in different places.
Canvas DrawTitleTile(int32_t phase, int32_t tile) {
  Canvas c(64, 60, 0);
  const int32_t fade = phase * 64;
  for (int32_t y = 0; y < 60; ++y) {
    for (int32_t x = 0; x < 64; ++x) {
      const int32_t band = (x / 8 + y / 10) % 2;
      c.Set(x, y, Mix(band == 0 ? 0x183C80 : 0x1C4690, 0x000000, fade));
    }
  }
  if (tile > 0) {
    Scatter s{static_cast<uint32_t>(tile) * 2654435761u};
    static constexpr uint32_t colours[6] = {0xE02828, 0x2868E0, 0x28B040, 0xE0C020, 0xA040D0, 0xF07820};
    for (int32_t k = 0; k < 2 + tile % 3; ++k) {
      const int32_t r = 4 + s.Next(6), x = r + 1 + s.Next(62 - 2 * r), y = r + 1 + s.Next(58 - 2 * r);
      ShadedBall(c, x, y, r, r, Mix(colours[(tile + k) % 6], 0x000000, fade));
    }
  }
  return c;
}

// The intro's 16-frame loop over the scrolling scenery: five bubbles hopping
// in a wave.
Canvas DrawIntroFrame(int32_t frame) {
  Canvas c(208, 80, KeyColour);
  static constexpr uint32_t colours[5] = {0xE02828, 0xE0C020, 0x28B040, 0x2868E0, 0xA040D0};
  for (int32_t k = 0; k < 5; ++k) {
    double lift = Sine(22.5 * frame + 36.0 * k);
    lift = lift < 0 ? -lift : lift;
    const double squash = lift < 0.15 ? 2.0 : 0.0;  // flattened when touching down
    ShadedBall(c, 24 + 40 * k, 64 - lift * 44 + squash / 2, 13 + squash, 13 - squash, colours[k]);
  }
  return c;
}

// The 32x32 background tiles, each repeating seamlessly.
Canvas DrawTile(int32_t n) {
  Canvas c(32, 32, 0);
  switch (n) {
    case 30:  // Tidemere selection: blue checks with a bubble in each
      for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 32; ++x) c.Set(x, y, ((x / 16) + (y / 16)) % 2 == 0 ? 0x1C3C8C : 0x24489C);
      }
      RingAt(c, 8, 8, 5, 1.2, 0x5080D0);
      RingAt(c, 24, 24, 5, 1.2, 0x5890E0);
      break;
    case 2355:  // Orbtide selection and network wait: teal diagonal waves
      for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 32; ++x) {
          const int32_t d = (x + y) % 16;
          c.Set(x, y, d < 2 ? 0x50C8C0 : (d < 8 ? 0x146060 : 0x0E4C50));
        }
      }
      break;
    case 8:  // ranking: deep purple with small stars
      FillRect(c, 0, 0, 32, 32, 0x1A1038);
      for (auto [x, y] : {std::pair{5, 6}, {21, 3}, {13, 19}, {28, 25}, {3, 27}}) {
        Wrapped(c, x, y, 0xE0D0FF);
        Wrapped(c, x + 1, y, 0x8070C0);
        Wrapped(c, x - 1, y, 0x8070C0);
        Wrapped(c, x, y + 1, 0x8070C0);
        Wrapped(c, x, y - 1, 0x8070C0);
      }
      break;
    case 9:  // game over: dark red bricks
      FillRect(c, 0, 0, 32, 32, 0x501818);
      for (int32_t y = 0; y < 32; y += 8) FillRect(c, 0, y, 32, 1, 0x200808);
      for (int32_t row = 0; row < 4; ++row) {
        const int32_t x = row % 2 == 0 ? 0 : 16;
        FillRect(c, x, row * 8, 1, 8, 0x200808);
      }
      break;
    default:  // 758, puzzle score screen: diamonds of dark bronze under its pale words
      for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 32; ++x) {
          const int32_t dx = x < 16 ? x : 31 - x, dy = y < 16 ? y : 31 - y;
          c.Set(x, y, dx + dy < 14 ? 0x3A280C : (dx + dy < 16 ? 0x5C4216 : 0x463010));
        }
      }
      break;
  }
  return c;
}

}  // namespace pictures
