// The attract cartoon (a walker meets a hopping jelly that bounces over it and
// away) and the faces of the ranking table.
#include "tools/pictures/art_screens2.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

// The cartoon's one ground line: the walker is centred at y 192 and its 48
// rows put its feet at 212; the hopper, centred at y 176 when it has landed,
// stands on the same line because its figure sits low in a taller picture.
constexpr int32_t GroundLine = 212;
constexpr int32_t GroundTop = 208;  // where the ground picture is drawn
constexpr int32_t HopperHeight = 80;
constexpr int32_t HopperDrop = GroundLine - 188;  // its feet were at 188 in a 32-row picture

// 2356..2362, 32x80: the hopper. 2356 in the air, 2357 rising, 2358 falling,
// 2359 landing, 2360 crouching for the big leap, 2361 leaping, 2362 facing right.
Canvas Hopper(int32_t k) {
  Canvas c(32, HopperHeight, KeyColour);
  static constexpr double squash[7] = {0, -0.22, 0.1, 0.3, 0.38, -0.28, 0};
  static constexpr double centreY[7] = {17, 14, 17, 22, 23, 13, 17};
  Figure f;
  f.body = 0x70D050;
  f.feet = 0x2C8030;
  f.crest = Crest::Bumps;
  f.r = 10;
  f.cx = 16;
  f.cy = centreY[k] + (HopperHeight - 32) / 2 + HopperDrop;
  f.squash = squash[k];
  f.facing = k >= 4 ? 1 : -1;  // it crouches and leaps toward the right
  f.lift = k == 1 || k == 5 ? 1 : 0;
  f.armLeft = f.armRight = k == 2 ? 0.9 : (k == 1 || k == 5 ? 0.0 : 0.3);
  f.eyes = k == 2 ? Eyes::Wide : (k == 4 ? Eyes::Closed : Eyes::Open);
  f.mouth = k == 3 || k == 2 ? Mouth::Open : (k == 5 ? Mouth::Grin : Mouth::Smile);
  DrawFigure(c, f);
  return c;
}

// 2375, 320x32: the sandbar the cartoon plays on, over the sea of the
// backdrop; its flat top is the ground line.
Canvas Ground() {
  Canvas c(320, 32, KeyColour);
  const int32_t top = GroundLine - GroundTop;
  for (int32_t x = 0; x < 320; ++x) {
    // Foam where the water meets the sand, in small waves above the line.
    const int32_t foam = (x * 7 / 5) % 9 < 5 ? 0 : ((x * 7 / 5) % 9 < 7 ? 1 : 2);
    for (int32_t y = top - foam; y < top; ++y) c.Set(x, y, Mix(0xF8FCFF, 0x90D0F0, (top - y) * 90));
    for (int32_t y = top; y < 32; ++y) {
      uint32_t sand = Mix(0xF0D898, 0xB89050, (y - top) * 256 / (31 - top));
      if (y == top) sand = Mix(sand, 0xFFFFFF, 80);                      // the lit edge
      if ((x * 13 + y * 29) % 47 == 0) sand = Mix(sand, 0x806030, 120);  // pebbles
      c.Set(x, y, sand);
    }
  }
  return c;
}

// 2363, 16x16: the surprise mark that pops up beside the walker.
Canvas Surprise() {
  Canvas c(16, 16, KeyColour);
  for (int32_t k = 0; k < 8; ++k) {
    const double a = 45.0 * k + 22.5;
    for (double d = 0; d < 7.5; d += 0.5)
      c.Set(static_cast<int32_t>(8 + d * Cosine(a)), static_cast<int32_t>(8 + d * Sine(a)), 0xF8A020);
  }
  Disc(c, 8, 8, 5, 0xF8D030);
  FillRect(c, 7, 4, 2, 5, 0xE02020);
  FillRect(c, 7, 10, 2, 2, 0xE02020);
  return c;
}

// 2364..2387, 32x48: the walker, the player's figure.
Canvas Walker(int32_t n) {
  Canvas c(32, 48, KeyColour);
  Figure f = PlayerFigure(0, 16, 30, 12);
  f.facing = 1;
  if (n <= 2371 || n >= 2382) {  // walking in (8 frames), walking off happily (6)
    const int32_t k = n <= 2371 ? n - 2364 : n - 2382, frames = n <= 2371 ? 8 : 6;
    const double s = Sine(360.0 * k / frames);
    f.step = s;
    f.cy -= (s > 0.5 || s < -0.5) ? 0 : 1;
    f.armLeft = 0.25 + 0.2 * s;
    f.armRight = 0.25 - 0.2 * s;
    if (n >= 2382) {
      f.eyes = Eyes::Happy;
      f.mouth = Mouth::Grin;
      f.armRight = 0.8 + 0.2 * s;
    }
  } else if (n <= 2374) {  // watching the hopper: ahead, up, high up
    f.eyes = n == 2372 ? Eyes::Open : Eyes::Up;
    f.mouth = n == 2374 ? Mouth::Open : Mouth::Smile;
    f.squash = n == 2374 ? -0.06 : 0;
    f.armLeft = n == 2374 ? 0.5 : 0.2;
    f.armRight = n == 2374 ? 0.5 : 0.2;
  } else {  // 2377..2381: startled, a jump, down again, then laughing
    const int32_t k = n - 2377;
    f.eyes = k <= 2 ? Eyes::Wide : Eyes::Happy;
    f.mouth = k <= 2 ? Mouth::Open : Mouth::Grin;
    f.armLeft = f.armRight = k == 1 ? 1.0 : (k == 0 ? 0.8 : 0.3);
    if (k == 1) f.cy -= 5, f.lift = 2, f.squash = -0.1;
    if (k == 2) f.squash = 0.14, f.cy += 1.5;
    if (k == 3) f.armLeft = 0.9, f.squash = 0.05;
    if (k == 4) f.armRight = 0.9, f.squash = -0.03;
  }
  DrawFigure(c, f);
  return c;
}

// Ranking faces: 2389 the finished game (the player crowned), then one face
// per opponent, in the order of the picture numbers, in each one's colours.
struct Face {
  uint32_t body, trim, belly;
  Crest crest;
  Eyes eyes;
  Mouth mouth;
  double squash = 0;
};
constexpr Face Faces[15] = {
    {0x2F6FE0, 0xE04030, 0xF4F4F4, Crest::Crown, Eyes::Happy, Mouth::Grin},          // 2389 every stage cleared
    {0xF08020, 0xE04020, 0xFFF0D0, Crest::Fin, Eyes::Open, Mouth::Smile},            // 2390 character 2, the fish
    {0xE03830, 0xC02020, 0xF8A080, Crest::EyeStalks, Eyes::Wide, Mouth::Grin, 0.2},  // 2391 character 3, the crab
    {0x90A8B8, 0xF04040, 0x3878C0, Crest::Antenna, Eyes::Open, Mouth::Flat},         // 2392 character 4, the robot
    {0x6040B0, 0x5030A0, 0xF0D040, Crest::PointHat, Eyes::Closed, Mouth::Smile},     // 2393 character 5, the wizard
    {0xF070A0, 0xC04070, 0xFFC0D8, Crest::None, Eyes::Open, Mouth::Open},            // 2394 character 6, the octopus
    {0xF4F8FF, 0xE04040, 0xF4F8FF, Crest::TopHat, Eyes::Open, Mouth::Smile},         // 2395 character 12, the snowman
    {0xF0C040, 0xE09020, 0xFFF0D0, Crest::Ears, Eyes::Happy, Mouth::Smile},          // 2396 character 8, the cat
    {0x70C0F0, 0x4080D0, 0xC0E8FF, Crest::None, Eyes::Open, Mouth::Smile, 0.15},     // 2397 character 9, the jellyfish
    {0xC8D0E0, 0xE03030, 0x3050A0, Crest::Plume, Eyes::Open, Mouth::Flat},           // 2398 character 10, the knight
    {0x8040C0, 0xF8F0E0, 0xC090F0, Crest::Horns, Eyes::Wide, Mouth::Grin},           // 2399 character 11, the imp
    {0x283448, 0xF0A020, 0xF8F8F8, Crest::None, Eyes::Open, Mouth::Open},            // 2400 character 7, the penguin
    {0x50B030, 0x308020, 0xE0F0A0, Crest::Bumps, Eyes::Open, Mouth::Grin, 0.2},      // 2401 character 13, the frog
    {0x707880, 0xF0C020, 0xC03020, Crest::Antenna, Eyes::Wide, Mouth::Flat, 0.15},   // 2402 character 14, the ship
    {0x802040, 0xF0C030, 0x90D0B0, Crest::Crown, Eyes::Wide, Mouth::Grin},           // 2403 character 15, the sea king
};

Canvas RankingFace(int32_t n) {
  Canvas c(32, 32, KeyColour);
  const Face& face = Faces[(n - 2389) % 15];
  Figure f;
  f.body = face.body;
  f.feet = Mix(face.body, 0x000000, 100);
  f.trim = face.trim;
  f.belly = face.belly;
  f.crest = face.crest;
  f.eyes = face.eyes;
  f.mouth = face.mouth;
  if (n == 2389) {
    f.skin = 0xF8C8A0;
  }
  const bool tall = face.crest == Crest::Antenna || face.crest == Crest::PointHat || face.crest == Crest::TopHat ||
                    face.crest == Crest::EyeStalks;  // headroom for what stands on the head
  f.r = tall ? 12 : 13;
  f.cx = 16;
  f.cy = tall ? 20 : 18;
  f.squash = face.squash;
  f.armLeft = f.armRight = 0.2;
  DrawFigure(c, f);
  return c;
}

}  // namespace

Canvas DrawCartoon(int32_t n) {
  if (n <= 2362) return Hopper(n - 2356);
  if (n == 2363) return Surprise();
  if (n == 2375) return Ground();
  return Walker(n);
}

Canvas DrawRankingFace(int32_t n) { return RankingFace(n); }

}  // namespace pictures
