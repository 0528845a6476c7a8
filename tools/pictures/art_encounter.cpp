// The player's figure in the encounter scenes, posed by what each run of
// pictures shows.
#include <cmath>

#include "tools/pictures/art_encounter.h"
#include "tools/pictures/art_encounter_marks.h"
#include "tools/pictures/art_encounter_rivals.h"
#include "tools/pictures/shading.h"

namespace pictures {

namespace {

using E = FaceEyes;
using Mo = FaceMouth;
using namespace figure_extra;

// What the figure does in a run of pictures. DrawEncounterPlayer finds the run of a picture
// number, PoseOf turns its act and the frame within the run into a pose, a stamp transform and
// marks, and the marks are then placed around the box the stamped figure fills. A new act needs a
// case in PoseOf and a row in Runs.
enum class Act : uint8_t {
  Stand,
  Watch,
  Blink,
  LeanIn,
  Startle,
  FiredUp,
  LookUp,
  Nervous,
  Shock,
  Fright,
  Falling,
  Land,
  Cower,
  Flinch,
  KnockedBack,
  Cheer,
  Brace,
  Push,
  Slip,
  ShiftyWatch,
  StepBack,
  BackOff,
  Alarm,
  Soaked,
  ShakeOff,
  Stomp,
  LookSide,
  Dizzy,
  Topple,
  SitDizzy,
  Inked,
  InkedAngry,
  Clench,
  Spring,
  Stance,
  StandUp,
  JumpSurprise,
  ShakeFist,
  Levitate,
  SitDazed,
  StarsOnly,
  Crouch,
  Duck,
};

// Both ends are inclusive and the frame counts from first: picture 1836 in {1834, 1837, Dizzy} is
// frame 2 of 4. Moving first therefore shifts every frame of the run, and moving last changes the
// count that phase is divided by.
struct Run {
  int32_t first, last;
  Act act;
};

// What each run of the player's encounter pictures shows.
constexpr Run Runs[] = {
    {1741, 1741, Act::Stand},       {1742, 1746, Act::LookUp},    {1747, 1748, Act::Nervous},
    {1749, 1749, Act::Shock},       {1750, 1751, Act::Fright},    {1752, 1753, Act::Falling},
    {1754, 1754, Act::Land},        {1755, 1755, Act::Cower},     {1756, 1759, Act::Flinch},
    {1760, 1764, Act::KnockedBack}, {1765, 1765, Act::Watch},     {1766, 1766, Act::LeanIn},
    {1767, 1767, Act::Blink},       {1768, 1770, Act::LeanIn},    {1771, 1776, Act::Startle},
    {1777, 1779, Act::FiredUp},     {1782, 1782, Act::Cheer},     {1792, 1793, Act::Brace},
    {1794, 1800, Act::Push},        {1801, 1802, Act::Slip},      {1810, 1811, Act::ShiftyWatch},
    {1812, 1814, Act::StepBack},    {1815, 1817, Act::BackOff},   {1818, 1819, Act::Alarm},
    {1820, 1821, Act::Soaked},      {1822, 1826, Act::ShakeOff},  {1827, 1828, Act::Stomp},
    {1830, 1830, Act::Watch},       {1831, 1831, Act::Blink},     {1832, 1833, Act::LookSide},
    {1834, 1837, Act::Dizzy},       {1838, 1838, Act::Topple},    {1839, 1841, Act::SitDizzy},
    {1843, 1843, Act::Watch},       {1844, 1847, Act::Inked},     {1848, 1849, Act::InkedAngry},
    {1850, 1850, Act::Watch},       {1851, 1851, Act::Blink},     {1852, 1852, Act::Watch},
    {1853, 1858, Act::Clench},      {1859, 1861, Act::Spring},    {1862, 1863, Act::Stance},
    {1867, 1867, Act::Watch},       {1868, 1868, Act::StandUp},   {1869, 1872, Act::JumpSurprise},
    {1873, 1874, Act::ShakeFist},   {1875, 1876, Act::Nervous},   {1890, 1891, Act::Levitate},
    {1892, 1892, Act::SitDazed},    {1893, 1898, Act::StarsOnly}, {1903, 1905, Act::Crouch},
    {1906, 1923, Act::Duck},
};

// Marks the act adds around the figure.
enum Mark : uint32_t {
  // Single bits, so an act can join several, as Fright does with MarkExclaim | MarkSpeed. They are
  // separate from the figure_extra flags, which travel inside the pose.
  MarkExclaim = 1,
  MarkQuestion = 2,
  MarkAnger = 4,
  MarkDizzy = 8,
  MarkWater = 16,
  MarkInk = 32,
  MarkSpeed = 64,
  MarkGlow = 128,
  MarkDroplets = 256,
};

// Everything needed to draw one player picture. inkSpots is read only when MarkInk is set.
struct Posed {
  Stamp stamp;
  uint32_t marks = 0;
  int32_t inkSpots = 0;
};

// i is the frame within the run, from 0, and n the run's length. Each case changes only what
// differs from the defaults (open eyes, a smile, arms at 20 degrees), so an act that sets no mouth
// smiles. f and s refer into p, so writing to them fills the result.
Posed PoseOf(Act act, int32_t i, int32_t n) {
  Posed p;
  p.stamp.look = CharacterLook(0);
  FigurePose& f = p.stamp.pose;
  Stamp& s = p.stamp;
  f.look = 1;
  // Dividing by n rather than n - 1 keeps the last frame short of a full turn, so a looping run
  // doesn't show the same angle twice: four frames give 0, 90, 180 and 270. The test avoids
  // dividing by zero.
  f.phase = 360.0 * i / (n > 0 ? n : 1);
  const bool odd = i % 2 == 1;
  switch (act) {
    case Act::Stand:
      f.armL = f.armR = 18;
      break;
    case Act::Watch:
      f.mouth = Mo::Flat;
      break;
    case Act::Blink:
      f.eyes = E::Closed;
      f.mouth = Mo::Flat;
      break;
    case Act::LeanIn:
      f.mouth = Mo::O;
      s.shear = 0.05 + 0.02 * i;
      s.dx = -2;
      // Two runs share this act. The single picture 1766 has n == 1 and gets the question mark;
      // 1768 to 1770 lean further with each frame, 0.05, 0.07, 0.09, without it.
      if (n == 1) p.marks = MarkQuestion;
      break;
    case Act::Startle: {
      // One entry per frame of the six-picture run, with the jump highest at frame 2. The % 6
      // keeps the index inside the tables if the run grows.
      static constexpr double Bob[6] = {0, 6, 9, 2, 0, 0}, Arms[6] = {150, 165, 160, 120, 60, 40};
      f.eyes = i < 4 ? E::Shock : E::Worried;
      f.mouth = i < 4 ? Mo::O : Mo::Wavy;
      f.bob = Bob[i % 6];
      f.armL = f.armR = Arms[i % 6];
      if (i < 3) p.marks = MarkExclaim;
      if (i >= 3) f.extras = Sweat;
      break;
    }
    case Act::FiredUp:
      // Frame 0 is a wind-up with both arms at 90; after that the arms swap between 150 and 100 on
      // each frame.
      f.mouth = i == 0 ? Mo::Flat : Mo::Grin;
      f.armL = i == 0 ? 90 : (odd ? 150 : 100);
      f.armR = i == 0 ? 90 : (odd ? 100 : 150);
      f.bob = odd ? 2 : 0;
      s.shear = 0.03;
      break;
    case Act::LookUp:
      // Fits the five-picture run: the gaze comes down from 1.0 to 0.2 while the backward shear
      // eases from -0.05 to 0. From a seventh frame on, lookUp would fall below its 0 .. 1 range.
      f.lookUp = 1.0 - 0.2 * i;
      f.look = 0;
      f.mouth = i < 2 ? Mo::O : Mo::Flat;
      s.shear = -0.05 * (1.0 - i / 4.0);
      s.dx = 3;
      f.armL = f.armR = 25;
      break;
    case Act::Nervous:
      f.look = odd ? -1 : 1;
      f.eyes = E::Worried;
      f.mouth = Mo::Wavy;
      f.extras = Sweat;
      f.shake = odd ? 1 : -1;
      f.armL = f.armR = 35;
      break;
    case Act::Shock:
      f.eyes = E::Shock;
      f.mouth = Mo::O;
      f.armL = f.armR = 110;
      p.marks = MarkExclaim;
      break;
    case Act::Fright:
      f.eyes = E::Shock;
      f.mouth = Mo::O;
      f.armL = f.armR = i == 0 ? 172 : 150;
      f.bob = 4;
      p.marks = MarkExclaim | MarkSpeed;
      break;
    case Act::Falling:
      f.eyes = E::Shock;
      f.mouth = Mo::O;
      f.armL = f.armR = 160;
      f.bob = 4;
      s.shear = odd ? 0.05 : -0.05;
      break;
    case Act::Land:
      s.yscale = 0.85;
      f.sink = 0.35;
      f.eyes = E::Worried;
      f.mouth = Mo::Wavy;
      f.armL = f.armR = 70;
      break;
    case Act::Cower:
      f.sink = 0.25;
      s.yscale = 0.85;
      f.eyes = E::Worried;
      f.mouth = Mo::Wavy;
      f.extras = Sweat;
      f.armL = f.armR = 150;
      f.shake = 1;
      break;
    case Act::Flinch:
      f.eyes = E::Closed;
      f.mouth = Mo::Wavy;
      f.armL = f.armR = 100 + 20 * i;
      s.shear = -0.03 * i;
      s.dx = 2;
      break;
    case Act::KnockedBack: {
      // Two frames thrown back with a shocked face, then the landing. The last two frames use the
      // same sink and squash as SitDizzy, 0.6 and 0.75, so the figure ends in that seated shape.
      static constexpr double Shear[5] = {-0.25, -0.35, -0.2, 0, 0}, Bob[5] = {4, 6, 2, 2, 0},
                              Sink[5] = {0, 0, 0.3, 0.6, 0.6}, Squash[5] = {1, 1, 0.9, 0.75, 0.75};
      s.yscale = Squash[i % 5];
      s.shear = Shear[i % 5];
      s.dx = 6;
      f.bob = Bob[i % 5];
      f.sink = Sink[i % 5];
      f.eyes = i < 2 ? E::Shock : (i < 4 ? E::Closed : E::Cross);
      f.mouth = i < 2 ? Mo::O : Mo::Frown;
      f.armL = f.armR = i < 2 ? 150 : 50;
      if (i < 2) p.marks = MarkSpeed;
      if (i == 4) p.marks = MarkDizzy;
      break;
    }
    case Act::Cheer:
      // Replaces the whole pose, including the look and phase set above, so look has to be set
      // again afterwards. The frame is fixed at 0 of 10 because this run is a single picture.
      f = MoodPose(Mood::Won, 0, 10);
      f.look = 1;
      break;
    case Act::Brace:
      f.sink = 0.1 * (i + 1);
      f.armL = f.armR = 85;
      f.mouth = Mo::Flat;
      s.shear = 0.06 * i;
      s.dx = -2 * i;
      break;
    case Act::Push:
      f.sink = 0.08;
      f.armL = f.armR = 95;
      f.eyes = odd ? E::Closed : E::Worried;
      f.mouth = Mo::Wavy;
      f.extras = Sweat;
      // The lean repeats every three frames and the eyes every two, so the combination comes round
      // only after six.
      s.shear = 0.15 + 0.02 * (i % 3);
      s.dx = -6;
      break;
    case Act::Slip:
      f.eyes = E::Shock;
      f.mouth = Mo::O;
      f.armL = f.armR = 100;
      f.extras = Sweat;
      s.shear = 0.22;
      s.dx = -8 - 2 * i;
      p.marks = MarkSpeed;
      break;
    case Act::ShiftyWatch:
      f.mouth = odd ? Mo::O : Mo::Flat;
      f.bob = odd ? 1 : 0;
      break;
    case Act::StepBack:
      f.eyes = E::Worried;
      f.mouth = Mo::Wavy;
      f.extras = Sweat;
      f.armL = f.armR = 60;
      s.shear = -0.05 * (i + 1);
      s.dx = 2 - 2 * i;
      break;
    case Act::BackOff:
      f.eyes = E::Worried;
      f.mouth = Mo::Wavy;
      f.extras = Sweat;
      // i - 1 runs -1, 0, 1 over the three frames, so the arms see-saw around 50: left 35, 50, 65
      // and right 65, 50, 35.
      f.armL = 50 + 15 * (i - 1);
      f.armR = 50 - 15 * (i - 1);
      f.bob = i == 1 ? 1 : 0;
      s.shear = -0.08;
      s.dx = 4 - i;
      break;
    case Act::Alarm:
      f.eyes = E::Worried;
      f.mouth = Mo::Wavy;
      f.extras = Sweat;
      f.shake = odd ? 1.5 : -1.5;
      f.armL = f.armR = odd ? 60 : 45;
      // The cast gives both sides of the conditional the same unsigned type.
      p.marks = odd ? static_cast<uint32_t>(MarkExclaim) : 0u;
      break;
    case Act::Soaked:
      f.eyes = E::Closed;
      f.mouth = Mo::Wavy;
      f.armL = f.armR = 10;
      f.sink = 0.1;
      p.marks = MarkWater;
      break;
    case Act::ShakeOff:
      f.eyes = E::Closed;
      f.mouth = Mo::Wavy;
      f.shake = odd ? 3 : -3;
      s.xscale = odd ? 0.92 : 1.0;
      f.armL = f.armR = 40 + 10 * (i % 3);
      p.marks = MarkDroplets;
      break;
    case Act::Stomp:
      f.mouth = Mo::Frown;
      f.bob = odd ? 0 : 3;
      f.armL = odd ? 100 : 30;
      f.armR = odd ? 30 : 100;
      p.marks = MarkAnger;
      break;
    case Act::LookSide:
      f.look = odd ? 1 : -1;
      f.mouth = Mo::O;
      s.shear = odd ? 0.03 : -0.03;
      break;
    case Act::Dizzy: {
      static constexpr double Sway[4] = {-0.1, -0.03, 0.05, 0.1};
      s.shear = Sway[i % 4];
      f.eyes = E::Cross;
      f.mouth = Mo::Wavy;
      f.armL = f.armR = 40 + 10 * i;
      p.marks = MarkDizzy;
      break;
    }
    case Act::Topple:
      s.shear = -0.3;
      s.dx = 8;
      f.eyes = E::Cross;
      f.mouth = Mo::O;
      f.armL = f.armR = 140;
      break;
    case Act::SitDizzy:
    case Act::SitDazed:
      f.sink = 0.6;
      s.yscale = 0.75;
      f.eyes = E::Cross;
      f.mouth = Mo::Frown;
      f.armL = f.armR = 40;
      f.lean = 2;
      // The two seated acts differ only here. The dazed figure carries no stars, since the
      // StarsOnly pictures hold them separately.
      p.marks = act == Act::SitDizzy ? static_cast<uint32_t>(MarkDizzy) : 0u;
      break;
    case Act::Inked:
      f.eyes = odd ? E::Closed : E::Worried;
      f.mouth = Mo::Wavy;
      f.armR = odd ? 150 : 120;
      f.armL = 30;
      p.marks = MarkInk;
      // The ink wears off: 6, 5, 4, 3 spots over the four frames, and InkedAngry continues with 2.
      p.inkSpots = 6 - i;
      break;
    case Act::InkedAngry:
      f.mouth = Mo::Frown;
      f.shake = odd ? 1 : 0;
      p.marks = MarkInk | MarkAnger;
      p.inkSpots = 2;
      break;
    case Act::Clench:
      f.armL = f.armR = 20 + 18 * i;
      f.mouth = i < 3 ? Mo::Flat : Mo::Grin;
      s.shear = 0.015 * i;
      // Dividing by 2.0 keeps the half pixels; integer division would move the figure only on
      // every second frame.
      s.dx = -i / 2.0;
      if (i >= 4) f.extras = Sparkles;
      break;
    case Act::Spring: {
      static constexpr double Bob[3] = {0, 8, 3};
      f.bob = Bob[i % 3];
      f.armL = f.armR = 160;
      f.mouth = Mo::Grin;
      f.eyes = i == 1 ? E::Happy : E::Open;
      break;
    }
    case Act::Stance:
      f.armL = odd ? 120 : 110;
      f.armR = odd ? 110 : 125;
      f.bob = odd ? 1 : 0;
      f.mouth = Mo::Grin;
      s.shear = 0.05;
      s.dx = -2;
      break;
    case Act::StandUp:
      f.sink = 0.2;
      f.eyes = E::Worried;
      f.mouth = Mo::Flat;
      f.armL = f.armR = 60;
      break;
    case Act::JumpSurprise: {
      static constexpr double Bob[4] = {3, 7, 7, 3};
      f.bob = Bob[i % 4];
      f.armL = f.armR = 150;
      f.eyes = E::Shock;
      f.mouth = Mo::O;
      if (i == 1 || i == 2) p.marks = MarkExclaim;
      break;
    }
    case Act::ShakeFist:
      f.armR = odd ? 130 : 165;
      f.armL = 30;
      f.mouth = Mo::Frown;
      f.bob = odd ? 1 : 0;
      p.marks = MarkAnger;
      break;
    case Act::Levitate:
      f.armL = odd ? 60 : 150;
      f.armR = odd ? 150 : 60;
      f.eyes = E::Shock;
      f.mouth = Mo::O;
      f.extras = Sparkles;
      s.shear = odd ? 0.05 : -0.05;
      p.marks = MarkGlow;
      break;
    // Never reached from DrawEncounterPlayer, which returns before calling PoseOf for this act;
    // the case keeps the switch complete.
    case Act::StarsOnly:
      break;
    case Act::Crouch:
      // Sinks and flattens step by step, sink 0.15, 0.30, 0.45 and height 0.9, 0.8, 0.7,
      // approaching the 0.6 and 0.66 that Duck holds.
      f.sink = 0.15 * (i + 1);
      s.yscale = 1 - 0.1 * (i + 1);
      f.eyes = E::Closed;
      f.mouth = Mo::Wavy;
      f.armL = f.armR = 120 + 20 * i;
      break;
    case Act::Duck:
      f.sink = 0.6;
      // A peek once in six frames, at i = 3, 9 and 15 of the eighteen. Sweat comes every third
      // frame, so each peek has it too.
      f.eyes = i % 6 == 3 ? E::Open : E::Closed;
      f.mouth = Mo::Wavy;
      f.armL = f.armR = 165;
      f.shake = odd ? 1 : -1;
      f.extras = i % 3 == 0 ? static_cast<uint32_t>(Sweat) : 0u;
      s.dy = -24;
      s.yscale = 0.66;
      break;
  }
  return p;
}

}  // namespace

// Layers are painted in order: glow, figure, then the other marks, which need the box that
// stamping returns and so can cover the figure.
Canvas DrawEncounterPlayer(int32_t n, int32_t width, int32_t height) {
  Canvas c(width, height, KeyColour);
  const auto* run = FindRun(Runs, n);
  // Numbers in the gaps between runs, such as 1780, give a canvas holding nothing but the key
  // colour.
  if (run == nullptr) return c;
  const int32_t i = n - run->first, count = run->last - run->first + 1;
  if (run->act == Act::StarsOnly) {
    // Only the stars going round the head of the figure sitting under them.
    DizzyStars(c, width / 2.0, 30, 13, i * 2);
    return c;
  }
  const Posed p = PoseOf(run->act, i, count);
  // Painted before the figure so that the figure covers it. The smaller, lighter ellipse goes over
  // the larger one as a bright core.
  if ((p.marks & MarkGlow) != 0) {
    Ellipse(c, width / 2.0, height - 3, 16, 3, 0xC8A0F8);
    Ellipse(c, width / 2.0, height - 3, 11, 2, 0xF8E8FF);
  }
  const Box b = StampFigure(c, p.stamp, i);
  const double headY = b.top + 2;
  // Held inside the canvas when the figure reaches the edges. With a width of 48 and b.right at
  // 46, x becomes 45 instead of 48; a figure whose top is at 12 or less puts the mark at y = 1.
  if ((p.marks & MarkExclaim) != 0)
    Exclaim(c, b.right + 2 > width - 3 ? width - 3 : b.right + 2, b.top > 12 ? b.top - 12 : 1);
  if ((p.marks & MarkQuestion) != 0)
    Question(c, b.right > width - 5 ? width - 5 : b.right, b.top > 13 ? b.top - 13 : 1);
  if ((p.marks & MarkAnger) != 0) AngerMark(c, b.right - 4, headY + 2);
  if ((p.marks & MarkDizzy) != 0) DizzyStars(c, b.cx(), headY - 2, 12, i * 3);
  if ((p.marks & MarkWater) != 0) Drops(c, b, i, 0x70C0FF);
  if ((p.marks & MarkDroplets) != 0) {
    for (int32_t k = 0; k < 4; ++k) {
      // Neighbouring drops lie on opposite sides, and adding i swaps the sides on each frame so
      // the water seems to fly. The distance starts at 0.55 of the box width, just beyond its
      // edge, and grows with k.
      const double side = (k + i) % 2 == 0 ? -1 : 1;
      const double x = b.cx() + side * (b.right - b.left) * (0.55 + 0.1 * k), y = b.top + 8 + 7 * k;
      Ellipse(c, x, y, 1.6, 1.2, 0x2050A0);
      Ellipse(c, x, y, 1.0, 0.8, 0x90D0FF);
    }
  }
  if ((p.marks & MarkInk) != 0) {
    // Seeded the same for every picture, so the spots keep their places relative to the figure's
    // box and a lower inkSpots only drops the last ones. Drawing any extra number from s inside
    // the loop would move the spots after it.
    Scatter s{static_cast<uint32_t>(99)};
    for (int32_t k = 0; k < p.inkSpots; ++k) {
      const double x = b.cx() - 8 + s.Next(17), y = b.top + 10 + s.Next(12);
      Ellipse(c, x, y, 2.2 - 0.2 * (k % 3), 1.8, 0x201830);
    }
  }
  if ((p.marks & MarkSpeed) != 0) SpeedLines(c, b.left - 1, b.top + 14, -8, -1);
  return c;
}

// The order of the tests matters. The snow pictures lie below 1924 but in no player run, so they
// must be caught before the player test or they would come out empty; likewise the battle ship's
// numbers must be caught before the rivals take everything from 1924 up.
Canvas DrawEncounterArt(int32_t n, int32_t width, int32_t height) {
  if (n >= 2084 && n <= 2116) return DrawBattleShipPiece(n, width, height);
  if (n >= 1899 && n <= 1902) {
    // A burst of powder snow where something lands: grows, then thins out.
    Canvas c(width, height, KeyColour);
    const int32_t k = n - 1899;
    const double r = 3.5 + 1.6 * k;
    // The last frame, k = 3, leaves out the cloud and shows only the flecks, which is the thinning
    // out.
    if (k < 3) Puff(c, 8, 9, r, 0xE8F0F8);
    // Each frame has one fleck more, spread evenly, turned by 30 degrees and further out: k = 1
    // gives five flecks 72 degrees apart at distance 4.5. The centre is a fixed 8, 8 and doesn't
    // follow width or height.
    for (int32_t s = 0; s < 4 + k; ++s) {
      const double a = 360.0 * s / (4 + k) + 30 * k, d = 3 + 1.5 * k;
      Ellipse(c, 8 + Cosine(a) * d, 8 + Sine(a) * d * 0.8, 1.6, 1.6, 0xFFFFFF);
    }
    return c;
  }
  if (n < 1924) return DrawEncounterPlayer(n, width, height);
  return DrawEncounterRival(n, width, height);
}

}  // namespace pictures
