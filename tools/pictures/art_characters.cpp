// One routine draws every character: the look says what the figure is made of,
// the mood and the frame say how it stands, looks and moves.
#include "tools/pictures/art_characters.h"

#include <cmath>

#include "tools/pictures/shading.h"

namespace pictures {

// Turns a character's look, a mood and a frame number into a picture built from ellipses, lines
// and polygons. PoseFor translates mood and frame into a pose; DrawPosedFigure measures the look
// with Stature, derives the scale u, and paints back to front: cape, feet, body, arms, head, eyes,
// nose and mouth, headgear, extras. That order matters, as later shapes hide the ends of earlier
// ones. Sizes in the looks are in units of a 64-pixel picture and are multiplied by u. Moods that
// are no standing figure go through DrawFigureExtra instead. Ellipse fills pixels whose centre
// lies inside, and draws nothing for a radius of zero or less.
void Ellipse(Canvas& c, double cx, double cy, double rx, double ry, uint32_t colour) {
  if (rx <= 0 || ry <= 0) return;
  for (int32_t y = static_cast<int32_t>(cy - ry - 1); y <= static_cast<int32_t>(cy + ry + 1); ++y) {
    for (int32_t x = static_cast<int32_t>(cx - rx - 1); x <= static_cast<int32_t>(cx + rx + 1); ++x) {
      const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
      if (nx * nx + ny * ny <= 1.0) c.Set(x, y, colour);
    }
  }
}

// A flat-shaded ball: outline, body colour, a shadow crescent low on the right
// and a highlight high on the left. Only the part above clipY is drawn.
void SoftBall(Canvas& c, double cx, double cy, double rx, double ry, uint32_t colour, double clipY) {
  // A radius of zero or less draws nothing, which also keeps the divisions below from dividing by
  // zero.
  if (rx <= 0 || ry <= 0) return;
  const uint32_t shade = Mix(colour, 0x000000, 70), light = Mix(colour, 0xFFFFFF, 150);
  for (int32_t y = static_cast<int32_t>(cy - ry - 2); y <= static_cast<int32_t>(cy + ry + 2); ++y) {
    // Rows run downwards, so the first one past clipY ends the ball. Caps pass the ball's own
    // middle to get a dome; callers wanting the whole ball pass 1e9.
    if (y + 0.5 > clipY) break;
    for (int32_t x = static_cast<int32_t>(cx - rx - 2); x <= static_cast<int32_t>(cx + rx + 2); ++x) {
      // This test uses radii 0.8 larger than the body. Pixels inside it but outside the true
      // radius, found by d2 > 1 below, form the outline.
      const double nx = (x + 0.5 - cx) / (rx + 0.8), ny = (y + 0.5 - cy) / (ry + 0.8);
      if (nx * nx + ny * ny > 1.0) continue;
      const double ix = (x + 0.5 - cx) / rx, iy = (y + 0.5 - cy) / ry;
      const double d2 = ix * ix + iy * iy;
      uint32_t p = colour;
      if (d2 > 1.0) {
        p = OutlineInk;
      } else {
        const double sx = ix - 0.25, sy = iy - 0.3;
        if (sx * sx + sy * sy > 0.85 && ix + iy > 0.2) p = shade;
        // The highlight is a disc of about a quarter of the radius and is tested last, so it wins
        // over the shade.
        const double hx = ix + 0.42, hy = iy + 0.45;
        if (hx * hx + hy * hy < 0.06) p = light;
      }
      c.Set(x, y, p);
    }
  }
}

// A box lit from the top left, with a dark rim.
void ShadedBox(Canvas& c, double x0, double y0, double w, double h, uint32_t colour) {
  // All four edges are cut to whole pixels here, so a fractional position or size can change the
  // box's drawn width by one pixel.
  const int32_t l = static_cast<int32_t>(x0), t = static_cast<int32_t>(y0);
  const int32_t r = static_cast<int32_t>(x0 + w), b = static_cast<int32_t>(y0 + h);
  for (int32_t y = t; y < b; ++y) {
    for (int32_t x = l; x < r; ++x) {
      const bool corner = (x == l || x == r - 1) && (y == t || y == b - 1);
      // Leaving out the four corner pixels makes the box look slightly rounded and lets the
      // background show there.
      if (corner) continue;
      // The rows blend from a lightened to a darkened colour: in a box 12 high, row 0 has weight 0
      // and row 11 has 256. A box one pixel high takes weight 0, avoiding a division by zero.
      uint32_t p =
          Mix(Mix(colour, 0xFFFFFF, 70), Mix(colour, 0x000000, 90), b > t + 1 ? (y - t) * 256 / (b - t - 1) : 0);
      // The light inner edge is set before the rim, so in a very thin box the dark rim wins.
      if (x == l + 1 || y == t + 1) p = Mix(colour, 0xFFFFFF, 130);
      if (x == l || y == t || x == r - 1 || y == b - 1) p = Mix(colour, 0x000000, 200);
      c.Set(x, y, p);
    }
  }
}

// A shape with a dark outline: the outline first, one pixel larger, then the body.
void OutlinedLine(Canvas& c, double x0, double y0, double x1, double y1, double w, uint32_t colour) {
  // Two more in width is one pixel on either side of the line.
  ThickLine(c, x0, y0, x1, y1, w + 2, OutlineInk);
  ThickLine(c, x0, y0, x1, y1, w, colour);
}

void OutlinedPolygon(Canvas& c, const double* xs, const double* ys, int32_t count, uint32_t colour) {
  // The average of the corners serves as the centre from which the outline is pushed outwards.
  double cx = 0, cy = 0;
  for (int32_t k = 0; k < count; ++k) {
    cx += xs[k] / count;
    cy += ys[k] / count;
  }
  double ox[12], oy[12];
  for (int32_t k = 0; k < count && k < 12; ++k) {
    // Each corner moves 1.2 pixels away from the centre; the 0.001 prevents a division by zero for
    // a corner lying exactly on it.
    const double dx = xs[k] - cx, dy = ys[k] - cy, d = std::sqrt(dx * dx + dy * dy) + 0.001;
    ox[k] = xs[k] + dx / d * 1.2;
    oy[k] = ys[k] + dy / d * 1.2;
  }
  Polygon(c, ox, oy, count, OutlineInk);
  Polygon(c, xs, ys, count, colour);
}

void SmallStar(Canvas& c, double cx, double cy, double r, uint32_t colour) {
  double xs[10], ys[10];
  for (int32_t k = 0; k < 10; ++k) {
    // Corners lie 36 degrees apart starting at -90, which is straight up because y grows
    // downwards. Even corners reach r and odd ones 0.45 r, giving five points.
    const double a = -90 + 36 * k, rr = k % 2 == 0 ? r : r * 0.45;
    xs[k] = cx + Cosine(a) * rr;
    ys[k] = cy + Sine(a) * rr;
  }
  Polygon(c, xs, ys, 10, colour);
}

void Heart(Canvas& c, double cx, double cy, double r, uint32_t colour) {
  Ellipse(c, cx - r * 0.5, cy - r * 0.2, r * 0.55, r * 0.55, colour);
  Ellipse(c, cx + r * 0.5, cy - r * 0.2, r * 0.55, r * 0.55, colour);
  // The triangle's upper corners at 1.05 r meet the outer edges of the two lobes, 0.5 r + 0.55 r,
  // so the sides run on without a step.
  const double xs[3] = {cx - r * 1.05, cx + r * 1.05, cx}, ys[3] = {cy, cy, cy + r * 1.0};
  Polygon(c, xs, ys, 3, colour);
}

void Twinkle(Canvas& c, double x, double y, double r, uint32_t colour) {
  ThickLine(c, x - r, y, x + r, y, 1.0, colour);
  ThickLine(c, x, y - r, x, y + r, 1.0, colour);
  // The middle is set last and stays white whatever colour the arms have.
  c.Set(static_cast<int32_t>(x), static_cast<int32_t>(y), 0xFFFFFF);
}

namespace {

using Eyes = FaceEyes;
using Mouth = FaceMouth;
using Pose = FigurePose;
using namespace figure_extra;

// Two clocks drive the moods: t runs from 0 to 1 and reaches its end, for moods that finish
// somewhere, while ph stops one step short of 360, so a loop doesn't show its first frame twice.
// Four frames give t 0, 0.33, 0.67, 1 and ph 0, 90, 180, 270. A single frame has both at 0.
Pose PoseFor(Mood mood, int32_t i, int32_t n) {
  // A case sets just what differs; the other fields keep the defaults of FigurePose.
  Pose p;
  const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0, ph = n > 0 ? 360.0 * i / n : 0.0;
  const bool odd = i % 2 == 1;
  p.phase = ph;
  switch (mood) {
    case Mood::Idle:
      // Adding 1 keeps the bob between 0 and 1.6, so breathing never pushes the feet below the
      // ground.
      p.bob = n > 1 ? (Sine(ph) + 1) * 0.8 : 0;
      p.armL = p.armR = 18 + 8 * Sine(ph);
      break;
    case Mood::Blink:
      p.eyes = Eyes::Closed;
      break;
    case Mood::Look:
      p.look = odd ? 1 : -1;
      p.mouth = Mouth::Flat;
      p.lean = p.look * 1.0;
      break;
    case Mood::Gesture:
      // Using i + 1 makes the arm rise from the first frame on: with four frames it stands at 70,
      // 100, 130 and 160 degrees.
      p.armR = 40 + 120 * (n > 1 ? static_cast<double>(i + 1) / n : 1.0);
      p.armL = 25;
      p.look = 1;
      p.mouth = odd ? Mouth::Grin : Mouth::Smile;
      p.bob = odd ? 1 : 0;
      break;
    case Mood::Hop:
      // Dividing by n + 1 leaves out both ends of the arc, so the figure is airborne in every
      // frame: three frames give about 4.9, 7 and 4.9.
      p.bob = 7 * Sine(180.0 * (i + 1) / (n + 1));
      p.armL = p.armR = 135;
      p.eyes = Eyes::Happy;
      p.mouth = Mouth::Grin;
      break;
    case Mood::Danger:
      p.eyes = Eyes::Worried;
      p.mouth = Mouth::Wavy;
      p.extras = Sweat;
      p.shake = odd ? 1 : -1;
      // The glance changes every two frames and the shake every frame, so the full pattern takes
      // four frames.
      p.look = (i / 2) % 2 == 0 ? -1 : 1;
      p.armL = p.armR = 35 + (odd ? 15 : 0);
      break;
    case Mood::Cheer:
      p.eyes = Eyes::Happy;
      p.mouth = Mouth::Grin;
      p.armL = odd ? 150 : 100;
      p.armR = odd ? 100 : 150;
      p.bob = odd ? 2 : 0;
      p.extras = Notes | Blush;
      break;
    case Mood::Pleased:
      p.eyes = Eyes::Happy;
      p.mouth = Mouth::Smile;
      // The arms lift steadily from 70 to 100 degrees over the run, while the bob stays between 0
      // and 2.
      p.armL = p.armR = 70 + 30 * t;
      p.bob = 1 + Sine(ph);
      p.extras = Hearts | Blush | Sparkles;
      break;
    case Mood::Hit:
      p.eyes = Eyes::Shock;
      p.mouth = Mouth::O;
      p.lean = odd ? 3 : -3;
      p.armL = odd ? 120 : 60;
      p.armR = odd ? 60 : 120;
      p.extras = Stars | Jolts;
      break;
    case Mood::Lost:
      // At t = 1 the sink, lean, arms, face and tears equal those of LostLoop, so the loop can
      // follow the fall without a jump. Change the two cases together.
      p.sink = 0.6 * t;
      p.eyes = t < 0.3 ? Eyes::Shock : Eyes::Cross;
      p.mouth = t < 0.3 ? Mouth::O : Mouth::Frown;
      p.lean = 4 * t;
      p.armL = p.armR = 60 - 45 * t;
      // Tears start at 0.2, before the face changes at 0.3: in a run of five, frame 1 has t = 0.25
      // and weeps while still looking shocked.
      p.extras = t > 0.2 ? static_cast<uint32_t>(Tears) : 0u;
      break;
    case Mood::LostLoop:
      p.sink = 0.6;
      p.eyes = Eyes::Cross;
      p.mouth = Mouth::Frown;
      p.lean = 4;
      p.armL = p.armR = 15;
      p.extras = Tears;
      break;
    case Mood::Won:
      // The absolute value turns one sine wave into two bounces per run, both upwards.
      p.bob = 6 * std::fabs(Sine(ph));
      p.armL = p.armR = odd ? 165 : 140;
      p.eyes = Eyes::Happy;
      p.mouth = Mouth::Grin;
      p.extras = Sparkles | Blush;
      break;
    default:
      break;
  }
  return p;
}

// DrawPosedFigure fills this from the head, or from the body when there is no head, so eyes, nose,
// mouth and extras need not know which one carries the face.
struct Face {
  double x, y, size;      // centre and half-size of the face
  double eyeY, eyeSep;    // eye height and distance from the middle
  bool onStalks = false;  // eyes sit on stalks or bumps at these places instead
  // The stalk places are filled and read only when onStalks is set; otherwise the eyes stand at
  // eyeSep either side of x.
  double lx = 0, ly = 0, rx = 0, ry = 0;
};

// Draws one eye of radius r, called once for each side. Side is -1 for the left and 1 for the
// right and matters just for the worried brows; lookDir moves the pupil sideways, and a positive
// up moves it upwards.
void DrawEye(Canvas& c, const Look& look, Eyes eyes, double x, double y, double r, int32_t side, int32_t lookDir,
             double u, double up) {
  const double w = u < 0.8 ? 1.0 : 1.3;
  // A visor shows its eyes as glowing marks on the dark band, the others in ink.
  const bool visor = look.eyes == EyeForm::Visor;
  const uint32_t ink = visor ? look.skin : OutlineInk;
  const double shift = lookDir * r * (visor ? 0.3 : 0.35);
  switch (eyes) {
    case Eyes::Closed:
      ThickLine(c, x - r, y + r * 0.3, x + r, y + r * 0.3, w, ink);
      break;
    case Eyes::Happy:
      // Two strokes meet at a peak above the middle, the arch of a laughing eye.
      ThickLine(c, x - r, y + r * 0.5, x, y - r * 0.5, w, ink);
      ThickLine(c, x, y - r * 0.5, x + r, y + r * 0.5, w, ink);
      break;
    case Eyes::Cross:
      ThickLine(c, x - r * 0.8, y - r * 0.8, x + r * 0.8, y + r * 0.8, w, ink);
      ThickLine(c, x + r * 0.8, y - r * 0.8, x - r * 0.8, y + r * 0.8, w, ink);
      break;
    case Eyes::Shock:
      if (visor) {
        RingAt(c, x, y, r * 1.1, w, ink);
        break;
      }
      // Three layers: an ink disc 0.7 larger for the rim, the white, then a tiny pupil. The 0.3
      // added to the pupil keeps it from vanishing at small scales.
      Ellipse(c, x, y, r * 1.25 + 0.7, r * 1.45 + 0.7, OutlineInk);
      Ellipse(c, x, y, r * 1.25, r * 1.45, 0xFFFFFF);
      Ellipse(c, x, y, r * 0.35 + 0.3, r * 0.35 + 0.3, OutlineInk);
      break;
    // Open and worried eyes share this branch; worry changes the height of a visor mark and adds
    // brows afterwards.
    default:
      if (visor) {
        Ellipse(c, x + shift, y - up * r * 0.3, r * 0.7, r * (eyes == Eyes::Worried ? 0.5 : 0.7), ink);
      } else if (look.eyes == EyeForm::Big && u >= 0.8) {  // too small for whites: dots
        Ellipse(c, x, y, r + 0.7, r * 1.2 + 0.7, OutlineInk);
        Ellipse(c, x, y, r, r * 1.2, 0xFFFFFF);
        // The pupil rests 0.15 r below the middle and rises by 0.55 r when up is 1. The glint
        // moves by the same amounts, so it stays on the pupil.
        Ellipse(c, x + shift, y + r * 0.15 - up * r * 0.55, r * 0.55, r * 0.7, OutlineInk);
        c.Set(static_cast<int32_t>(x + shift - r * 0.2), static_cast<int32_t>(y - r * 0.2 - up * r * 0.55), 0xFFFFFF);
      } else {
        Ellipse(c, x + shift, y - up * r * 0.4, r * 0.7 + 0.3, r + 0.3, OutlineInk);
        c.Set(static_cast<int32_t>(x + shift), static_cast<int32_t>(y - r * 0.4 - up * r * 0.4), 0xFFFFFF);
      }
      if (eyes == Eyes::Worried) {
        // Brows raised towards the middle.
        const double inner = -side * r * 1.2;
        ThickLine(c, x + inner, y - r * (visor ? 1.4 : 2.1), x - inner, y - r * (visor ? 0.9 : 1.5), w, ink);
      }
      break;
  }
}

// The mouth is placed by its middle, with r as its half width. Strokes thin out below u = 0.8, as
// they do for the eyes, so that small faces don't clog.
void DrawMouth(Canvas& c, Mouth mouth, double x, double y, double r, double u) {
  const double w = u < 0.8 ? 1.0 : 1.3;
  switch (mouth) {
    case Mouth::Smile:
      for (int32_t k = 0; k < 6; ++k) {
        // Six chords of 28 degrees run from 20 to 188. With y growing downwards these angles lie
        // on the lower side of the curve, so the mouth turns up at the ends.
        const double a0 = 20 + 28 * k, a1 = a0 + 28;
        ThickLine(c, x + Cosine(a0) * r, y - r * 0.5 + Sine(a0) * r * 0.8, x + Cosine(a1) * r,
                  y - r * 0.5 + Sine(a1) * r * 0.8, w, OutlineInk);
      }
      break;
    case Mouth::Grin: {
      double xs[9], ys[9];
      // Nine points 22.5 degrees apart cover 0 to 180 degrees, giving a half disc with a straight
      // upper edge. The tongue goes on top, and the lip line closes the edge last.
      for (int32_t k = 0; k < 9; ++k) {
        xs[k] = x + Cosine(22.5 * k) * r;
        ys[k] = y - r * 0.3 + Sine(22.5 * k) * r;
      }
      Polygon(c, xs, ys, 9, 0x601018);
      Ellipse(c, x, y + r * 0.35, r * 0.5, r * 0.3, 0xE05060);
      ThickLine(c, x - r, y - r * 0.3, x + r, y - r * 0.3, w, OutlineInk);
      break;
    }
    case Mouth::Flat:
      ThickLine(c, x - r * 0.6, y, x + r * 0.6, y, w, OutlineInk);
      break;
    case Mouth::Frown:
      for (int32_t k = 0; k < 6; ++k) {
        // These chords cover 200 to 338 degrees, the upper side of the curve, so the ends hang
        // down. The centre sits 0.6 r lower to keep the arch near y.
        const double a0 = 200 + 23 * k, a1 = a0 + 23;
        ThickLine(c, x + Cosine(a0) * r * 0.8, y + r * 0.6 + Sine(a0) * r * 0.7, x + Cosine(a1) * r * 0.8,
                  y + r * 0.6 + Sine(a1) * r * 0.7, w, OutlineInk);
      }
      break;
    case Mouth::O:
      Ellipse(c, x, y + r * 0.2, r * 0.45 + 0.5, r * 0.6 + 0.5, OutlineInk);
      Ellipse(c, x, y + r * 0.2, r * 0.45, r * 0.6, 0x601018);
      break;
    case Mouth::Wavy:
      for (int32_t k = 0; k < 4; ++k) {
        // Each of the four strokes is half of r long, together covering -r to r, and ends at the
        // height where the next begins.
        const double x0 = x - r + k * r / 2, x1 = x0 + r / 2;
        ThickLine(c, x0, y + (k % 2 == 0 ? -0.6 : 0.6) * u, x1, y + (k % 2 == 0 ? 0.6 : -0.6) * u, w, OutlineInk);
      }
      break;
  }
}

// An arm from the shoulder at (x, y): angle 0 hangs down, 90 points out, 180 up.
void DrawArm(Canvas& c, const Look& look, double x, double y, double angle, int32_t side, double u) {
  const double len = 9 * u;
  // Side mirrors the arm: 90 degrees with side 1 puts the hand at x + 9u, with side -1 at x - 9u,
  // both at shoulder height.
  const double ex = x + side * Sine(angle) * len, ey = y + Cosine(angle) * len;
  // Bare hands need a skin colour and a round head; other figures get a lightened body colour, so
  // the hand still stands out from the arm.
  const uint32_t hand = look.skin != 0 && look.head == HeadForm::Round ? look.skin : Mix(look.main, 0xFFFFFF, 60);
  switch (look.arms) {
    case ArmForm::None:
      return;
    case ArmForm::Stubby:
      OutlinedLine(c, x, y, ex, ey, 4 * u, look.main);
      Ellipse(c, ex, ey, 2.6 * u + 0.8, 2.6 * u + 0.8, OutlineInk);
      Ellipse(c, ex, ey, 2.6 * u, 2.6 * u, hand);
      break;
    case ArmForm::Claws: {
      OutlinedLine(c, x, y, ex, ey, 3.5 * u, look.main);
      const double dx = side * Sine(angle), dy = Cosine(angle);
      const double px = -dy, py = dx * side;
      // The claw is complete before the notch is cut. The notch is painted in KeyColour, so it
      // removes whatever was drawn there, outline included.
      Ellipse(c, ex + dx * 2 * u, ey + dy * 2 * u, 4.5 * u + 0.8, 3.5 * u + 0.8, OutlineInk);
      Ellipse(c, ex + dx * 2 * u, ey + dy * 2 * u, 4.5 * u, 3.5 * u, look.accent);
      // The notch between the two pincers.
      ThickLine(c, ex + dx * 2.5 * u, ey + dy * 2.5 * u, ex + dx * 6 * u + px * u, ey + dy * 6 * u + py * u, 1.6 * u,
                KeyColour);
      break;
    }
    case ArmForm::Fins: {
      const double dx = side * Sine(angle), dy = Cosine(angle);
      // The fin is a triangle with one corner at the shoulder and two at the far end, set 3u to
      // either side of the arm's direction.
      const double xs[3] = {x, ex + dy * 3 * u * side, ex - dy * 3 * u * side};
      const double ys[3] = {y, ey - dx * 3 * u * side, ey + dx * 3 * u * side};
      OutlinedPolygon(c, xs, ys, 3, look.accent);
      break;
    }
    case ArmForm::Flippers:
      OutlinedLine(c, x, y, ex, ey + u, 5 * u, look.main);
      break;
    case ArmForm::Sticks: {
      // A stick arm reaches 1.2 times the usual length, as it has no hand to fill the end.
      const double tx = x + side * Sine(angle) * len * 1.2, ty = y + Cosine(angle) * len * 1.2;
      ThickLine(c, x, y, tx, ty, 1.6 * u, 0x704020);
      // The twig leaves the stick at 0.7 of its length, half plus 0.2, and points outwards and up.
      ThickLine(c, (x + tx) / 2 + (tx - x) * 0.2, (y + ty) / 2 + (ty - y) * 0.2,
                (x + tx) / 2 + (tx - x) * 0.2 + side * 2 * u, (y + ty) / 2 + (ty - y) * 0.2 - 3 * u, 1.2 * u, 0x704020);
      break;
    }
  }
}

// A pair of triangles mirrored about x; corners in fractions of r from (x, top).
void MirroredSpikes(Canvas& c, double x, double top, double r, const double (&fx)[3], const double (&fy)[3],
                    uint32_t colour, bool outlined) {
  // Positive fx lies outwards on either side, while fy is shared; a negative fy rises above the
  // top.
  for (int32_t s : {-1, 1}) {
    double xs[3], ys[3];
    for (int32_t k = 0; k < 3; ++k) {
      xs[k] = x + s * r * fx[k];
      ys[k] = top + r * fy[k];
    }
    if (outlined) {
      OutlinedPolygon(c, xs, ys, 3, colour);
    } else {
      Polygon(c, xs, ys, 3, colour);
    }
  }
}

// The piece is sized by r around (x, top). For a headless figure the caller gives the top of the
// body and 0.35 of its width instead of a head's radius, so every hat fits both kinds.
void DrawTop(Canvas& c, const Look& look, double x, double top, double r, const Pose& pose, double u) {
  switch (look.top) {
    case TopPiece::None:
    // Stalks and bumps carry the eyes, so DrawPosedFigure draws them before the face.
    case TopPiece::EyeStalks:
    case TopPiece::Bumps:
      break;
    case TopPiece::Cap: {
      // Clipping at the ball's own middle leaves the upper half, a dome resting on the head.
      SoftBall(c, x, top + r * 0.5, r * 1.02, r * 0.7, look.accent, top + r * 0.5);
      // The peak runs from near the middle to 1.4 r on the right, which makes the cap point that
      // way.
      OutlinedLine(c, x - r * 0.2, top + r * 0.42, x + r * 1.4, top + r * 0.5, 2 * u, Mix(look.accent, 0, 60));
      Ellipse(c, x - r * 0.3, top + r * 0.05, r * 0.25, r * 0.15, Mix(look.accent, 0xFFFFFF, 150));
      break;
    }
    case TopPiece::Beanie:
      SoftBall(c, x, top + r * 0.6, r * 1.02, r * 0.8, look.accent, top + r * 0.6);
      // The band covers the straight edge where the dome was clipped.
      ThickLine(c, x - r, top + r * 0.55, x + r, top + r * 0.55, 2.5 * u, Mix(look.accent, 0, 70));
      ShadedBall(c, x, top - r * 0.1, r * 0.3, r * 0.3, 0xF8F8F8);
      break;
    case TopPiece::PointHat: {
      // The tip already bends 0.6 r to the right and follows the lean, while the brim corners stay
      // on the head.
      const double xs[3] = {x - r * 1.15, x + r * 1.15, x + r * 0.6 + pose.lean * u};
      const double ys[3] = {top + r * 0.5, top + r * 0.5, top - r * 1.7};
      OutlinedPolygon(c, xs, ys, 3, look.accent);
      OutlinedLine(c, x - r * 1.4, top + r * 0.5, x + r * 1.4, top + r * 0.5, 2 * u, look.accent);
      SmallStar(c, x + r * 0.2, top - r * 0.2, r * 0.35, look.second);
      break;
    }
    case TopPiece::Ears:
      MirroredSpikes(c, x, top, r, {0.95, 0.25, 0.9}, {0.6, 0.15, -0.45}, look.main, true);
      // The pink inner ear uses smaller fractions than the outer one and has no outline, so it
      // must be drawn second.
      MirroredSpikes(c, x, top, r, {0.8, 0.45, 0.8}, {0.45, 0.2, -0.15}, 0xF0A0A0, false);
      break;
    case TopPiece::Horns:
      MirroredSpikes(c, x, top, r, {0.55, 0.15, 0.7}, {0.35, 0.2, -0.5}, look.accent, true);
      break;
    case TopPiece::Antenna: {
      OutlinedLine(c, x, top, x, top - 6 * u, 1.2 * u, 0x606870);
      // The lamp is lit in the first and third quarter of the phase: four frames give on, off, on,
      // off. A single frame has phase 0 and is lit.
      const bool lit = static_cast<int32_t>(pose.phase / 90) % 2 == 0;
      ShadedBall(c, x, top - 6.5 * u, 2.2 * u, 2.2 * u, lit ? look.accent : Mix(look.accent, 0, 90));
      break;
    }
    case TopPiece::Crown: {
      // Seven corners run from the left base over three peaks to the right base; the middle peak
      // is the tallest at 0.75 r.
      const double xs[7] = {x - r * 0.9, x - r * 0.9, x - r * 0.45, x, x + r * 0.45, x + r * 0.9, x + r * 0.9};
      const double ys[7] = {top + r * 0.35, top - r * 0.55, top - r * 0.1, top - r * 0.75,
                            top - r * 0.1,  top - r * 0.55, top + r * 0.35};
      OutlinedPolygon(c, xs, ys, 7, look.second);
      Ellipse(c, x, top + r * 0.05, r * 0.18, r * 0.18, 0xE02040);
      break;
    }
    case TopPiece::Plume:
      for (int32_t k = 0; k < 3; ++k) {
        // Feathers fan out to the left, 3u, 5u and 7u away with heights 7u, 6u and 5u. Subtracting
        // the lean makes them trail behind the movement.
        OutlinedLine(c, x, top, x - (3 + 2 * k) * u - pose.lean * u, top - (7 - k) * u, 2.2 * u, look.accent);
      }
      break;
    case TopPiece::TopHat:
      ShadedBox(c, x - r * 0.65, top - r * 1.0, r * 1.3, r * 1.25, look.accent);
      FillRect(c, static_cast<int32_t>(x - r * 0.65) + 1, static_cast<int32_t>(top - r * 0.05),
               static_cast<int32_t>(r * 1.3) - 2, static_cast<int32_t>(2 * u), look.second);
      // The brim comes last to cover the lower edge of the hat's box.
      OutlinedLine(c, x - r * 1.05, top + r * 0.25, x + r * 1.05, top + r * 0.25, 1.8 * u, look.accent);
      break;
    case TopPiece::Fin: {
      const double xs[3] = {x - r * 0.5, x + r * 0.6, x - r * 0.9};
      const double ys[3] = {top + r * 0.4, top + r * 0.4, top - r * 0.6};
      OutlinedPolygon(c, xs, ys, 3, look.accent);
      break;
    }
  }
}

void DrawFeet(Canvas& c, const Look& look, double x, double bottom, double bodyW, double sink, const Pose& pose,
              double u) {
  const uint32_t dark = Mix(look.accent, 0x000000, 60);
  switch (look.feet) {
    case FeetForm::None:
      break;
    case FeetForm::Boots:
      for (int32_t s : {-1, 1}) {
        // The boot's centre lies one radius above the ground, so its coloured part just touches
        // it.
        const double fx = x + s * bodyW * 0.24, fy = bottom - 2.6 * u;
        Ellipse(c, fx + s * u, fy, 4 * u + 0.8, 2.6 * u + 0.8, OutlineInk);
        Ellipse(c, fx + s * u, fy, 4 * u, 2.6 * u, look.body == BodyForm::Boxy ? 0x505860 : dark);
      }
      break;
    case FeetForm::Tentacles:
      for (int32_t k = 0; k < 5; ++k) {
        const double fx = x + (k - 2) * bodyW * 0.2;
        // A shift of 70 degrees from one tentacle to the next makes the movement ripple along the
        // row instead of swinging together.
        const double sway = Sine(pose.phase + 70 * k) * 2 * u;
        // The upper end starts 9u above the ground although the body sits about 6u above it, so
        // the body drawn afterwards hides the joint. As the figure sinks the tips spread: at sink
        // 0.6 the outermost goes 4.4u sideways instead of 2u.
        OutlinedLine(c, fx, bottom - 9 * u, fx + sway + (k - 2) * u * (1 + 2 * sink), bottom - 2 * u, 3.2 * u,
                     look.main);
      }
      break;
    case FeetForm::Tail: {
      const double xs[4] = {x - 2 * u, x + 2 * u, x + 8 * u, x - 8 * u};
      const double ys[4] = {bottom - 10 * u, bottom - 10 * u, bottom - u, bottom - u};
      OutlinedPolygon(c, xs, ys, 4, look.accent);
      break;
    }
    case FeetForm::Hem:
      // A cone reaches the ground by itself, so it has no fringe. Stature and DrawPosedFigure make
      // the same exception and give it no foot height.
      if (look.body == BodyForm::Cone) break;
      for (int32_t k = 0; k < 4; ++k) {
        const double fx = x + (k - 1.5) * bodyW * 0.22;
        const double sway = Sine(pose.phase + 90 * k) * 1.5 * u;
        // Fringe threads start 12u up, above the body's 9u, so that their ends vanish behind it.
        OutlinedLine(c, fx, bottom - 12 * u, fx + sway, bottom - 2 * u, 1.4 * u, look.accent);
      }
      break;
  }
}

// Height of the figure standing, in pixels of a 64-pixel picture at scale 1.
double Stature(const Look& look) {
  // Without a head, headgear is sized by 0.35 of the body width, the same figure DrawPosedFigure
  // passes to DrawTop.
  const double r = look.head != HeadForm::None ? look.headR : look.bodyW * 0.35;
  // The headgear's height must follow the shapes in DrawTop; if a piece grows there but not here,
  // the figure may be scaled too large and lose its top.
  double top = 0;
  switch (look.top) {
    case TopPiece::PointHat:
      top = 1.75 * r;
      break;
    case TopPiece::TopHat:
      top = 1.0 * r;
      break;
    case TopPiece::Antenna:
      // The lamp's centre is 6.5u up and its radius 2.2u, together 8.7, rounded up to 9.
      top = 9;
      break;
    case TopPiece::Plume:
      top = 8;
      break;
    case TopPiece::EyeStalks:
      top = 13;
      break;
    case TopPiece::Crown:
      top = 0.75 * r;
      break;
    default:
      top = 0.5 * r;
      break;
  }
  const double feet =
      look.feet == FeetForm::Boots
          ? 4.5
          : (look.feet == FeetForm::None || (look.feet == FeetForm::Hem && look.body == BodyForm::Cone) ? 0 : 8);
  // A head adds 1.65 of its radius above the body: its centre lies 0.7 above the body's top and
  // its upper half takes another 0.95.
  return feet + look.bodyH + (look.head != HeadForm::None ? look.headR * 1.65 : 0) + top;
}

}  // namespace

// Hands out the same pose DrawFigure would use, so that a caller can alter it before passing it to
// DrawPosedFigure.
FigurePose MoodPose(Mood mood, int32_t i, int32_t count) { return PoseFor(mood, i, count); }

void DrawFigure(Canvas& c, const Look& look, Mood mood, int32_t i, int32_t count, int32_t lift) {
  DrawPosedFigure(c, look, PoseFor(mood, i, count), i, lift);
}

void DrawPosedFigure(Canvas& c, const Look& look, const FigurePose& pose, int32_t i, int32_t lift) {
  // As large as the picture allows, with room above for a jump.
  const double fit = 55.0 / Stature(look);
  // With a 64-pixel canvas, a stature of 50 gives u = 1.1, while 40 would give 1.375 and is held
  // at 1.15 so that small characters stay small. A canvas half as high halves u.
  const double u = c.height / 64.0 * (fit < 1.15 ? fit : 1.15);
  const double cx = c.width / 2.0 + pose.shake * u;
  // Lift and bob are subtracted because up means a smaller y; everything below hangs on this
  // ground line and rises with it.
  const double ground = c.height - lift * u - pose.bob * u;
  // This is the gap between ground and body that DrawFeet fills. Each kind of feet there starts
  // higher than its value here, so no gap opens between them.
  const double feetH =
      look.feet == FeetForm::Boots
          ? 4.5
          : (look.feet == FeetForm::Tentacles ? 6.0
             : look.feet == FeetForm::Tail    ? 7.0
                                           : (look.feet == FeetForm::Hem && look.body != BodyForm::Cone ? 9.0 : 0.0));
  // Sinking flattens and widens the body: at 0.6 it is 9 percent wider and 27 percent lower.
  const double bodyW = look.bodyW * u * (1 + 0.15 * pose.sink), bodyH = look.bodyH * u * (1 - 0.45 * pose.sink);
  const double bodyBottom = ground - feetH * u * (1 - 0.6 * pose.sink);
  // The body takes 0.4 of the lean and the head all of it, so the figure tilts instead of sliding
  // sideways.
  const double bx = cx + pose.lean * u * 0.4, by = bodyBottom - bodyH / 2;
  const double bodyTop = bodyBottom - bodyH;
  const double headR = look.headR * u;
  // The head's centre is less than one radius above the body, so the two overlap and no neck is
  // needed.
  const double hx = cx + pose.lean * u, hy = bodyTop - headR * (look.body == BodyForm::Stack ? 0.8 : 0.7);

  if (look.cape != 0) {
    // The cloak hangs from the shoulders and flares out to the ground, swaying.
    const double sway = Sine(pose.phase) * 1.5 * u;
    // The cape is narrow at the shoulders and wider than the body at the bottom. Being drawn
    // first, it shows just where it sticks out behind the figure.
    const double xs[4] = {hx - headR * 0.9, hx + headR * 0.9, bx + bodyW * 0.72 + sway, bx - bodyW * 0.72 + sway};
    const double ys[4] = {bodyTop + u, bodyTop + u, bodyBottom, bodyBottom};
    OutlinedPolygon(c, xs, ys, 4, look.cape);
    ThickLine(c, xs[1] - u, ys[1] + u, xs[2] - 1.5 * u, ys[2] - u, 1.5 * u, Mix(look.cape, 0xFFFFFF, 60));
  }
  // The feet precede the body, which covers their upper ends.
  DrawFeet(c, look, bx, ground, bodyW, pose.sink, pose, u);

  // The body.
  switch (look.body) {
    case BodyForm::Egg:
    case BodyForm::Wide:
    case BodyForm::Stack:
      // The clip height of 1e9 lies below any picture, so the ball is drawn whole.
      SoftBall(c, bx, by, bodyW / 2, bodyH / 2, look.main, 1e9);
      if (look.body == BodyForm::Stack) {
        for (int32_t k = 0; k < 3; ++k)
          Ellipse(c, bx, by - bodyH * 0.25 + k * bodyH * 0.22, 1.3 * u, 1.3 * u, look.accent);
      } else if (look.second != 0) {
        // A second colour of 0 means the body has no belly patch.
        Ellipse(c, bx, by + bodyH * 0.12, bodyW * 0.3, bodyH * 0.32, look.second);
      }
      break;
    case BodyForm::Boxy:
      ShadedBox(c, bx - bodyW / 2, bodyTop, bodyW, bodyH, look.main);
      ShadedBox(c, bx - bodyW * 0.28, bodyTop + bodyH * 0.25, bodyW * 0.56, bodyH * 0.5, look.second);
      break;
    case BodyForm::Cone: {
      const double xs[4] = {bx - bodyW * 0.25, bx + bodyW * 0.25, bx + bodyW * 0.5, bx - bodyW * 0.5};
      const double ys[4] = {bodyTop, bodyTop, bodyBottom, bodyBottom};
      OutlinedPolygon(c, xs, ys, 4, look.main);
      const double hl[4] = {bx - bodyW * 0.2, bx - bodyW * 0.08, bx - bodyW * 0.2, bx - bodyW * 0.4};
      const double hy2[4] = {bodyTop + 2 * u, bodyTop + 2 * u, bodyBottom - 2 * u, bodyBottom - 2 * u};
      Polygon(c, hl, hy2, 4, Mix(look.main, 0xFFFFFF, 60));
      ThickLine(c, bx - bodyW * 0.48, bodyBottom - 2 * u, bx + bodyW * 0.48, bodyBottom - 2 * u, 2.5 * u, look.second);
      ThickLine(c, bx, bodyTop + u, bx, bodyBottom - 3 * u, 1.5 * u, look.second);
      break;
    }
  }

  // Eyes live on the head, on the body, or on stalks and bumps above the body.
  Face face{};
  if (look.head != HeadForm::None) {
    face = {hx, hy, headR, hy - headR * 0.05, headR * 0.42};
  } else {
    // A face on the body is sized by half of the shorter side, so it fits both tall and wide
    // bodies.
    const double s = (bodyW < bodyH ? bodyW : bodyH) / 2;
    face = {bx + pose.lean * u * 0.5, by - bodyH * 0.12, s, by - bodyH * 0.2, s * 0.38};
  }
  // With a head the arms start just under the top of the body; without one they start at half its
  // height, beside the face.
  const double shoulderY = look.head != HeadForm::None ? bodyTop + 3 * u : by;
  // A cone is narrow at the top, so its shoulders sit closer to the middle.
  const double shoulderX = bodyW * (look.body == BodyForm::Cone ? 0.3 : 0.46);
  DrawArm(c, look, bx - shoulderX, shoulderY, pose.armL, -1, u);
  DrawArm(c, look, bx + shoulderX, shoulderY, pose.armR, 1, u);

  if (look.top == TopPiece::EyeStalks || look.top == TopPiece::Bumps) {
    face.onStalks = true;
    // Stalks hold the eyes 9u above the body; bumps hold them just 2u up, so they seem to grow out
    // of it.
    const double up = look.top == TopPiece::EyeStalks ? 9 * u : 2 * u;
    face.lx = bx - bodyW * 0.2 + pose.lean * u * 0.5;
    face.rx = bx + bodyW * 0.2 + pose.lean * u * 0.5;
    face.ly = face.ry = bodyTop - up;
    for (double ex : {face.lx, face.rx}) {
      // The stem comes before the ball, which hides its upper end; its lower end begins 2u inside
      // the body.
      if (look.top == TopPiece::EyeStalks) OutlinedLine(c, ex, bodyTop + 2 * u, ex, face.ly, 1.6 * u, look.main);
      SoftBall(c, ex, face.ly, 4.2 * u, 4.2 * u, look.main, 1e9);
    }
    // The middle of the face moves but eyeY keeps its value, so the mouth stays on the body
    // although the eyes are above it.
    face.y = by - bodyH * 0.05;
  }

  if (look.head == HeadForm::Round) {
    SoftBall(c, hx, hy, headR, headR * 0.95, look.skin, 1e9);
  } else if (look.head == HeadForm::Boxy) {
    ShadedBox(c, hx - headR, hy - headR * 0.9, 2 * headR, 1.8 * headR, look.main);
  }
  if (look.body == BodyForm::Stack) {
    // The scarf follows the head because it has to cover the seam between the two balls; its loose
    // end hangs down on the right.
    ThickLine(c, hx - headR * 0.9, bodyTop + u, hx + headR * 0.9, bodyTop + u, 3 * u, look.second);
    ThickLine(c, hx + headR * 0.5, bodyTop + u, hx + headR * 0.9, bodyTop + 7 * u, 2.5 * u, look.second);
  }

  // Face.
  const bool dots = look.eyes == EyeForm::Dots || (look.eyes == EyeForm::Big && u < 0.8);
  // Dots are drawn smaller than eyes with whites. Big eyes also count as dots below u = 0.8, the
  // same limit at which DrawEye drops the whites.
  const double er = face.size * (dots ? 0.2 : 0.27);
  if (look.eyes == EyeForm::Visor) {
    // The dark band must be in place before the eyes, which glow on it in the skin colour.
    ShadedBox(c, face.x - face.size * 0.85, face.eyeY - face.size * 0.35, face.size * 1.7, face.size * 0.7, 0x202838);
  }
  if (face.onStalks) {
    // Eyes on stalks have a fixed radius of 2.6u, fitting the 4.2u balls, rather than one taken
    // from the face's size.
    DrawEye(c, look, pose.eyes, face.lx, face.ly, 2.6 * u, -1, pose.look, u, pose.lookUp);
    DrawEye(c, look, pose.eyes, face.rx, face.ry, 2.6 * u, 1, pose.look, u, pose.lookUp);
  } else {
    DrawEye(c, look, pose.eyes, face.x - face.eyeSep, face.eyeY, er, -1, pose.look, u, pose.lookUp);
    DrawEye(c, look, pose.eyes, face.x + face.eyeSep, face.eyeY, er, 1, pose.look, u, pose.lookUp);
  }
  if ((pose.extras & Blush) != 0 && look.eyes != EyeForm::Visor) {
    Ellipse(c, face.x - face.eyeSep * 1.35, face.eyeY + face.size * 0.35, face.size * 0.16, face.size * 0.09, 0xF08090);
    Ellipse(c, face.x + face.eyeSep * 1.35, face.eyeY + face.size * 0.35, face.size * 0.16, face.size * 0.09, 0xF08090);
  }
  const double my = face.eyeY + face.size * (face.onStalks ? 0.5 : 0.5);
  const double mr = face.size * 0.24;
  switch (look.nose) {
    case NoseForm::Beard: {
      const double xs[5] = {face.x - face.size * 0.8, face.x + face.size * 0.8, face.x + face.size * 0.5, face.x,
                            face.x - face.size * 0.5};
      const double ys[5] = {face.eyeY + face.size * 0.3, face.eyeY + face.size * 0.3, face.eyeY + face.size * 1.3,
                            face.eyeY + face.size * 1.9, face.eyeY + face.size * 1.3};
      OutlinedPolygon(c, xs, ys, 5, 0xE8E8F0);
      // The mouth goes over the beard, a little lower and smaller than usual; drawn earlier it
      // would be hidden.
      DrawMouth(c, pose.mouth, face.x, my + u, mr * 0.8, u);
      break;
    }
    case NoseForm::Beak: {
      // A beak replaces the mouth, so the mood shows just as open or closed: a grin and an O open
      // it, all other mouths leave it shut.
      const bool open = pose.mouth == Mouth::Grin || pose.mouth == Mouth::O;
      const double xs[3] = {face.x - mr, face.x + mr, face.x}, ys[3] = {my - mr * 0.6, my - mr * 0.6, my + mr * 0.6};
      OutlinedPolygon(c, xs, ys, 3, look.accent);
      if (open) {
        const double xl[3] = {face.x - mr * 0.8, face.x + mr * 0.8, face.x};
        const double yl[3] = {my + mr * 0.5, my + mr * 0.5, my + mr * 1.3};
        OutlinedPolygon(c, xl, yl, 3, Mix(look.accent, 0, 60));
      }
      break;
    }
    case NoseForm::Carrot: {
      // The mouth moves 2u down to make room for the carrot, which is painted after it.
      DrawMouth(c, pose.mouth, face.x, my + 2 * u, mr, u);
      const double xs[3] = {face.x - u, face.x - u, face.x + face.size * 0.9};
      const double ys[3] = {my - 2.2 * u, my, my - u};
      // When skin and body share one colour the carrot would not stand out, so it falls back to
      // orange.
      OutlinedPolygon(c, xs, ys, 3, look.skin == look.main ? 0xF08020 : look.skin);
      break;
    }
    case NoseForm::Snout:
      Ellipse(c, face.x, my - u, mr * 1.2, mr * 0.8, look.second);
      Ellipse(c, face.x, my - 1.6 * u, mr * 0.35, mr * 0.25, 0xD05060);
      DrawMouth(c, pose.mouth, face.x, my + 1.2 * u, mr * 0.8, u);
      break;
    case NoseForm::None:
      DrawMouth(c, pose.mouth, face.x, my, mr, u);
      break;
  }

  // The 0.95 matches the flattened round head; without a head the top of the body takes its place
  // for headgear and extras.
  const double headTop = look.head != HeadForm::None ? hy - headR * 0.95 : bodyTop;
  DrawTop(c, look, look.head != HeadForm::None ? hx : bx, headTop, look.head != HeadForm::None ? headR : bodyW * 0.35,
          pose, u);

  // Extras around the figure.
  const double side = face.x + face.size * 1.1;
  if ((pose.extras & Sweat) != 0) {
    // The drop slides down one u per frame and starts again after three.
    const double sy = face.eyeY - face.size * 0.5 + (i % 3) * u;
    Ellipse(c, side, sy + 1.2 * u, 1.6 * u + 0.5, 2 * u + 0.5, 0x205080);
    Ellipse(c, side, sy + 1.2 * u, 1.6 * u, 2 * u, 0x80C8FF);
    ThickLine(c, side, sy - 1.5 * u, side, sy + u, 1.2 * u, 0x80C8FF);
  }
  if ((pose.extras & Tears) != 0) {
    for (int32_t s : {-1, 1}) {
      const double tx = (face.onStalks ? (s < 0 ? face.lx : face.rx) : face.x + s * face.eyeSep);
      const double ty = face.onStalks ? face.ly : face.eyeY;
      // The streams are 2u, 4u or 6u long in turn, and the right one is a step ahead, so the two
      // never have the same length.
      const double len = (2 + (i + (s > 0 ? 1 : 0)) % 3 * 2) * u;
      ThickLine(c, tx, ty + er + u, tx + s * 0.5 * u, ty + er + u + len, 1.4 * u, 0x60B0FF);
    }
  }
  if ((pose.extras & Stars) != 0) {
    for (int32_t k = 0; k < 3; ++k) {
      // Doubling the phase sends the stars round twice per run, on a flat path 10u wide and 2.5u
      // high to either side, which reads as a circle seen from the side.
      const double a = pose.phase * 2 + 120 * k;
      SmallStar(c, face.x + Cosine(a) * 10 * u, headTop - 3 * u + Sine(a) * 2.5 * u, 2.6 * u, 0xFFE040);
    }
  }
  if ((pose.extras & Jolts) != 0) {
    for (int32_t s : {-1, 1}) {
      const double jx = bx + s * (bodyW / 2 + 3 * u);
      ThickLine(c, jx, by - 4 * u, jx + s * 3 * u, by - 6 * u, 1.2 * u, 0xFFFFFF);
      ThickLine(c, jx, by, jx + s * 4 * u, by, 1.2 * u, 0xFFFFFF);
      ThickLine(c, jx, by + 4 * u, jx + s * 3 * u, by + 6 * u, 1.2 * u, 0xFFFFFF);
    }
  }
  if ((pose.extras & Sparkles) != 0) {
    for (int32_t k = 0; k < 4; ++k) {
      // Sparkles stand 90 degrees apart and circle once per run. Their distance comes from the
      // canvas, not from u, so they spread over the picture whatever the figure's size.
      const double a = pose.phase + 90 * k + 45;
      Twinkle(c, cx + Cosine(a) * c.width * 0.38, by - 6 * u + Sine(a) * c.height * 0.3, 2.2 * u,
              k % 2 == 0 ? 0xFFF080 : 0xFFFFFF);
    }
  }
  if ((pose.extras & Notes) != 0) {
    // The note jumps 2u on every second frame.
    const double nx = side + 2 * u, ny = headTop + 2 * u - (i % 2) * 2 * u;
    Ellipse(c, nx, ny + 4 * u, 1.8 * u, 1.3 * u, OutlineInk);
    ThickLine(c, nx + 1.4 * u, ny + 4 * u, nx + 1.4 * u, ny - u, 1.0 * u, OutlineInk);
    ThickLine(c, nx + 1.4 * u, ny - u, nx + 3.5 * u, ny, 1.0 * u, OutlineInk);
  }
  if ((pose.extras & Hearts) != 0) {
    // A larger heart in ink makes the outline. Both calls need the same centre, which climbs one u
    // per frame for three frames.
    Heart(c, face.x - face.size * 1.2, headTop + 2 * u - (i % 3) * u, 2.8 * u + 0.8, OutlineInk);
    Heart(c, face.x - face.size * 1.2, headTop + 2 * u - (i % 3) * u, 2.8 * u, 0xF04060);
  }
}

// Draws the moods that have no body. The canvas size places the shapes, and the look lends its
// main colour to the wisp alone. Any other mood leaves the canvas as it was.
void DrawFigureExtra(Canvas& c, const Look& look, Mood mood, int32_t i, int32_t count) {
  const double w = c.width, h = c.height;
  switch (mood) {
    case Mood::Heap: {
      // A clump of packed snow with loose flakes whirling in to it: the snow
      // the snowman gathers from, and what is left of it once it has given up.
      const uint32_t edge = 0x5878A8, shade = 0xB8CCE8, snow = 0xF8FBFF;
      struct Blob {
        double x, y, r;
      };
      const Blob blobs[3] = {{w / 2 - 3, h - 6, 3.2}, {w / 2 + 2.5, h - 6.5, 3.6}, {w / 2, h - 4.5, 4.2}};
      // All outlines are painted before any shade, and all shade before any snow, so the three
      // blobs merge into one clump without lines between them.
      for (const Blob& b : blobs) Ellipse(c, b.x, b.y, b.r + 1, b.r + 0.6, edge);
      for (const Blob& b : blobs) Ellipse(c, b.x, b.y, b.r, b.r - 0.4, shade);
      for (const Blob& b : blobs) Ellipse(c, b.x - 0.8, b.y - 0.8, b.r - 1.2, b.r - 1.6, snow);
      c.Set(static_cast<int32_t>(w / 2) - 4, static_cast<int32_t>(h) - 8, 0xFFFFFF);
      c.Set(static_cast<int32_t>(w / 2) + 1, static_cast<int32_t>(h) - 9, 0xFFFFFF);
      // Three flakes on a turn round the clump, a third further each frame.
      for (int32_t k = 0; k < 3; ++k) {
        // The flakes are 120 degrees apart and advance 40 per frame, so after three frames each
        // has reached the angle where the next one began.
        const double a = 120.0 * k + 40.0 * i + 200, d = 6.2 - k * 0.4;
        // Squeezing the height by 0.55 makes the circle look like a ring lying round the clump.
        const double fx = w / 2 + Cosine(a) * d, fy = h - 10 + Sine(a) * d * 0.55;
        ThickLine(c, fx - 1.6, fy, fx + 1.6, fy, 1.8, 0x5878A8);
        ThickLine(c, fx, fy - 1.6, fx, fy + 1.6, 1.8, 0x5878A8);
        Twinkle(c, fx, fy, 1.3, 0xFFFFFF);
      }
      break;
    }
    case Mood::Flake: {
      // The whole run turns the flake by 60 degrees, the spacing of its six arms, so the last
      // frame leads into the first: four frames step by 15 degrees. A count of zero is treated as
      // one to avoid dividing by it.
      const double a = 360.0 * i / (count > 0 ? count : 1) / 6;
      for (int32_t k = 0; k < 6; ++k) {
        const double d = a + 60 * k;
        // The darker stroke is wider and longer than the white one on top, leaving a thin edge
        // around each arm.
        ThickLine(c, w / 2, h / 2, w / 2 + Cosine(d) * 6.5, h / 2 + Sine(d) * 6.5, 1.6, 0x5878A8);
        ThickLine(c, w / 2, h / 2, w / 2 + Cosine(d) * 6, h / 2 + Sine(d) * 6, 1.0, 0xF0F8FF);
      }
      Disc(c, 8, 8, 1, 0xFFFFFF);
      break;
    }
    case Mood::Wisp: {
      // The glow breathes between 3 and 5.4 pixels, once per run.
      const double pulse = 4.2 + 1.2 * Sine(360.0 * i / (count > 0 ? count : 1));
      Ellipse(c, w / 2, h / 2 + 1, pulse + 1.5, pulse + 1.5, Mix(look.main, 0xFFFFFF, 120));
      // The tail's tip sways with 60 degrees per frame, a cycle of six frames that is independent
      // of count.
      const double xs[3] = {w / 2 - pulse, w / 2 + pulse, w / 2 + Sine(60.0 * i) * 2};
      const double ys[3] = {h / 2 + 1, h / 2 + 1, 1};
      Polygon(c, xs, ys, 3, Mix(look.main, 0xFFFFFF, 160));
      // The bright core comes last and covers the broad base of the tail.
      ShadedBall(c, w / 2, h / 2 + 2, pulse, pulse, 0xFFE8FF);
      break;
    }
    case Mood::Heart: {
      // The heart grows by 1.6 pixels each frame, 5, 6.6, 8.2 and so on, with no upper limit, so
      // the run's length decides whether it still fits the canvas.
      const double r = 5 + 1.6 * i;
      Heart(c, w / 2, h / 2 - 1, r + 1, OutlineInk);
      Heart(c, w / 2, h / 2 - 1, r, 0xF04060);
      Ellipse(c, w / 2 - r * 0.5, h / 2 - r * 0.4, r * 0.2, r * 0.15, 0xFFC0D0);
      break;
    }
    default:
      break;
  }
}

}  // namespace pictures
