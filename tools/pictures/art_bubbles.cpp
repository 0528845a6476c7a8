// Bubbles and the special pieces of the playfield.
#include <cmath>

#include "tools/pictures/art.h"
#include "tools/pictures/art_characters.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

// A burst: a ring growing and thinning, with droplets flying out.
Canvas Burst(int32_t size, int32_t frame, int32_t frames, uint32_t tint) {
  Canvas c(size, size, KeyColour);
  // The growth per frame is chosen so that the last ring ends half a pixel inside the edge: at
  // size 24 the radius runs from 6.5 to 11.5. A single frame divides by 1 instead of 0.
  const double mid = size / 2.0, grow = (mid - 7.0) / (frames > 1 ? frames - 1 : 1);
  const double r = 6.5 + grow * frame;
  const uint32_t ring = Mix(Mix(tint, 0xFFFFFF, 120), tint, frame * 256 / frames);
  RingAt(c, mid, mid, r, frame < 3 ? 3.0 : 2.0, ring, frame >= frames - 2);
  // The bright core shrinks from radius 5 to 3 and is gone from frame 2 on.
  if (frame < 2) ShadedBall(c, mid, mid, 5.0 - 2 * frame, 5.0 - 2 * frame, Mix(tint, 0xFFFFFF, 160));
  for (int32_t k = 0; k < 6; ++k) {
    // Six droplets, 60 degrees apart, gain one pixel per frame on the ring: they start 2 inside
    // it, meet it at frame 2 and lead it afterwards.
    const double a = 30 + 60 * k, d = r - 2 + frame;
    c.Set(static_cast<int32_t>(mid + Cosine(a) * d), static_cast<int32_t>(mid + Sine(a) * d), 0xFFFFFF);
  }
  return c;
}

// A soap bubble rising through the night of the VS ending, one of eight
// frames: it wobbles as it rises and the colours on its skin drift round;
// the skin is drawn where the light catches it (its rim, a reflection low on
// the far side, a glint) so that the sky shows through the rest.
Canvas SoapBubble(int32_t frame) {
  constexpr int32_t Size = 24;
  Canvas c(Size, Size, KeyColour);
  const double middle = Size / 2.0, wobble = 0.5 * Sine(45.0 * frame);
  const double rx = middle - 0.7 + wobble, ry = middle - 0.7 - wobble;
  static constexpr uint32_t Sheen[4] = {0x90E8FF, 0xC8B0FF, 0xFFC8E8, 0xB0FFD8};
  for (int32_t y = 0; y < Size; ++y) {
    for (int32_t x = 0; x < Size; ++x) {
      const double nx = (x + 0.5 - middle) / rx, ny = (y + 0.5 - middle) / ry;
      const double d = std::sqrt(nx * nx + ny * ny);
      if (d > 1.0) continue;
      // Which colour of the skin's film shows here: the octant round the
      // middle, turning on by one each frame.
      const double ax = nx < 0 ? -nx : nx, ay = ny < 0 ? -ny : ny;
      int32_t octant = ax > ay ? 0 : 1;
      if (nx < 0) octant = 3 - octant;
      if (ny < 0) octant = 7 - octant;
      const uint32_t film = Sheen[(octant + frame) / 2 % 4];
      const double depth = (1 - d) * (rx < ry ? rx : ry);  // pixels in from the edge
      const bool far = nx + ny > 0.2;                      // the lower right catches the light
      if (depth < 1) {
        c.Set(x, y, far ? Mix(film, 0xFFFFFF, 130) : film);
      } else if (depth < 2) {
        c.Set(x, y, Mix(film, 0x20386C, far ? 90 : 150));
      } else if (depth < 4 && far && nx + ny > 0.7 && (x + y) % 2 == 0) {
        c.Set(x, y, Mix(film, 0x20386C, 160));  // the skin seen edge-on, fading in
      }
    }
  }
  // The window's glint, an arc in the upper left just inside the skin, and a spark beside it.
  for (int32_t k = 0; k < 12; ++k) {
    const double a = 192 + 6 * k;
    c.Set(static_cast<int32_t>(middle + Cosine(a) * (rx - 3)), static_cast<int32_t>(middle + Sine(a) * (ry - 3)),
          k >= 4 && k <= 7 ? 0xFFFFFF : 0xC8ECFF);
  }
  c.Set(static_cast<int32_t>(middle - 2), static_cast<int32_t>(middle - 6), 0xFFFFFF);
  return c;
}

// Radius 7.5 around (8, 8) leaves half a pixel free on each side of the 16x16 canvas.
Canvas Ball16(uint32_t colour, int32_t glint) {
  Canvas c(16, 16, KeyColour);
  ShadedBall(c, 8, 8, 7.5, 7.5, colour, glint);
  return c;
}

void Sparkle(Canvas& c, int32_t x, int32_t y) {
  c.Set(x, y, 0xFFFFFF);
  for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) c.Set(x + dx, y + dy, 0xE0F0FF);
}

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. The first is at -90
// degrees, which points up because y grows downwards; turn is in degrees.
void StarShape(Canvas& c, double cx, double cy, double outer, double inner, double turn, uint32_t colour) {
  double xs[10], ys[10];
  for (int32_t i = 0; i < 10; ++i) {
    const double a = -90 + turn + 36 * i, r = i % 2 == 0 ? outer : inner;
    xs[i] = cx + Cosine(a) * r;
    ys[i] = cy + Sine(a) * r;
  }
  Polygon(c, xs, ys, 10, colour);
}

// The colour's symbol, pressed into the ball: a light edge below a dark shape.
void ColourSymbol(Canvas& c, int32_t colour, double cx, double cy, uint32_t tint) {
  const uint32_t ink = Mix(tint, 0x000000, colour == 6 || colour == 3 ? 120 : 150);
  const uint32_t edge = Mix(tint, 0xFFFFFF, 90);
  for (int32_t pass = 0; pass < 2; ++pass) {
    const double x = cx + (pass == 0 ? 0.8 : 0), y = cy + (pass == 0 ? 0.8 : 0);
    const uint32_t col = pass == 0 ? edge : ink;
    switch (colour % 8) {
      case 0:
        Heart(c, x, y - 0.8, 3.0, col);
        break;
      case 1: {
        const double xs[4] = {x, x + 3.3, x, x - 3.3}, ys[4] = {y - 4, y, y + 4, y};
        Polygon(c, xs, ys, 4, col);
        break;
      }
      case 2: {
        const double xs[3] = {x, x + 4, x - 4}, ys[3] = {y - 3.8, y + 3.2, y + 3.2};
        Polygon(c, xs, ys, 3, col);
        break;
      }
      case 3:
        StarShape(c, x, y + 0.3, 4.4, 1.9, 0, col);
        break;
      case 4:
        for (int32_t py = 0; py < c.height; ++py) {
          for (int32_t px = 0; px < c.width; ++px) {
            const double dx = px + 0.5 - x, dy = py + 0.5 - y, ex = dx - 1.7, ey = dy + 1.2;
            if (dx * dx + dy * dy <= 14.0 && ex * ex + ey * ey > 9.0) c.Set(px, py, col);
          }
        }
        break;
      case 5: {
        const double xs[4] = {x - 3, x + 3, x + 3, x - 3}, ys[4] = {y - 3, y - 3, y + 3, y + 3};
        Polygon(c, xs, ys, 4, col);
        break;
      }
      case 6:
        RingAt(c, x, y, 3.8, 1.6, col);
        break;
      default:
        ThickLine(c, x - 3.5, y, x + 3.5, y, 2.4, col);
        ThickLine(c, x, y - 3.5, x, y + 3.5, 2.4, col);
        break;
    }
  }
}

}  // namespace

// One set has 21 pictures per colour from 280, the other 27 per colour from 479, so 301 and 506
// are both colour 1. The range is not checked: only 280..447 and 479..694 give 0..7.
int32_t BubbleColourOf(int32_t n) { return n < 479 ? (n - 280) / 21 : (n - 479) / 27; }

Canvas DrawBubbleIdle(int32_t frame, int32_t frames, uint32_t tint, int32_t colour) {
  // One-player bubbles blink (four frames); two-field bubbles turn their glint (eight).
  if (frames <= 4) {
    Canvas c = Ball16(tint, 0);
    ColourSymbol(c, colour, 8.5, 9, tint);
    if (frame == 1 || frame == 2) Sparkle(c, 5, 5);
    return c;
  }
  // The glint positions go up and back down, so the last frame leads into the first without a
  // jump.
  static constexpr int32_t glints[8] = {0, 1, 2, 3, 3, 2, 1, 0};
  Canvas c = Ball16(tint, glints[frame % 8]);
  ColourSymbol(c, colour, 8.5, 9, tint);
  return c;
}

Canvas DrawBubbleBurst(int32_t frame, int32_t frames, uint32_t tint) { return Burst(24, frame, frames, tint); }

Canvas DrawBubbleLanding(int32_t frame, uint32_t tint, int32_t colour) {
  // Squashed on impact, then springing back to round.
  static constexpr double shape[6][3] = {{8.0, 5.5, 10.0}, {7.8, 6.2, 9.5}, {6.8, 8.0, 8.0},
                                         {7.2, 7.8, 8.0},  {7.6, 7.3, 8.2}, {7.5, 7.5, 8.0}};
  Canvas c(16, 16, KeyColour);
  // Each row holds half width, half height and centre y. The flattest row reaches down to 10.0 +
  // 5.5 = 15.5, the same as the round ball, so the bubble seems to rest on its lower edge.
  const auto& s = shape[frame % 6];
  ShadedBall(c, 8, s[2], s[0], s[1], tint);
  // The symbol follows the centre; in the last row it lands at (8.5, 9), where DrawBubbleIdle puts
  // it, so the change to idle does not jump.
  ColourSymbol(c, colour, 8.5, s[2] + 1, tint);
  return c;
}

Canvas DrawBubbleFragment(int32_t frame, uint32_t tint) {
  // Half width and half height trade places between frames 0 and 2, which makes the fragment
  // appear to tumble.
  static constexpr double shape[4][2] = {{3.5, 2.2}, {2.8, 2.8}, {2.2, 3.5}, {2.8, 2.8}};
  Canvas c(8, 8, KeyColour);
  ShadedBall(c, 4, 4, shape[frame % 4][0], shape[frame % 4][1], tint, frame % 4);
  return c;
}

Canvas DrawGarbageBubble(uint32_t tint, int32_t colour) {
  // Dulled: a bubble sent by the other side, still showing its colour's symbol.
  const uint32_t dull = Mix(tint, 0x808080, 110);
  Canvas c = Ball16(dull, 0);
  // The symbol takes its ink and edge from the dulled tint too, so it fades along with the ball.
  ColourSymbol(c, colour, 8.5, 9, dull);
  return c;
}

Canvas DrawSpecial(Art art, int32_t frame, int32_t frames) {
  switch (art) {
    case Art::FireBubble: {
      Canvas c = Ball16(0xE04010, 0);
      // Flames licking up the ball, flickering from frame to frame.
      static constexpr int32_t lick[4][3] = {{5, 8, 11}, {4, 8, 12}, {6, 9, 11}, {5, 7, 10}};
      for (int32_t k = 0; k < 3; ++k) {
        const int32_t x = lick[frame % 4][k], h = 4 + (frame + k) % 3;
        for (int32_t y = 0; y < h; ++y) {
          c.Set(x, 7 - y, y < h - 2 ? 0xFFD040 : 0xFFF8C0);
          if (y < h - 2) c.Set(x + 1, 7 - y, 0xFF9020);
        }
      }
      return c;
    }
    case Art::HeavyBlock: {
      Canvas c(16, 16, KeyColour);
      VerticalGradient(c, 1, 1, 14, 14, 0xB0B8C0, 0x505860);
      FrameRect(c, 0, 0, 16, 16, 0x202428);
      for (auto [x, y] : {std::pair{3, 3}, {12, 3}, {3, 12}, {12, 12}}) {
        c.Set(x, y, 0xF0F0F0);
        c.Set(x + 1, y + 1, 0x303438);
      }
      return c;
    }
    case Art::Star: {
      Canvas c(16, 16, KeyColour);
      StarShape(c, 8, 8.5, 8.2, 3.8, 72.0 * frame / frames, 0x603800);
      StarShape(c, 8, 8.5, 6.8, 3.0, 72.0 * frame / frames, 0xF8D020);
      StarShape(c, 7.5, 8, 3.5, 1.5, 72.0 * frame / frames, 0xFFF8C0);
      return c;
    }
    case Art::Pop: {
      Canvas c(24, 24, KeyColour);
      for (int32_t k = 0; k < 8; ++k) {
        const double a = 22.5 * (2 * k + frame), r0 = 3.0 + 4 * frame, r1 = 9.0 + 2 * frame;
        ThickLine(c, 12 + Cosine(a) * r0, 12 + Sine(a) * r0, 12 + Cosine(a) * r1, 12 + Sine(a) * r1, 2.0,
                  k % 2 == 0 ? 0xFFFFFF : 0xFFE880);
      }
      return c;
    }
    case Art::Block: {
      Canvas c(16, 16, KeyColour);
      FillRect(c, 0, 0, 16, 16, 0x8A5A30);
      for (int32_t y : {0, 5, 10, 15}) FillRect(c, 0, y, 16, 1, 0x3A2410);
      for (int32_t row = 0; row < 3; ++row) {
        const int32_t x = row % 2 == 0 ? 7 : 3;
        FillRect(c, x, row * 5 + 1, 1, 4, 0x3A2410);
        FillRect(c, x + 8, row * 5 + 1, 1, 4, 0x3A2410);
      }
      FrameRect(c, 0, 0, 16, 16, 0x3A2410);
      return c;
    }
    case Art::GreyBubble:
      return Ball16(0x8C8C8C, 0);
    case Art::AttackBubble: {
      Canvas c = Ball16(0xE8E8F0, frame % 4);
      for (int32_t k = 0; k < 3; ++k) c.Set(2 + k * 5, 15 - (frame + k) % 3, 0xC0E0FF);
      return c;
    }
    case Art::BubbleAppear: {
      Canvas c(16, 16, KeyColour);
      const double r = 2.0 + 1.4 * frame;
      ShadedBall(c, 8, 8, r, r, Mix(0xFFFFFF, 0xA0A8B8, frame * 256 / frames));
      return c;
    }
    case Art::ArrivalBurst:
      return Burst(24, frame, frames, 0xE8E8F0);
    case Art::RisingBubble:
      return SoapBubble(frame);
    default:
      return Canvas(1, 1, KeyColour);
  }
}

}  // namespace pictures

namespace pictures {

// Map pieces, kinds 15..21 (456..478): a gem of its own shape and colour per
// kind, glinting through its idle frames.
Canvas DrawMapPiece(int32_t n) {
  static constexpr int32_t firsts[7] = {456, 458, 461, 463, 469, 473, 475};
  static constexpr int32_t sides[7] = {4, 6, 3, 5, 4, 12, 8};
  static constexpr uint32_t colours[7] = {0xE03040, 0x3070F0, 0x30C060, 0xF0D020, 0xB050E0, 0x30D0D0, 0xF08030};
  // Finds the last kind whose first picture is not above n. For 465 that is kind 3 (463..468),
  // frame 2 of 6. The kind < 6 test must come first, as it stops the read past the end of firsts.
  int32_t kind = 0;
  while (kind < 6 && n >= firsts[kind + 1]) ++kind;
  const int32_t frame = n - firsts[kind];
  const int32_t frames = (kind < 6 ? firsts[kind + 1] : 479) - firsts[kind];
  Canvas c(16, 16, KeyColour);
  const int32_t count = sides[kind];
  // Only kinds 3 and 4 spin, and only by the angle of one side, after which the outline repeats:
  // 465 is turned 72 * 2 / 6 = 24 degrees.
  const double turn = (kind == 3 || kind == 4) ? 360.0 / count * frame / frames : 0;
  // Room for 12 corners, the largest entry in sides; a gem with more needs larger arrays.
  double xs[12], ys[12], xi[12], yi[12];
  for (int32_t i = 0; i < count; ++i) {
    const double a = -90 + turn + 360.0 * i / count;
    xs[i] = 8 + Cosine(a) * 7.8;
    ys[i] = 8 + Sine(a) * 7.8;
    xi[i] = 8 + Cosine(a) * 5.6;
    yi[i] = 8 + Sine(a) * 5.6;
  }
  Polygon(c, xs, ys, count, Mix(colours[kind], 0x000000, 150));
  Polygon(c, xi, yi, count, colours[kind]);
  // The glint walks across the gem from frame to frame.
  const int32_t gx = 4 + 8 * frame / (frames > 1 ? frames : 1), gy = 5;
  // The column advances with the frame: a kind with four frames has its glint at 4, 6, 8 and 10.
  c.Set(gx, gy, 0xFFFFFF);
  c.Set(gx + 1, gy, Mix(colours[kind], 0xFFFFFF, 180));
  c.Set(gx, gy + 1, Mix(colours[kind], 0xFFFFFF, 180));
  return c;
}

// The battle ship's defeat: the blast (2117) and the explosion dying away (2118..2124).
Canvas DrawExplosion(int32_t frame) {
  Canvas c(64, 64, KeyColour);
  const double r = 10 + 2.8 * frame;
  // The smoke share starts at 40 in frame 3 and reaches 200 in frame 7, the last of 2117..2124.
  const int32_t smoke = frame < 3 ? 0 : (frame - 2) * 40;  // later frames turn to smoke
  for (int32_t y = 0; y < 64; ++y) {
    for (int32_t x = 0; x < 64; ++x) {
      const double dx = x + 0.5 - 32, dy = y + 0.5 - 32;
      const double d = std::sqrt(dx * dx + dy * dy);
      // A ragged edge: the radius wobbles with the direction.
      const double wobble = 3 * Sine(7 * (dy * 57 / (d + 1)) + 40.0 * frame) + 2 * Sine(5 * (dx * 57 / (d + 1)));
      // The wobble moves the edge by at most 5 pixels either way.
      if (d > r + wobble) continue;
      // From frame 6 on, every second pixel stays in the key colour as a checkerboard, so the
      // fading cloud looks thin.
      if (frame >= 6 && (x + y) % 2 != 0) continue;
      const double t = d / (r + 3);
      uint32_t colour = t < 0.35 ? 0xFFF8D0 : (t < 0.65 ? 0xFFD040 : (t < 0.85 ? 0xFF8020 : 0xC03010));
      c.Set(x, y, Mix(colour, 0x383030, smoke));
    }
  }
  return c;
}

Canvas DrawCloud() {
  Canvas c(96, 48, KeyColour);
  static constexpr int32_t puffs[][3] = {{20, 30, 13}, {40, 20, 17}, {62, 22, 15}, {78, 31, 12}, {48, 33, 13}};
  // All the shadows go down before any white puff. In a single loop, a later puff's shadow would
  // darken the white of its neighbour.
  for (const auto& p : puffs) Disc(c, p[0], p[1] + 2, p[2], 0xB8C8E0);
  for (const auto& p : puffs) Disc(c, p[0], p[1], p[2], 0xF8FCFF);
  return c;
}

}  // namespace pictures
