// The little round figure of the one-player screens: a shaded ball body with
// fin arms, two feet, big eyes and a crest, posed by a handful of numbers.
#include "tools/pictures/art_screens2.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

// Draws a posed figure from a Figure record by painting shaded balls, flat ovals and pixel strokes
// onto the caller's canvas. DrawFigure works from back to front: feet, the crests that stick out
// behind, body, belly and face patch, worn hats, arms, eyes and mouth. Later shapes cover earlier
// ones, so the order of the calls decides what is visible. PlayerFigure only fills in a record for
// one of the selection roles; the caller may change its pose before passing it to DrawFigure.
// Positions are in pixels with y growing downward.
constexpr uint32_t Ink = 0x101828;

// A flat ellipse with pixel centres inside it.
void Oval(Canvas& c, double cx, double cy, double rx, double ry, uint32_t colour) {
  // The extra pixel on each side makes up for the casts cutting off fractions; the test below
  // decides what is painted. Both radii must be above zero because they are divisors.
  for (int32_t y = static_cast<int32_t>(cy - ry - 1); y <= static_cast<int32_t>(cy + ry + 1); ++y) {
    for (int32_t x = static_cast<int32_t>(cx - rx - 1); x <= static_cast<int32_t>(cx + rx + 1); ++x) {
      const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
      if (nx * nx + ny * ny <= 1.0) c.Set(x, y, colour);
    }
  }
}

// A short stroke of single pixels from (x0, y0) to (x1, y1).
void Stroke(Canvas& c, double x0, double y0, double x1, double y1, uint32_t colour) {
  const double dx = x1 - x0, dy = y1 - y0;
  // One more than the whole part of |dx| + |dy|, so each step moves less than a pixel on either
  // axis and leaves no gaps. From (0, 0) to (3, 4) that is 8 steps. A stroke of no length still
  // gets 1 step, which keeps the divisions below valid.
  const int32_t steps = static_cast<int32_t>((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy)) + 1;
  for (int32_t k = 0; k <= steps; ++k) {
    c.Set(static_cast<int32_t>(x0 + dx * k / steps), static_cast<int32_t>(y0 + dy * k / steps), colour);
  }
}

void Eye(Canvas& c, double x, double y, double size, const Figure& f) {
  // Closed and happy eyes are just strokes and return early; the other kinds go on to the white
  // and the pupil.
  switch (f.eyes) {
    case Eyes::Closed:
      Stroke(c, x - size, y + 1, x + size, y + 1, Ink);
      return;
    case Eyes::Happy:  // an upturned arc
      Stroke(c, x - size, y + 1, x, y - size * 0.6, Ink);
      Stroke(c, x, y - size * 0.6, x + size, y + 1, Ink);
      return;
    default:
      break;
  }
  // Wide eyes get a larger white here and a smaller pupil below, so more white shows around it.
  const double grow = f.eyes == Eyes::Wide ? 1.25 : 1.0;
  // The dark rim is an oval 0.6 larger, painted first so that the white leaves only its edge.
  // DrawFigure passes r * 0.2 + 0.4 as size, so bodies with a radius below about 12 get no rim and
  // no glint, but a relatively taller pupil.
  if (size >= 2.8) Oval(c, x, y, size * 0.95 * grow + 0.6, size * 1.3 * grow + 0.6, Ink);
  Oval(c, x, y, size * 0.95 * grow, size * 1.3 * grow, 0xFFFFFF);
  const double px = x + f.facing * size * 0.45, py = y + (f.eyes == Eyes::Up ? -size * 0.6 : size * 0.15);
  const bool small = size < 2.8;
  const double pupil = f.eyes == Eyes::Wide ? size * 0.4 : size * (small ? 0.5 : 0.6);
  Oval(c, px, py, pupil, pupil * (small ? 1.6 : 1.2), Ink);
  if (!small) c.Set(static_cast<int32_t>(px - pupil * 0.4), static_cast<int32_t>(py - pupil * 0.5), 0xFFFFFF);
}

void Arm(Canvas& c, const Figure& f, int32_t side, double raise, double rx) {
  // From hanging at the side (50 degrees below the middle) to raised (70 above).
  const double angle = 50 - 110 * raise;
  // Raise 0 gives 50 degrees, 0.5 gives -5 and 1 gives -60, negative being above the middle. The
  // longer reach offsets the smaller cosine at the top: the arm is about 0.6 rx out at both ends
  // of the swing.
  const double out = rx * (0.95 + 0.25 * raise);
  const double ax = f.cx + side * out * Cosine(angle), ay = f.cy + f.r * 0.95 * Sine(angle);
  const double len = f.r * 0.42, thick = f.r * 0.24 + 0.8;
  // The ellipse cannot be tilted, so above 0.6 its two radii are swapped and the arm stands
  // upright instead of lying flat.
  ShadedBall(c, ax, ay, raise > 0.6 ? thick : len, raise > 0.6 ? len : thick, Mix(f.body, 0x000000, 40));
}

}  // namespace

void DrawFigure(Canvas& c, const Figure& f) {
  // Squash 0.3 on radius 10 gives 13 by 7. It must stay between -1 and 1, or one radius is no
  // longer positive.
  const double rx = f.r * (1 + f.squash), ry = f.r * (1 - f.squash);
  const double bottom = f.cy + ry;
  // Feet behind the body: the forward one lower and further out.
  for (int32_t side = -1; side <= 1; side += 2) {
    // Step has opposite signs for the two feet: at 0.5 the right foot gets 0.5 and the left -0.5.
    const double forward = side * f.step;
    const double fx = f.cx + side * f.r * 0.45 + f.facing * f.r * 0.25 + f.facing * forward * f.r * 0.25;
    // Only the foot with a positive share is raised, by 1.8 pixels at radius 12 and step 1; the
    // other stays at the base. Lift moves both feet down, away from the body.
    const double fy = bottom - f.r * 0.05 - (forward > 0 ? forward * f.r * 0.15 : 0) + f.lift;
    ShadedBall(c, fx, fy, f.r * 0.38 + (f.facing != 0 ? 1 : 0), f.r * 0.22 + 0.5, f.feet);
  }
  // Head pieces behind the body, then the body, then those worn over it.
  const double top = f.cy - ry;
  // Zero means unset here, as it does for skin and belly, so pure black cannot be chosen for any
  // of them.
  const uint32_t trim = f.trim != 0 ? f.trim : f.feet;
  // Crests in this switch are partly hidden by the body painted after it. Crown, Cap, Beanie and
  // TopHat fall through to the second switch, and None is drawn in neither; a new crest belongs in
  // just one of them.
  switch (f.crest) {
    case Crest::Curl:  // a curl of surf
      ShadedBall(c, f.cx - f.facing * 1.5, top + 0.5, f.r * 0.32, f.r * 0.32, Mix(f.body, 0xFFFFFF, 90));
      break;
    case Crest::Bow:
      ShadedBall(c, f.cx - f.r * 0.28, top + 1, f.r * 0.3, f.r * 0.22, trim);
      ShadedBall(c, f.cx + f.r * 0.28, top + 1, f.r * 0.3, f.r * 0.22, trim);
      break;
    case Crest::Antenna:
      Stroke(c, f.cx, top + 1, f.cx + f.facing * 2, top - f.r * 0.45, 0x606878);
      ShadedBall(c, f.cx + f.facing * 2, top - f.r * 0.5, f.r * 0.2 + 0.5, f.r * 0.2 + 0.5, trim);
      break;
    case Crest::Bumps:  // the raised eyes of a frog
      ShadedBall(c, f.cx - rx * 0.45, top + 2, f.r * 0.32, f.r * 0.3, f.body);
      ShadedBall(c, f.cx + rx * 0.45, top + 2, f.r * 0.32, f.r * 0.3, f.body);
      break;
    case Crest::EyeStalks:
      for (int32_t side = -1; side <= 1; side += 2) {
        Stroke(c, f.cx + side * rx * 0.3, top + 2, f.cx + side * rx * 0.4, top - f.r * 0.35, Mix(f.body, 0, 60));
        ShadedBall(c, f.cx + side * rx * 0.4, top - f.r * 0.4, f.r * 0.2 + 0.5, f.r * 0.2 + 0.5, 0xF8F8F8);
      }
      break;
    case Crest::Horns:
    case Crest::Ears:
    case Crest::PointHat: {
      const bool hat = f.crest == Crest::PointHat;
      const double h = hat ? f.r * 1.1 : f.r * 0.5, w = hat ? f.r * 0.7 : f.r * (f.crest == Crest::Ears ? 0.3 : 0.2);
      const uint32_t colour = f.crest == Crest::Ears ? f.body : trim;
      // The hat makes a single pass with side 0, in the centre; horns and ears make two, at -1 and
      // 1. Each is a triangle built from rows that narrow from w to almost nothing.
      for (int32_t side = (hat ? 0 : -1); side <= (hat ? 0 : 1); side += 2) {
        const double bx = f.cx + side * rx * 0.5;
        for (int32_t y = 0; y <= static_cast<int32_t>(h); ++y) {
          const double half = w * (h - y) / h;
          Stroke(c, bx - half, top + 3 - y, bx + half, top + 3 - y, y == 0 ? Ink : colour);
        }
      }
      break;
    }
    case Crest::Plume:
      for (int32_t k = 0; k < 5; ++k) ShadedBall(c, f.cx - f.facing * k * 1.2, top - 1 - k * 0.8, 2.2, 2.2, trim);
      break;
    case Crest::Spines:
      for (int32_t k = 0; k < 12; ++k) {
        const double a = 30.0 * k;
        // Spines start inside the body, at 0.8 of its radii, so no gap shows at the rim, and end 3
        // pixels beyond it.
        Stroke(c, f.cx + rx * 0.8 * Cosine(a), f.cy + ry * 0.8 * Sine(a), f.cx + (rx + 3) * Cosine(a),
               f.cy + (ry + 3) * Sine(a), Mix(f.body, 0x000000, 90));
      }
      break;
    case Crest::Fin:
      for (int32_t y = 0; y < static_cast<int32_t>(f.r * 0.6); ++y) {
        // The left end moves in one pixel per row while the right end stays put, giving a sloping
        // front and an upright back whichever way the figure faces.
        Stroke(c, f.cx - f.r * 0.4 + y, top + 2 - y, f.cx + f.r * 0.3, top + 2 - y, trim);
      }
      break;
    default:
      break;
  }
  ShadedBall(c, f.cx, f.cy, rx, ry, f.body);
  // Belly, a paler oval low on the body, turned with the figure.
  Oval(c, f.cx + f.facing * rx * 0.2, f.cy + ry * (f.skin != 0 ? 0.6 : 0.35), rx * 0.55,
       ry * (f.skin != 0 ? 0.3 : 0.45), f.belly != 0 ? f.belly : Mix(f.body, 0xFFFFFF, 150));
  // Painted before the hats so that a cap can cover its upper edge. With a patch, the belly above
  // is set lower and flatter to make room.
  if (f.skin != 0) Oval(c, f.cx + f.facing * rx * 0.2, f.cy - ry * 0.1, rx * 0.68, ry * 0.46, f.skin);
  const int32_t ix = static_cast<int32_t>(f.cx), base = static_cast<int32_t>(top + f.r * 0.55);
  switch (f.crest) {
    case Crest::Crown: {
      const int32_t w = static_cast<int32_t>(f.r * 0.6), b = static_cast<int32_t>(top + 2);
      for (int32_t dx = -w; dx <= w; ++dx) {
        // Every w / 2 columns a point rises 4 pixels instead of 2: at radius 13, w is 7 and the
        // points fall at dx -7, -4, -1, 2 and 5. The test on w avoids a remainder by zero when w
        // is 1.
        const int32_t point = (dx + w) % (w > 2 ? w / 2 : 1) == 0 ? 4 : 2;
        for (int32_t y = b - point; y <= b; ++y) c.Set(ix + dx, y, y == b ? 0xB07010 : (dx < 0 ? 0xF8E060 : 0xF0C020));
      }
      c.Set(ix, b - 1, 0xE02828);
      break;
    }
    case Crest::Cap:     // a cap over the top of the head, its peak toward the facing side
    case Crest::Beanie:  // a round knitted hat with a bobble
      for (int32_t y = static_cast<int32_t>(top) - 1; y <= base; ++y) {
        for (int32_t x = static_cast<int32_t>(f.cx - rx); x <= static_cast<int32_t>(f.cx + rx); ++x) {
          // The body's own ellipse, slightly enlarged, so the hat follows any squash and covers
          // the body's edge down to the base row.
          const double nx = (x + 0.5 - f.cx) / (rx + 0.5), ny = (y + 0.5 - f.cy) / (ry + 0.8);
          if (nx * nx + ny * ny <= 1.0)
            c.Set(x, y, y == base ? Mix(trim, 0x000000, 90) : (nx < -0.3 ? Mix(trim, 0xFFFFFF, 70) : trim));
        }
      }
      if (f.crest == Crest::Cap) {
        const double peak = f.facing == 0 ? 0 : f.facing * rx * 0.55;
        Oval(c, f.cx + peak, base + 0.5, rx * 0.55, 1.4, Mix(trim, 0x000000, 60));
      } else {
        ShadedBall(c, f.cx, top - 1.5, f.r * 0.22 + 0.5, f.r * 0.22 + 0.5, Mix(trim, 0xFFFFFF, 120));
      }
      break;
    case Crest::TopHat:
      FillRect(c, ix - static_cast<int32_t>(rx * 0.7), static_cast<int32_t>(top) + 1,
               static_cast<int32_t>(rx * 1.4) + 1, 2, 0x282830);
      FillRect(c, ix - static_cast<int32_t>(rx * 0.45), static_cast<int32_t>(top - f.r * 0.6),
               static_cast<int32_t>(rx * 0.9) + 1, static_cast<int32_t>(f.r * 0.6) + 1, 0x282830);
      // The band lies on the hat's tall part and has to be painted after it.
      FillRect(c, ix - static_cast<int32_t>(rx * 0.45), static_cast<int32_t>(top - 1),
               static_cast<int32_t>(rx * 0.9) + 1, 1, trim);
      break;
    default:
      break;
  }
  // Arms come after body and hat, so a raised arm passes in front of both.
  Arm(c, f, -1, f.armLeft, rx);
  Arm(c, f, 1, f.armRight, rx);
  // Face, shifted toward where the figure looks.
  const double fx = f.cx + f.facing * rx * 0.2, ey = f.cy - ry * 0.22, size = f.r * 0.2 + 0.4;
  const double spread = f.facing == 0 ? rx * 0.34 : rx * 0.3;
  Eye(c, fx - spread, ey, size, f);
  Eye(c, fx + spread, ey, size, f);
  const double my = f.cy + ry * 0.22, mw = f.r * 0.22 + 0.5;
  switch (f.mouth) {
    case Mouth::Smile:
      Stroke(c, fx - mw, my - 1, fx, my, Ink);
      Stroke(c, fx, my, fx + mw, my - 1, Ink);
      break;
    case Mouth::Flat:
      Stroke(c, fx - mw * 0.7, my, fx + mw * 0.7, my, Ink);
      break;
    case Mouth::Open:
      Oval(c, fx, my + 0.5, mw * 0.7 + 0.3, mw * 0.8 + 0.3, Ink);
      Oval(c, fx, my + 1, mw * 0.4, mw * 0.35, 0xF06070);
      break;
    case Mouth::Grin:
      Oval(c, fx, my, mw + 0.3, mw * 0.7 + 0.3, Ink);
      // The white strip covers only the upper part of the dark oval, leaving an open mouth below
      // the teeth.
      Oval(c, fx, my - mw * 0.3, mw, mw * 0.35, 0xFFFFFF);
      break;
  }
}

// Roles 0 and 1 are the two players; any other value gives the robot. Pose fields keep the
// defaults of Figure.
Figure PlayerFigure(int32_t role, double cx, double cy, double r) {
  Figure f;
  f.cx = cx;
  f.cy = cy;
  f.r = r;
  f.skin = 0xF8C8A0;
  f.feet = 0xA84030;  // boots
  if (role == 0) {    // the player: blue, with a red cap
    f.body = 0x2F6FE0;
    f.trim = 0xE04030;
    f.crest = Crest::Cap;
  } else if (role == 1) {  // player 2: green, with a yellow beanie
    f.body = 0x30A050;
    f.trim = 0xF0C020;
    f.skin = 0xE0A878;
    f.crest = Crest::Beanie;
  } else {  // the computer: a tin robot with an antenna
    f.body = 0x90A8B8;
    f.feet = 0x404858;
    f.trim = 0xF04040;
    // Clears the patch set above, which also gives the belly its larger size and higher place in
    // DrawFigure.
    f.skin = 0;
    f.belly = 0x3878C0;
    f.crest = Crest::Antenna;
    f.mouth = Mouth::Flat;
  }
  return f;
}

}  // namespace pictures
