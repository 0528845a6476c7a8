// The opponents in the encounter scenes, drawn from their playfield looks:
// how each one comes in and what it does to the player, with its props.
#include "tools/pictures/art_encounter_rivals.h"

#include <cmath>

#include "tools/pictures/art_encounter_marks.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

using E = FaceEyes;
using Mo = FaceMouth;
using namespace figure_extra;

// Turns a picture number into one frame of an opponent or one of its props. DrawEncounterRival
// finds the number's run in Runs, and the offset from the run's first number becomes the frame
// index i that drives poses, sizes and effects. Prop draws loose objects straight onto the canvas.
// Figure builds a Stamp with Rival or RivalIn, changes its pose and shape, stamps it, and then
// places marks from the box it gets back. Both begin with a canvas full of KeyColour, so whatever
// is not drawn stays that colour.
enum class Act : uint8_t {
  FishWalk,
  FishTalk,
  FishPuff,
  FishTaunt,
  CrabWalk,
  CrabGrow,
  CrabSnap,
  RobotRoll,
  RobotWind,
  RobotSpin,
  RobotSlow,
  RobotSteam,
  WizardIdle,
  WizardCast,
  WizardFly,
  Carpet,
  OctoWalk,
  OctoInhale,
  OctoSquirt,
  OctoSmug,
  OctoBlink,
  SnowmanDrop,
  SnowmanStand,
  CatWalk,
  CatReady,
  CatLeap,
  CatSpin,
  JellyFloat,
  JellyPulse,
  JellyCharge,
  JellyZap,
  KnightStand,
  KnightDraw,
  KnightRaise,
  KnightLunge,
  KnightLeap,
  KnightSlash,
  ImpBody,
  ImpShadow,
  ImpCloud,
  ImpStar,
  ImpCandy,
  ImpFlame,
  ImpBomb,
  PenguinWaddle,
  PenguinFlap,
  PenguinCrouch,
  PenguinJump,
  PenguinPush,
  IceBlock,
  FrogHop,
  FrogSwell,
  FrogLaugh,
  FrogBubble,
};

// Both ends are inclusive, and FindRun reads the fields first and last by name.
struct Run {
  int32_t first, last;
  Act act;
};

// FindRun returns the first match, so runs must not overlap. The length of a run is also the
// number of frames its act has to handle: several acts below index arrays by i or are timed to
// close a loop at exactly this length. KnightStand has two runs, 2025 and 2031, and both draw
// frame 0. Number 1925 belongs to no run.
constexpr Run Runs[] = {
    {1924, 1924, Act::FishWalk},      {1926, 1927, Act::FishTalk},     {1928, 1931, Act::FishPuff},
    {1932, 1933, Act::FishTaunt},     {1934, 1934, Act::CrabWalk},     {1935, 1940, Act::CrabGrow},
    {1941, 1944, Act::CrabSnap},      {1945, 1945, Act::RobotRoll},    {1946, 1948, Act::RobotWind},
    {1949, 1956, Act::RobotSpin},     {1957, 1958, Act::RobotSlow},    {1959, 1960, Act::RobotSteam},
    {1961, 1963, Act::WizardIdle},    {1964, 1964, Act::WizardCast},   {1965, 1968, Act::WizardFly},
    {1969, 1969, Act::Carpet},        {1970, 1971, Act::OctoWalk},     {1972, 1974, Act::OctoInhale},
    {1975, 1978, Act::OctoSquirt},    {1979, 1980, Act::OctoSmug},     {1981, 1981, Act::OctoBlink},
    {1982, 1984, Act::SnowmanDrop},   {1985, 1986, Act::SnowmanStand}, {1987, 1989, Act::CatWalk},
    {1990, 1992, Act::CatReady},      {1993, 1994, Act::CatLeap},      {1995, 1997, Act::CatSpin},
    {1998, 1998, Act::JellyFloat},    {1999, 2007, Act::JellyPulse},   {2008, 2022, Act::JellyCharge},
    {2023, 2024, Act::JellyZap},      {2025, 2025, Act::KnightStand},  {2026, 2026, Act::KnightDraw},
    {2027, 2027, Act::KnightRaise},   {2028, 2028, Act::KnightLunge},  {2029, 2029, Act::KnightLeap},
    {2030, 2030, Act::KnightSlash},   {2031, 2031, Act::KnightStand},  {2032, 2035, Act::ImpBody},
    {2036, 2036, Act::ImpShadow},     {2037, 2037, Act::ImpCloud},     {2038, 2043, Act::ImpStar},
    {2044, 2045, Act::ImpCandy},      {2046, 2047, Act::ImpFlame},     {2048, 2054, Act::ImpBomb},
    {2055, 2056, Act::PenguinWaddle}, {2057, 2058, Act::PenguinFlap},  {2059, 2060, Act::PenguinCrouch},
    {2061, 2061, Act::PenguinJump},   {2062, 2064, Act::PenguinPush},  {2065, 2065, Act::IceBlock},
    {2066, 2066, Act::FrogHop},       {2067, 2071, Act::FrogSwell},    {2072, 2073, Act::FrogLaugh},
    {2074, 2083, Act::FrogBubble},
};

// An opponent facing the player on its left, at the playfield's proportions
// but a little larger than the player.
Stamp Rival(int32_t character, double height = 72) {
  Stamp s;
  s.look = CharacterLook(character);
  s.height = height;
  // The look direction goes with the figure's place on the right: -1 turns it left, toward the
  // player.
  s.pose.look = -1;
  return s;
}

// The same in one of its playfield moods.
Stamp RivalIn(int32_t character, Mood mood, int32_t i, int32_t count, double height = 72) {
  Stamp s = Rival(character, height);
  s.pose = MoodPose(mood, i, count);
  // MoodPose replaces the whole pose, including the direction Rival had set, so it has to be set
  // again here.
  s.pose.look = -1;
  return s;
}

// A jagged bolt in five straight pieces. The inner joints are pushed off the straight line by the
// seeded scatter, while the last one (k = 5) is left alone so that the bolt ends exactly at (x1,
// y1). The same seed gives the same bolt.
void Bolt(Canvas& c, double x0, double y0, double x1, double y1, int32_t seed) {
  Scatter s{static_cast<uint32_t>(seed)};
  double px = x0, py = y0;
  for (int32_t k = 1; k <= 5; ++k) {
    const double x = x0 + (x1 - x0) * k / 5 + (k < 5 ? s.Next(7) - 3 : 0);
    const double y = y0 + (y1 - y0) * k / 5 + (k < 5 ? s.Next(7) - 3 : 0);
    ThickLine(c, px, py, x, y, 2.6, 0x4060F0);
    ThickLine(c, px, py, x, y, 1.2, 0xFFFFA0);
    px = x;
    py = y;
  }
}

// The knight's sword from the hand at (x, y), pointing at angle (0 up, 90 left).
void Sword(Canvas& c, double x, double y, double angle) {
  // Picture y grows downward, so angle 0 gives (0, -1), straight up, and 90 gives (-1, 0),
  // straight left.
  const double dx = -Sine(angle), dy = -Cosine(angle);
  OutlinedLine(c, x, y, x + dx * 26, y + dy * 26, 2.6, 0xE0E8F0);
  ThickLine(c, x + dx * 3, y + dy * 3, x + dx * 25, y + dy * 25, 0.8, 0xFFFFFF);
  // The guard runs along (-dy, dx), at right angles to the blade, 5 pixels to each side of the
  // hand. The grip below goes 4 pixels the opposite way from the blade.
  OutlinedLine(c, x - dy * 5, y + dx * 5, x + dy * 5, y - dx * 5, 2.2, 0xF0C030);
  OutlinedLine(c, x, y, x - dx * 4, y - dy * 4, 2.4, 0x704020);
}

// Draws a prop at frame i. The carpet, shadow and ice block stretch with w and h, but the small
// props are laid out around the fixed point (8, 8) and the bubble around (16, 16), whatever size
// is asked for.
Canvas Prop(Act act, int32_t i, int32_t w, int32_t h) {
  Canvas c(w, h, KeyColour);
  switch (act) {
    case Act::Carpet: {
      // The wizard's magic carpet lying at his feet, fringed and patterned.
      const Look& wiz = CharacterLook(5);
      ShadedBox(c, 4, 4, w - 8, h - 6, wiz.main);
      for (int32_t x = 8; x < w - 8; x += 8) SmallStar(c, x + 2, h / 2.0 + 0.5, 2.4, wiz.second);
      // The fringe dots lie on rows 3 and h - 2, just outside the box, which starts at row 4 and
      // is h - 6 tall.
      for (int32_t x = 2; x < w - 2; x += 3) {
        c.Set(x, h - 2, wiz.second);
        c.Set(x, 3, wiz.second);
      }
      break;
    }
    case Act::ImpShadow:
      Ellipse(c, w / 2.0, h / 2.0, w / 2.0 - 8, h / 2.0 - 2, 0x282030);
      break;
    case Act::ImpCloud: {
      const Look& imp = CharacterLook(11);
      for (int32_t k = 0; k < 5; ++k) {
        ShadedBall(c, 10 + k * 11, 20 + (k % 2) * 3, 10, 7, Mix(imp.second, 0x404060, 90));
      }
      ShadedBall(c, 40, 15, 14, 8, Mix(imp.second, 0xFFFFFF, 60));
      for (int32_t k = 0; k < 3; ++k) Twinkle(c, 12 + 18 * k, 26, 2, 0xF8F0FF);
      break;
    }
    case Act::ImpStar: {
      // A five-pointed star looks the same after 72 degrees, and the run's six frames of 12
      // degrees add up to just that, so the spin loops without a jump.
      const double a = 12.0 * i;
      double xs[10], ys[10];
      for (int32_t k = 0; k < 10; ++k) {
        // Even corners are the tips, at radius 7.5, and odd ones the notches, at 3.2. The -90 puts
        // the first tip straight up in frame 0.
        const double ang = a - 90 + 36 * k, r = k % 2 == 0 ? 7.5 : 3.2;
        xs[k] = 8 + Cosine(ang) * r;
        ys[k] = 8 + Sine(ang) * r;
      }
      OutlinedPolygon(c, xs, ys, 10, 0xFFD020);
      c.Set(7, 6, 0xFFFFFF);
      break;
    }
    case Act::ImpCandy:
      ShadedBall(c, 8, 8, 5, 5, i == 0 ? 0xF04070 : 0x40C0F0);
      ThickLine(c, 2, 8, 4, 5, 2, 0xF8F0F8);
      ThickLine(c, 12, 11, 14, 8, 2, 0xF8F0F8);
      break;
    case Act::ImpFlame: {
      // The two frames flicker: in frame 1 the tip drops from y = 1 to y = 3 and the base widens
      // from 4 pixels to 6.
      const double xs[5] = {8, 12, 10.0 + i, 6.0 - i, 4}, ys[5] = {1 + i * 2.0, 10, 14, 14, 10};
      OutlinedPolygon(c, xs, ys, 5, 0x8040F0);
      Ellipse(c, 8, 11, 2.5, 3, 0xE0C8FF);
      break;
    }
    case Act::ImpBomb: {
      ShadedBall(c, 8, 9, 6, 6, 0x302838);
      // The fuse's end circles a flat ellipse around (8, 1) by 50 degrees a frame. The spark below
      // uses the same formula, so the two must change together to stay joined.
      const double a = 50.0 * i;
      ThickLine(c, 8, 3, 8 + Cosine(a) * 3, 1 + Sine(a), 1.2, 0xC09060);
      Twinkle(c, 8 + Cosine(a) * 3, 1 + Sine(a), 1.5 + (i % 2), 0xFFE040);
      break;
    }
    case Act::IceBlock: {
      // A block of ice the penguin raised from the floor.
      ShadedBox(c, 2, 12, w - 4, h - 12, 0x90D8F0);
      for (int32_t k = 0; k < 3; ++k) ThickLine(c, 8 + k * 9, 16, 4 + k * 9, 30 + k * 6, 1, 0xE8FCFF);
      ThickLine(c, w - 10, 20, w - 14, 40, 1, 0x60A8D0);
      FillRect(c, 3, 13, w - 6, 2, 0xF8FFFF);
      break;
    }
    case Act::FrogBubble: {
      // The frog's bubble: it swells in the air, wobbles, and bursts into spray.
      if (i < 8) {
        // The radius grows from 4 to 12 over frames 0 to 5. The added 1 or -1 then holds it nearly
        // still for the wobble: 14.6 in frame 6 and 14.2 in frame 7.
        const double r = 4 + 1.6 * i + (i >= 6 ? (i % 2 == 0 ? 1 : -1) : 0);
        // Only frame 7 is flattened, to about 15.6 across and 12.8 down, while frame 6 stays
        // round.
        const double rx = r * (i >= 6 && i % 2 == 1 ? 1.1 : 1.0), ry = r * (i >= 6 && i % 2 == 1 ? 0.9 : 1.0);
        Ellipse(c, 16, 16, rx + 0.8, ry + 0.8, 0x2060A0);
        Ellipse(c, 16, 16, rx, ry, 0xA8E0F8);
        Ellipse(c, 16, 16, rx - 1.5, ry - 1.5, 0xC8F0FF);
        Ellipse(c, 16 - r * 0.4, 16 - r * 0.4, r * 0.25, r * 0.2, 0xFFFFFF);
      } else {
        for (int32_t k = 0; k < 10; ++k) {
          // The ten drops sit 36 degrees apart, 8 pixels from the middle in frame 8 and 13 in
          // frame 9, and turn 15 degrees between the two.
          const double a = 36.0 * k + 15 * i, d = 8 + 5 * (i - 8);
          Ellipse(c, 16 + Cosine(a) * d, 16 + Sine(a) * d, 2, 1.6, 0x2060A0);
          Ellipse(c, 16 + Cosine(a) * d, 16 + Sine(a) * d, 1.3, 1.0, 0xC8F0FF);
        }
      }
      break;
    }
    default:
      break;
  }
  return c;
}

Canvas Figure(Act act, int32_t i, int32_t w, int32_t h) {
  Canvas c(w, h, KeyColour);
  // Acts of two frames use this to switch between two poses.
  const bool odd = i % 2 == 1;
  switch (act) {
    // --- the fish (stages 1 and 15) ---------------------------------------------
    case Act::FishWalk: {
      Stamp s = RivalIn(2, Mood::Hop, 1, 3);
      StampFigure(c, s, 0);
      break;
    }
    case Act::FishTalk: {
      Stamp s = Rival(2);
      s.pose.mouth = odd ? Mo::O : Mo::Grin;
      s.pose.armL = odd ? 100 : 60;
      s.pose.bob = odd ? 2 : 0;
      const Box b = StampFigure(c, s, i);
      if (odd) {
        for (int32_t k = 0; k < 3; ++k)
          ThickLine(c, b.left - 2, b.top + 16 + 4 * k, b.left - 6, b.top + 14 + 5 * k, 1.2, 0xFFFFFF);
      }
      break;
    }
    case Act::FishPuff: {
      // It puffs itself up to twice its size, holds it, and lets the air out.
      // The picture grows with the body so that the fish keeps its scale.
      static constexpr double Grow[4] = {1.25, 1.6, 1.25, 1.0}, Height[4] = {80, 96, 80, 72};
      Stamp s = Rival(2, Height[i]);
      // The frame index goes into Grow and Height unchecked, so both need an entry for each of the
      // four pictures in the FishPuff run. Only this stamp's copy of the look is enlarged.
      s.look.bodyW = static_cast<int32_t>(s.look.bodyW * Grow[i]);
      s.look.bodyH = static_cast<int32_t>(s.look.bodyH * Grow[i]);
      s.pose.eyes = i == 1 ? E::Open : E::Closed;
      s.pose.mouth = i >= 2 ? Mo::O : Mo::Flat;
      s.pose.armL = s.pose.armR = i == 1 ? 110 : 60;
      const Box b = StampFigure(c, s, i);
      if (i == 1) {
        // Short spines stand out around the fully swollen body, on an ellipse fitted to the
        // stamped box, one every 36 degrees.
        for (int32_t k = 0; k < 10; ++k) {
          const double a = 36.0 * k;
          const double x = b.cx() + Cosine(a) * (b.right - b.left) * 0.5,
                       y = (b.top + b.bottom) / 2.0 + Sine(a) * (b.bottom - b.top) * 0.42;
          ThickLine(c, x, y, x + Cosine(a) * 4, y + Sine(a) * 4, 1.4, 0xF8F0D0);
        }
      }
      // Frame 2 has three puffs and frame 3 only two, so the air seems to run out.
      if (i >= 2) {
        // The air it lets out, in little white puffs before its mouth.
        for (int32_t k = 0; k < 5 - i; ++k) {
          const double x = b.left + 3 - 5 * k, y = b.top + 20 + 3 * k, r = 3.2 - 0.6 * k;
          // Each puff lies 5 pixels left of the one before, so once one reaches the edge the rest
          // would be outside too.
          if (x < 2) break;
          Ellipse(c, x, y, r + 0.7, r * 0.8 + 0.7, 0xA0B8D0);
          Ellipse(c, x, y, r, r * 0.8, 0xF8FCFF);
        }
      }
      break;
    }
    case Act::FishTaunt: {
      Stamp s = RivalIn(2, Mood::Cheer, i, 2);
      s.pose.bob = odd ? 0 : 5;
      StampFigure(c, s, i);
      break;
    }
    // --- the crab (stage 10): it grows to a giant and snaps its claws -------------
    case Act::CrabWalk:
    case Act::CrabGrow:
    case Act::CrabSnap: {
      // Growing takes six frames from 1.12 to 1.72, and snapping holds 1.72, so the crab does not
      // change size between the two acts. The stamp's height goes from 56 to about 96.
      const double grow = act == Act::CrabWalk ? 1.0 : (act == Act::CrabGrow ? 1.0 + 0.12 * (i + 1) : 1.72);
      Stamp s = Rival(3, 56 * grow);
      // While it grows, the arms rise from 40 to 130. Snapping then swings them between 120 and
      // 150.
      s.pose.armL = s.pose.armR = act == Act::CrabSnap ? (odd ? 150 : 120) : 40 + 18 * i;
      s.pose.mouth = act == Act::CrabWalk ? Mo::Smile : Mo::Grin;
      s.pose.eyes = act == Act::CrabSnap && odd ? E::Happy : E::Open;
      s.pose.bob = act == Act::CrabWalk ? 0 : (odd ? 1 : 0);
      s.pose.extras = act == Act::CrabSnap ? static_cast<uint32_t>(Jolts) : 0u;
      StampFigure(c, s, i);
      break;
    }
    // --- the robot (stage 6): wound up, it spins like a top -----------------------
    case Act::RobotRoll:
    case Act::RobotWind:
    case Act::RobotSpin:
    case Act::RobotSlow:
    case Act::RobotSteam: {
      Stamp s = Rival(4);
      double keyAngle = 0;
      if (act == Act::RobotWind) {
        s.pose.eyes = E::Happy;
        keyAngle = 60.0 * i;
      } else if (act == Act::RobotSpin || act == Act::RobotSlow) {
        // Eight frames of 45 degrees make one full turn. The slow act shows only 30 and 120
        // degrees, one picture on each side of the turn.
        const double turn = act == Act::RobotSpin ? 45.0 * i : 90.0 * i + 30;
        s.xscale = Cosine(turn);
        // Edge on, at 90 degrees, the cosine is about 0, which would make the figure vanish and
        // StampFigure divide by almost nothing. A quarter of the width is kept, with its sign.
        if (std::fabs(s.xscale) < 0.25) s.xscale = s.xscale < 0 ? -0.25 : 0.25;
        s.pose.armL = s.pose.armR = 95;
        // A negative xscale mirrors the stamped figure, so the pose must look the other way for
        // the robot to go on facing left.
        s.pose.look = s.xscale > 0 ? -1 : 1;
        s.pose.eyes = E::Happy;
        s.pose.mouth = Mo::Grin;
      } else if (act == Act::RobotSteam) {
        s.pose.eyes = odd ? E::Closed : E::Open;
        s.pose.mouth = Mo::Flat;
      }
      const Box b = StampFigure(c, s, i);
      if (act == Act::RobotWind || act == Act::RobotRoll) {
        // The winding key in its back, turning.
        const double kx = b.right - 2, ky = (b.top + b.bottom) / 2.0;
        OutlinedLine(c, kx - 3, ky, kx + 4, ky, 2, 0xC0A040);
        // The key's bow leans by the cosine of its angle. Winding steps through 0, 60 and 120
        // degrees, giving 5, 2.5 and -2.5, while the rolling robot's key stays at 0.
        const double ex = Cosine(keyAngle) * 5;
        OutlinedLine(c, kx + 4, ky - 5, kx + 4 + ex * 0.3, ky + 5, 3, 0xF0C040);
      }
      if (act == Act::RobotSpin) {
        SpeedLines(c, b.left - 2, b.top + 20, -6, -1);
        SpeedLines(c, b.right + 2, b.top + 24, 6, 1);
        Ellipse(c, b.cx(), h - 2, 20, 2, 0x808890);
      }
      if (act == Act::RobotSteam && odd) {
        Puff(c, b.cx() + 8, b.top + 4, 6, 0xE0E8F0);
        Puff(c, b.cx() - 6, b.top + 1, 4, 0xF0F4F8);
      }
      break;
    }
    // --- the wizard (stage 4) -------------------------------------------------------
    case Act::WizardIdle:
    case Act::WizardCast: {
      Stamp s = Rival(5);
      s.pose.bob = act == Act::WizardIdle ? i : 1;
      // The idle arm climbs through 40, 70 and 100 before the cast lifts it to 165.
      s.pose.armL = act == Act::WizardCast ? 165 : 40 + 30 * i;
      s.pose.mouth = act == Act::WizardCast ? Mo::O : Mo::Smile;
      const Box b = StampFigure(c, s, i);
      // The sparkle already shows in the last idle frame, one picture ahead of the cast.
      if (act == Act::WizardCast || i == 2) {
        for (int32_t k = 0; k < 4; ++k) {
          Twinkle(c, b.left + 2 + 5 * k, b.top + 4 + (k % 2) * 5, 2.2, k % 2 == 0 ? 0xFFF080 : 0xC0E0FF);
        }
        SmallStar(c, b.left + 1, b.top + 2, 3.5, 0xFFE040);
      }
      break;
    }
    case Act::WizardFly: {
      Stamp s = Rival(5);
      s.pose.armL = s.pose.armR = odd ? 150 : 120;
      s.pose.mouth = Mo::Grin;
      s.pose.eyes = E::Happy;
      // A negative shear tips the head left, into the flight, and the negative dy lifts the wizard
      // 4 pixels off the bottom edge.
      s.shear = -0.12;
      s.dy = -4;
      const Box b = StampFigure(c, s, i);
      for (int32_t k = 0; k < 5; ++k) {
        const double a = 72.0 * k + 30 * i;
        Twinkle(c, b.left + 4 + Cosine(a) * 6, b.bottom - 10 + Sine(a) * 6, 2.4, k % 2 == 0 ? 0xFFF080 : 0xFFFFFF);
      }
      SpeedLines(c, b.right, b.top + 20, 8, 1);
      break;
    }
    // --- the octopus (stage 3): it squirts ink at the player --------------------------
    case Act::OctoWalk: {
      // Two pictures stand for a four-step idle, so they take steps 0 and 2.
      Stamp s = RivalIn(6, Mood::Idle, i * 2, 4);
      StampFigure(c, s, i * 3);
      break;
    }
    case Act::OctoInhale: {
      Stamp s = Rival(6, 72 + 3 * (i + 1));
      // The body gains 3 in width and 2 in height per frame, on top of a taller stamp: 75, 78,
      // then 81. Stamp holds its look by value, so the additions do not build up from one picture
      // to the next.
      s.look.bodyW += 3 * (i + 1);
      s.look.bodyH += 2 * (i + 1);
      s.pose.eyes = E::Closed;
      s.pose.mouth = Mo::Flat;
      StampFigure(c, s, i);
      break;
    }
    case Act::OctoSquirt: {
      Stamp s = Rival(6);
      s.pose.mouth = Mo::O;
      s.pose.eyes = E::Closed;
      s.shear = -0.05;
      const Box b = StampFigure(c, s, i);
      // The ink leaves the body 42 percent of the way down the stamped box.
      const double my = b.top + (b.bottom - b.top) * 0.42;
      // The jet gets one blot longer each frame, from four to seven, unless it reaches the left
      // edge first.
      for (int32_t k = 0; k < 4 + i; ++k) {
        const double x = b.cx() - 8 - k * 5.5, r = 2.6 + (k % 3) * 0.8;
        if (x < 1) break;
        Ellipse(c, x, my + (k % 2), r + 0.6, r * 0.8 + 0.6, 0x0C0818);
        Ellipse(c, x, my + (k % 2), r, r * 0.8, 0x302848);
      }
      break;
    }
    case Act::OctoSmug:
    case Act::OctoBlink: {
      Stamp s = Rival(6);
      // This replaces the whole pose, so the blush, the direction and the closed eyes have to be
      // set after it. The blink is a single picture with i = 0, so its mood step is given as 1.
      s.pose = MoodPose(Mood::Pleased, act == Act::OctoBlink ? 1 : i, 4);
      s.pose.extras = Blush;
      s.pose.look = -1;
      if (act == Act::OctoBlink) s.pose.eyes = E::Closed;
      StampFigure(c, s, i);
      break;
    }
    // --- the snowman (stage 9): gathered from the falling snow, it drops to the ground --
    case Act::SnowmanDrop:
    case Act::SnowmanStand: {
      Stamp s = Rival(12, 64);
      if (act == Act::SnowmanDrop) {
        s.pose.eyes = i == 0 ? E::Closed : E::Open;
        // The arms are flung up through 60, 90 and 120 during the fall, and come back to 40 once
        // it stands.
        s.pose.armL = s.pose.armR = 60 + 30 * i;
        s.pose.mouth = Mo::O;
      } else {
        s.pose.eyes = i == 0 ? E::Closed : E::Open;
        s.pose.mouth = Mo::Grin;
        s.pose.armL = s.pose.armR = 40;
      }
      const Box b = StampFigure(c, s, i);
      if (act == Act::SnowmanDrop && i > 0) SpeedLines(c, b.left + 6, b.top - 2, -6, 1);
      break;
    }
    // --- the cat (stage 5): a dance of leaps and spins -------------------------------
    case Act::CatWalk: {
      Stamp s = RivalIn(8, Mood::Idle, i, 3);
      s.pose.bob = i == 1 ? 2 : 0;
      StampFigure(c, s, i);
      break;
    }
    case Act::CatReady: {
      Stamp s = Rival(8);
      // The arms reach 100, 125 and 150, and the last is the height the spin holds them at. The
      // middle frame dips before the leap.
      s.pose.armL = s.pose.armR = 100 + 25 * i;
      s.pose.mouth = Mo::Grin;
      s.pose.eyes = i == 2 ? E::Happy : E::Open;
      s.pose.sink = i == 1 ? 0.15 : 0;
      StampFigure(c, s, i);
      break;
    }
    case Act::CatLeap: {
      Stamp s = RivalIn(8, Mood::Won, i + 1, 8);
      const Box b = StampFigure(c, s, i);
      SpeedLines(c, b.cx() - 6, b.bottom - 6, 4, 1);
      break;
    }
    case Act::CatSpin: {
      Stamp s = Rival(8);
      // Starting at i + 1 skips the front view: 60, 120 and 180 degrees give 0.5, -0.5 and -1,
      // ending fully mirrored. None of these meets the 0.3 limit below, which matters only if the
      // step or the run changes.
      s.xscale = Cosine(60.0 * (i + 1));
      if (std::fabs(s.xscale) < 0.3) s.xscale = s.xscale < 0 ? -0.3 : 0.3;
      s.pose.armL = s.pose.armR = 150;
      s.pose.eyes = E::Happy;
      s.pose.mouth = Mo::Grin;
      s.pose.extras = Notes;
      s.dx = -4;
      StampFigure(c, s, i);
      break;
    }
    // --- the jellyfish (stage 2): it pulses, charges up and gives off shocks ----------
    case Act::JellyFloat:
    case Act::JellyPulse:
    case Act::JellyCharge:
    case Act::JellyZap: {
      Stamp s = Rival(9, 60);
      // Nine frames of 40 degrees make one whole wave, so the pulse loops. The other jelly acts
      // keep it at 0.
      const double pulse = act == Act::JellyPulse ? Sine(40.0 * i) : 0;
      s.look.bodyH = static_cast<int32_t>(s.look.bodyH * (1 + 0.12 * pulse));
      // Width shrinks as height grows, which makes it look squeezed rather than scaled. In frame 2
      // the wave is about 0.98, giving roughly 1.12 times the height and 0.92 times the width.
      s.look.bodyW = static_cast<int32_t>(s.look.bodyW * (1 - 0.08 * pulse));
      s.pose.bob = 3 + 2 * pulse;
      if (act == Act::JellyCharge) {
        s.pose.eyes = i > 8 ? E::Worried : E::Open;
        s.pose.mouth = Mo::Grin;
        // The glow builds by 8 a frame, from 0 to 112 over the fifteen frames. The zap then drops
        // the look's own colour for a flat pale yellow.
        s.look.main = Mix(s.look.main, 0xFFFFA0, 8 * i);
      }
      if (act == Act::JellyZap) {
        s.pose.eyes = E::Shock;
        s.pose.mouth = Mo::Grin;
        s.look.main = 0xF8F8A0;
      }
      const Box b = StampFigure(c, s, i);
      if (act == Act::JellyCharge) {
        // One more spark joins every three frames, from one at the start to five at the end.
        for (int32_t k = 0; k < 1 + i / 3; ++k) {
          const double a = 70.0 * k + 25 * i;
          Twinkle(c, b.cx() + Cosine(a) * 20, b.top + 14 + Sine(a) * 12, 2, 0xFFFF80);
        }
      }
      if (act == Act::JellyZap) {
        // Each bolt has its own seed and adds i to it, so the three differ from one another and
        // flicker between the two frames. Two strike left toward the player, and the third goes
        // off to the right.
        Bolt(c, b.left + 4, b.top + 12, 1, b.top + 2 + 8 * i, 7 + i);
        Bolt(c, b.left + 6, b.top + 20, 0, b.bottom - 4, 19 + i);
        Bolt(c, b.right - 4, b.top + 10, w - 2, b.top, 31 + i);
      }
      break;
    }
    // --- the knight (stage 13): a sword stroke that knocks the player over -----------
    case Act::KnightStand:
    case Act::KnightDraw:
    case Act::KnightRaise:
    case Act::KnightLunge:
    case Act::KnightLeap:
    case Act::KnightSlash: {
      Stamp s = Rival(10, 84);
      // The hand is given as fractions of the box, across and down, so it follows the figure as
      // the box moves. Each act below raises or lowers hy to match its arm.
      double angle = 20, hx = 0.25, hy = 0.55;  // the sword, and the hand within the figure's box
      switch (act) {
        case Act::KnightDraw:
          angle = 60;
          s.pose.armL = 70;
          hy = 0.5;
          break;
        case Act::KnightRaise:
          // Below 0 the blade tips back to the right of upright, ready for the stroke.
          angle = -10;
          s.pose.armL = 170;
          hy = 0.25;
          s.pose.mouth = Mo::Grin;
          break;
        case Act::KnightLunge:
          angle = 15;
          s.pose.armL = 160;
          hy = 0.3;
          s.shear = -0.1;
          break;
        case Act::KnightLeap:
          angle = 40;
          s.pose.armL = 160;
          hy = 0.28;
          s.shear = -0.12;
          s.dy = -6;
          s.pose.mouth = Mo::O;
          break;
        case Act::KnightSlash:
          // Past 90 the blade points left and down, at the end of the stroke.
          angle = 125;
          s.pose.armL = 100;
          hy = 0.5;
          hx = 0.1;
          s.shear = -0.08;
          break;
        default:
          s.pose.armL = 45;
          break;
      }
      if (act == Act::KnightSlash || act == Act::KnightLeap) s.pose.eyes = E::Worried;
      // Sword drawn over a first stamp to find where the hand is.
      Canvas probe(w, h, KeyColour);
      // The box shifts with the lean and the lift, so every change to s must come before this
      // stamp. The sword is drawn last and lies over the figure.
      const Box b = StampFigure(probe, s, i);
      const double x = b.left + (b.right - b.left) * hx, y = b.top + (b.bottom - b.top) * hy;
      StampFigure(c, s, i);
      Sword(c, x, y, angle);
      if (act == Act::KnightSlash) {
        for (int32_t k = 0; k < 5; ++k) {
          // The trail uses the sword's angles: five dashes of 14 degrees with gaps of 4, from 40
          // to 126, ending where the blade now stands at 125. They drift out from radius 22 to 24,
          // inside the blade's length of 26.
          const double a = 40 + 18 * k;
          ThickLine(c, x - Sine(a) * 22, y - Cosine(a) * 22, x - Sine(a + 14) * 24, y - Cosine(a + 14) * 24, 1.4,
                    0xF8F8FF);
        }
      }
      break;
    }
    // --- the imp (stage 7) riding its cloud -------------------------------------------
    case Act::ImpBody: {
      // Large, so that its head and arms show above the cloud that hides its feet.
      Stamp s = Rival(11, 84);
      // The arms go through 60, 110, 150 and 160 over the four frames.
      s.pose.armL = s.pose.armR = i == 3 ? 160 : (i == 2 ? 150 : 60 + 50 * i);
      s.pose.mouth = i >= 2 ? Mo::Grin : Mo::Smile;
      s.pose.eyes = i == 2 ? E::Happy : E::Open;
      // Moving the figure down 4 pixels pushes its lowest rows past the bottom edge, where they
      // are not drawn.
      s.dy = 4;
      const Box b = StampFigure(c, s, i);
      if (i == 3) Twinkle(c, b.left, b.top + 2, 3, 0xFFF080);
      break;
    }
    // --- the penguin (stage 8): it raises a block of ice and shoves it at the player ---
    case Act::PenguinWaddle: {
      Stamp s = Rival(7, 64);
      s.pose.look = -1;
      // The lean swaps sides each frame. At a height of 64, a shear of 0.05 moves the top about 3
      // pixels.
      s.shear = odd ? 0.05 : -0.05;
      s.pose.armL = s.pose.armR = 30;
      StampFigure(c, s, i);
      break;
    }
    case Act::PenguinFlap: {
      Stamp s = RivalIn(7, Mood::Cheer, i, 2, 64);
      StampFigure(c, s, i);
      break;
    }
    case Act::PenguinCrouch: {
      Stamp s = Rival(7, 64);
      // It sinks deeper in the second frame, 0.40 after 0.25, before the jump.
      s.pose.sink = 0.25 + 0.15 * i;
      s.pose.armL = s.pose.armR = 120;
      s.pose.eyes = E::Closed;
      s.pose.mouth = Mo::Flat;
      StampFigure(c, s, i);
      break;
    }
    case Act::PenguinJump: {
      Stamp s = Rival(7, 64);
      s.pose.armL = s.pose.armR = 160;
      s.pose.mouth = Mo::O;
      s.pose.eyes = E::Happy;
      const Box b = StampFigure(c, s, i);
      SpeedLines(c, b.cx() - 4, b.bottom - 4, 2, 1);
      break;
    }
    case Act::PenguinPush: {
      Stamp s = Rival(7, 64);
      s.pose.armL = s.pose.armR = 95;
      s.pose.eyes = i == 1 ? E::Closed : E::Worried;
      s.pose.mouth = Mo::Grin;
      // A shear of -0.16 carries the top about 10 pixels left, and dx moves the whole figure 6
      // back to the right, so the feet trail behind the push. The last frame eases the lean.
      s.shear = i == 2 ? -0.1 : -0.16;
      s.dx = 6;
      s.pose.extras = Sweat;
      StampFigure(c, s, i);
      break;
    }
    // --- the frog (stage 14): its throat swells into a bubble --------------------------
    case Act::FrogHop: {
      Stamp s = RivalIn(13, Mood::Hop, 1, 3);
      StampFigure(c, s, i);
      break;
    }
    case Act::FrogSwell: {
      Stamp s = Rival(13);
      s.pose.eyes = i >= 3 ? E::Closed : E::Open;
      s.pose.mouth = Mo::Flat;
      s.pose.armL = s.pose.armR = 40;
      const Box b = StampFigure(c, s, i);
      // The throat's radius runs from 2 to 9.2 over five frames, and it is drawn 1.2 times as wide
      // as tall. It comes after the stamp so that it covers the body.
      const double r = 2 + 1.8 * i;
      const double y = b.top + (b.bottom - b.top) * 0.62;
      Ellipse(c, b.cx() - 4, y, r * 1.2 + 0.8, r + 0.8, OutlineInk);
      Ellipse(c, b.cx() - 4, y, r * 1.2, r, Mix(CharacterLook(13).second, 0xFFFFFF, 40));
      break;
    }
    case Act::FrogLaugh: {
      Stamp s = RivalIn(13, Mood::Cheer, i, 2);
      s.pose.bob = odd ? 2 : 0;
      StampFigure(c, s, i);
      break;
    }
    default:
      break;
  }
  return c;
}

}  // namespace

// Gives the picture for number n, or a canvas of plain KeyColour when no run holds it. For
// example, 2040 falls in the run that starts at 2038, so it is ImpStar with i = 2.
Canvas DrawEncounterRival(int32_t n, int32_t width, int32_t height) {
  const auto* run = FindRun(Runs, n);
  if (run == nullptr) return Canvas(width, height, KeyColour);
  const int32_t i = n - run->first;
  switch (run->act) {
    // This list has to match the cases in Prop. A prop left out would go to Figure, whose default
    // draws nothing.
    case Act::Carpet:
    case Act::ImpShadow:
    case Act::ImpCloud:
    case Act::ImpStar:
    case Act::ImpCandy:
    case Act::ImpFlame:
    case Act::ImpBomb:
    case Act::IceBlock:
    case Act::FrogBubble:
      return Prop(run->act, i, width, height);
    default:
      return Figure(run->act, i, width, height);
  }
}

}  // namespace pictures
