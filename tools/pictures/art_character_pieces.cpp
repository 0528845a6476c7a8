// The two composite opponents, drawn piece by piece around their place: the
// battle ship (hull, side pods, flames, sparks, launcher) and the sea king's
// spell and defeat, and the scrap both leave behind.
#include <cmath>

#include "tools/pictures/art.h"
#include "tools/pictures/art_characters.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

// Paints one small picture per number on a canvas filled with KeyColour, layering plain shapes so
// that later ones cover earlier ones. DrawCharacterArt is the entry: it sends the ship's numbers
// to DrawShipPiece, the king's spell, defeat and scrap to DrawFinalPiece, and looks up the rest
// with PoseRunOf, whose run says which figure, mood and frame to draw. No state is kept between
// pictures; a Scatter is built afresh from the damage or the frame number. A number that nothing
// claims comes back as an empty KeyColour canvas.
constexpr uint32_t Steel = 0x8890A0, Stripe = 0xC83020, Glass = 0x60D8F0;

// The hull: a wide armoured saucer with a glass cockpit and two nozzles below.
// damage 0 whole, 1..3 more and more broken.
void Hull(Canvas& c, int32_t damage) {
  const double cx = c.width / 2.0;
  // The nozzles go first so that the hull, whose lowest point is y 49, overlaps their tops. Their
  // centres 16 and 56 are fixed and balance around 36, so they match the hull's middle on a canvas
  // 72 wide.
  for (double nx : {16.0, 56.0}) ShadedBox(c, nx - 5, 44, 10, 12, 0x505860);
  // Damage darkens by weight: 3 gives 150 here and 180 for the glass, so some of the own colour
  // remains even on the worst hull.
  const uint32_t body = Mix(Steel, 0x302020, damage * 50);
  ShadedBall(c, cx, 34, 31, 15, body);
  ThickLine(c, cx - 28, 36, cx + 28, 36, 3, Mix(Stripe, 0x201010, damage * 50));
  for (int32_t k = -3; k <= 3; ++k) c.Set(static_cast<int32_t>(cx + k * 8), 42, 0xE0E8F0);
  ShadedBall(c, cx, 21, 14, 12, Mix(Glass, 0x203040, damage * 60));
  // The cockpit's two lamps are the ship's eyes.
  const uint32_t eye = damage == 0 ? 0xFFF060 : 0x603020;
  Ellipse(c, cx - 5, 21, 2.5, 3, OutlineInk);
  Ellipse(c, cx + 5, 21, 2.5, 3, OutlineInk);
  Ellipse(c, cx - 5, 21, 1.6, 2.1, eye);
  Ellipse(c, cx + 5, 21, 1.6, 2.1, eye);
  if (damage == 0) return;
  // The seed depends on the damage alone, and cracks, fires and smoke draw from this one sequence,
  // so an extra Next call shifts everything after it.
  Scatter s{static_cast<uint32_t>(damage * 977)};
  // Marks grow with the damage: level 2 has six cracks, two fires and two puffs of smoke.
  for (int32_t k = 0; k < damage * 3; ++k) {
    const double x0 = 8 + s.Next(48), y0 = 24 + s.Next(20);
    ThickLine(c, x0, y0, x0 + s.Next(9) - 4, y0 + s.Next(7) - 3, 1.2, 0x201818);
  }
  for (int32_t k = 0; k < damage; ++k) {
    const double fx = 14 + s.Next(36), fy = 20 + s.Next(10);
    Ellipse(c, fx, fy, 4, 5, 0xF06020);
    Ellipse(c, fx, fy + 1, 2, 3, 0xFFE060);
  }
  for (int32_t k = 0; k < damage; ++k) Ellipse(c, 10 + s.Next(44), 4 + s.Next(8), 4, 3, 0x585058);
}

// A side pod: a round engine with a cannon; raise 0 points the cannon down and
// out, 4 straight up; drooping pods hang down and spark.
void Pod(Canvas& c, double raise, bool right, bool droop, bool flag, int32_t flicker) {
  const double cx = 12, cy = droop ? 20 : 18;
  // Raise 0 gives 30 degrees, 2 gives 102 and 4 gives 174, a little short of straight up.
  const double a = droop ? 10 : 30 + raise * 36;  // degrees from pointing down, outwards
  const double s = right ? 1 : -1;
  // Because y grows downwards, adding the cosine makes angle 0 hang down, and s mirrors the cannon
  // to the pod's outer side.
  const double ex = cx + s * Sine(a) * 11, ey = cy + Cosine(a) * 11;
  OutlinedLine(c, cx, cy, ex, ey, 4, 0x505860);
  ShadedBall(c, cx, cy, 8, 9, Steel);
  ThickLine(c, cx - 7, cy, cx + 7, cy, 2, Stripe);
  Ellipse(c, ex, ey, 2, 2, 0x202020);
  if (flag) {
    ThickLine(c, ex, ey, ex, ey - 10, 1.2, 0x303030);
    const double xs[3] = {ex, ex + s * 8, ex}, ys[3] = {ey - 10, ey - 7, ey - 4};
    Polygon(c, xs, ys, 3, 0xFFE040);
  }
  if (droop) {
    // Sparks jump off the failing engine, in other places every frame.
    for (int32_t k = 0; k < 3; ++k) {
      // Flicker 0 lifts the middle spark by two pixels; flicker 1 lifts the outer two instead and
      // moves all three two pixels right.
      const double sx = cx - 6 + k * 6 + flicker * 2, sy = cy - 10 - (k + flicker) % 2 * 2;
      Twinkle(c, sx, sy, 1.5, k % 2 == 0 ? 0xFFF080 : 0xFFFFFF);
    }
    Ellipse(c, cx + (flicker == 0 ? -3 : 3), cy + 3, 2, 1.5, 0x404040);
  }
}

void Flame(Canvas& c, int32_t frame) {
  // The three frames give lengths 15, 19 and 23. The broad end lies on the canvas's top edge, so
  // the flame joins whatever is placed above it.
  const double len = 15 + 4 * (frame % 3);
  const double xs[3] = {2, 14, 8}, ys[3] = {0, 0, len + 4};
  Polygon(c, xs, ys, 3, 0xF05010);
  const double xi[3] = {4.5, 11.5, 8}, yi[3] = {0, 0, len - 2};
  Polygon(c, xi, yi, 3, 0xFFC030);
  Ellipse(c, 8, 3, 2.5, 3 + frame % 2, 0xFFFFE0);
}

void Sparks(Canvas& c, int32_t frame) {
  Scatter s{static_cast<uint32_t>(frame * 7919 + 13)};
  for (int32_t bolt = 0; bolt < 3; ++bolt) {
    // Bolts start 20 pixels apart, and each of the four strokes begins where the last ended, which
    // keeps the zigzag connected.
    double x = 4 + s.Next(8) + bolt * 20, y = 2 + s.Next(6);
    for (int32_t k = 0; k < 4; ++k) {
      const double nx = x + s.Next(9) - 2, ny = y + 4 + s.Next(3);
      // The wide blue stroke must come before the thin white one, or it would hide the bright
      // core.
      ThickLine(c, x, y, nx, ny, 2.2, 0x4060FF);
      ThickLine(c, x, y, nx, ny, 1.0, 0xFFFFFF);
      x = nx;
      y = ny;
    }
  }
  for (int32_t k = 0; k < 5; ++k) c.Set(s.Next(64), s.Next(24), 0xFFF8A0);
}

// The cannon of the ship's own launcher, turned towards the aim of the pair of
// angles it stands for.
void Cannon(Canvas& c, int32_t pair) {
  // The angle is measured from straight up, positive to the right: pair 0 gives about 85.8
  // degrees, pair 15 about 1.4 and pair 30 about -83.
  const double a = (31 - (2 * pair + 0.5)) * 2.8125;
  const double dx = Sine(a), dy = -Cosine(a);
  OutlinedLine(c, 24, 24, 24 + dx * 21, 24 + dy * 21, 7, 0x606878);
  ThickLine(c, 24 + dx * 18, 24 + dy * 18, 24 + dx * 21, 24 + dy * 21, 7, Stripe);
  // The shine runs along the barrel, moved two pixels sideways by the perpendicular (-dy, dx);
  // with the barrel upright it lies right of the middle.
  ThickLine(c, 24 + dx * 4 - dy * 2, 24 + dy * 4 + dx * 2, 24 + dx * 18 - dy * 2, 24 + dy * 18 + dx * 2, 1.2, 0xC0C8D8);
  // The mount is drawn last to cover the barrel's root at the pivot (24, 24).
  ShadedBall(c, 24, 24, 10, 10, Steel);
  ShadedBall(c, 24, 24, 4, 4, Stripe);
}

void LauncherBody(Canvas& c) {
  const double xs[4] = {8, 40, 47, 1}, ys[4] = {2, 2, 31, 31};
  OutlinedPolygon(c, xs, ys, 4, 0x586070);
  ThickLine(c, 4, 18, 44, 18, 3, Stripe);
  for (int32_t k = 0; k < 5; ++k) Ellipse(c, 8 + k * 8, 26, 1.3, 1.3, 0xC0C8D8);
}

// Scrap: a tumbling plate (falling) or a smoking heap (frame 0..2).
void Scrap(Canvas& c, int32_t heapFrame) {
  // A negative frame selects the falling plate; DrawFinalPiece passes -1 for it.
  if (heapFrame < 0) {
    const double xs[4] = {6, 24, 27, 9}, ys[4] = {14, 8, 22, 27};
    OutlinedPolygon(c, xs, ys, 4, Steel);
    ThickLine(c, 8, 19, 25, 14, 2, Stripe);
    for (int32_t k = 0; k < 3; ++k) Ellipse(c, 10 + k * 6, 5 - k, 3, 2.5, 0x686068);
    return;
  }
  const double xs[6] = {2, 10, 20, 30, 40, 46}, ys[6] = {31, 20, 15, 17, 22, 31};
  OutlinedPolygon(c, xs, ys, 6, 0x606070);
  ThickLine(c, 12, 24, 26, 19, 2, Stripe);
  ThickLine(c, 28, 26, 38, 22, 2, Steel);
  ShadedBall(c, 33, 27, 4, 3, Steel);
  for (int32_t k = 0; k < 3; ++k) {
    // The puffs share the heights 12, 8 and 4. Each climbs one step per frame and the highest
    // drops back to 12, so three frames close the loop.
    const double py = 12 - ((heapFrame + k) % 3) * 4, px = 22 + Sine(120.0 * (heapFrame + k)) * 3;
    Ellipse(c, px, py, 3 + k, 2.5 + k * 0.5, Mix(0x909098, 0x404048, k * 80));
  }
}

}  // namespace

// Number ranges encode the arguments: 1623 is a right pod with raise 2, 1628 a drooping left pod
// with flicker 1, 1651 a hull with damage 2. Unmatched numbers such as 1614 leave the canvas
// empty.
Canvas DrawShipPiece(int32_t n, int32_t width, int32_t height) {
  Canvas c(width, height, KeyColour);
  if (n == 760)
    LauncherBody(c);
  else if (n >= 761 && n <= 791)
    Cannon(c, n - 761);
  else if (n == 1613)
    Hull(c, 0);
  else if (n >= 1616 && n <= 1625)
    Pod(c, (n - 1616) % 5, n >= 1621, false, false, 0);
  else if (n == 1627 || n == 1628 || n == 1631 || n == 1632)
    Pod(c, 0, n >= 1631, true, false, (n + 1) % 2);
  else if (n == 1641 || n == 1643)
    Pod(c, 4, n == 1643, false, true, 0);
  else if (n >= 1644 && n <= 1649)
    Flame(c, (n - 1644) % 3);
  else if (n >= 1650 && n <= 1652)
    Hull(c, n - 1649);
  else if (n >= 1726 && n <= 1740)
    Sparks(c, n - 1726);
  return c;
}

Canvas DrawFinalPiece(int32_t n, int32_t width, int32_t height) {
  Canvas c(width, height, KeyColour);
  const Look& king = CharacterLook(15);
  if (n >= 1684 && n <= 1688) {
    // A pillar of light rising from the ground beside the king.
    const int32_t k = n - 1684, top = height - (k + 1) * height / 5;
    for (int32_t y = top; y < height; ++y) {
      // The half width grows from 5 at the top to at most 10, since y - top stays below the
      // height.
      const int32_t half = 5 + (y - top) * 6 / height;
      for (int32_t x = 16 - half; x < 16 + half; ++x) {
        const int32_t edge = x - (16 - half) < 2 || (16 + half) - x <= 2;
        // The weight cycles through 0 to 63, giving soft bands that shift by 13 from frame to
        // frame.
        c.Set(x, y, edge ? king.second : Mix(0xFFFFE0, king.skin, (y * 7 + k * 13) % 64));
      }
    }
    for (int32_t s = 0; s < 4; ++s)
      Twinkle(c, 6 + (s * 7 + k * 5) % 20, top + 4 + s * 9 % (height - top + 1), 2, 0xFFFFFF);
  } else if (n >= 1703 && n <= 1705) {
    // The king sinks into a heap and crumbles away.
    const int32_t k = n - 1703;
    // The figure is drawn at full size and just its lower 32 rows are copied, because the beaten
    // king has sunk into that half.
    Canvas full(48, 64, KeyColour);
    DrawFigure(full, king, Mood::LostLoop, 0, 1, 0);
    for (int32_t y = 0; y < 32; ++y) {
      for (int32_t x = 0; x < 48; ++x) {
        // Frame 1 drops the pixels with remainder 0, one in five; frame 2 drops remainders 0 to 2,
        // three in five.
        if (k > 0 && (x * 7 + y * 3) % 5 < k * 2 - 1) continue;
        c.Set(x, y, full.Get(x, y + 32));
      }
    }
  } else if (n == 1706) {
    const double xs[4] = {12, 21, 12, 3}, ys[4] = {2, 12, 22, 12};
    OutlinedPolygon(c, xs, ys, 4, 0xE02050);
    const double xi[3] = {12, 17, 7}, yi[3] = {4, 11, 11};
    Polygon(c, xi, yi, 3, 0xFF90B0);
  } else if (n == 1707) {
    RingAt(c, 16, 16, 15, 2, king.second, true);
    RingAt(c, 16, 16, 12, 1.2, 0xFFF0A0, true);
  } else if (n >= 1708 && n <= 1713) {
    const int32_t k = n - 1708;
    // The burst's ring grows from radius 6 to 23 around (24, 24), staying within a canvas 48 wide.
    RingAt(c, 24, 24, 6 + 3.4 * k, k < 3 ? 3 : 2, Mix(0xFFF0C0, 0xE02050, k * 40), k >= 4);
    for (int32_t s = 0; s < 8; ++s) {
      // Eight rays turn 10 degrees per frame and move outwards with the ring, from 4..9 in the
      // first frame to 19..24 in the last.
      const double a = 45.0 * s + 10 * k, r0 = 4 + 3 * k, r1 = r0 + 5;
      ThickLine(c, 24 + Cosine(a) * r0, 24 + Sine(a) * r0, 24 + Cosine(a) * r1, 24 + Sine(a) * r1, 1.6,
                s % 2 == 0 ? 0xFF90B0 : 0xFFFFFF);
    }
  } else if (n == 1714) {
    Scrap(c, -1);
  } else if (n >= 1715 && n <= 1717) {
    Scrap(c, n - 1715);
  }
  return c;
}

Canvas DrawCharacterArt(int32_t n, int32_t width, int32_t height) {
  if (n == 760 || (n >= 761 && n <= 791) || (n >= 1613 && n <= 1652) || (n >= 1726 && n <= 1740)) {
    return DrawShipPiece(n, width, height);
  }
  if (n >= 1684 && n <= 1688) return DrawFinalPiece(n, width, height);
  if (n >= 1703 && n <= 1717) return DrawFinalPiece(n, width, height);
  Canvas c(width, height, KeyColour);
  const PoseRun* run = PoseRunOf(n);
  if (run == nullptr) return c;
  const Look& look = CharacterLook(run->character);
  // The run's last number is inclusive, hence the + 1; i counts frames from 0.
  const int32_t i = n - run->first, count = run->last - run->first + 1;
  // These four moods are no standing figures, and PoseFor has no case for them, so they need their
  // own routine.
  if (run->mood == Mood::Heap || run->mood == Mood::Flake || run->mood == Mood::Wisp || run->mood == Mood::Heart) {
    DrawFigureExtra(c, look, run->mood, i, count);
  } else {
    DrawFigure(c, look, run->mood, i, count, run->lift);
  }
  return c;
}

}  // namespace pictures
