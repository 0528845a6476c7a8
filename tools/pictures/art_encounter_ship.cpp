// The battle ship of stage 11 as the encounter shows it, large and in pieces:
// the hull (the playfield's armoured saucer with a deck on top), its hatch and
// the door that opens, the glass cockpit whose lamps look about, the tail, the
// jets and the spray where they hit the ground, the little pilot, and the
// plate its warning is typed on.
#include "tools/pictures/art_encounter.h"
#include "tools/pictures/art_encounter_marks.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

constexpr uint32_t Steel = 0x8890A0, Stripe = 0xC83020, Glass = 0x60D8F0, Trim = 0xF0C020, Dark = 0x181820;

// The hatch's frame in the hull picture, and the cabin inside it (2 pixels in).
constexpr int32_t HatchLeft = 16, HatchTop = 40, HatchWidth = 48, HatchHeight = 32;
constexpr int32_t CabinWidth = HatchWidth - 4, CabinHeight = HatchHeight - 4;

// The cabin behind the hatch, its top-left at (x, y): a lit back wall with a
// lamp, a seat and two panels of lamps, so that the open hatch reads as a
// way into the ship and not as a hole.
void Cabin(Canvas& c, int32_t x, int32_t y) {
  VerticalGradient(c, x, y, CabinWidth, CabinHeight, 0x5878A0, 0x1C2838);
  FillRect(c, x + 14, y, 16, 2, 0xC8F0FF);  // the ceiling lamp
  FillRect(c, x + 10, y + 2, 24, 1, 0x80A8C8);
  FillRect(c, x, y, 1, CabinHeight, 0x101820);  // the door's jambs in shadow
  FillRect(c, x + CabinWidth - 1, y, 1, CabinHeight, 0x101820);
  // The pilot's seat, its back against the wall.
  ShadedBox(c, x + 17, y + 11, 10, 14, 0xA03028);
  FillRect(c, x + 15, y + 24, 14, 4, 0x383840);
  // Panels of lamps on both walls.
  static constexpr uint32_t Lamps[3] = {0xF04030, 0x60E060, 0xF0D040};
  for (int32_t side : {2, CabinWidth - 11}) {
    FillRect(c, x + side, y + 7, 9, 8, 0x283848);
    FrameRect(c, x + side, y + 7, 9, 8, 0x607890);
    for (int32_t k = 0; k < 3; ++k) c.Set(x + side + 2 + 2 * k, y + 9 + (k % 2) * 2, Lamps[(k + side) % 3]);
  }
  FillRect(c, x + 1, y + CabinHeight - 2, CabinWidth - 2, 2, 0x283038);  // the floor
}

// The open hatch with its frame, the frame's top-left at (x, y).
void HatchOpening(Canvas& c, int32_t x, int32_t y) {
  Cabin(c, x + 2, y + 2);
  FrameRect(c, x, y, HatchWidth, HatchHeight, 0x404850);
  FrameRect(c, x + 1, y + 1, HatchWidth - 2, HatchHeight - 2, Trim);
}

void Hull(Canvas& c) {
  // Jet nozzles under the saucer, where the flames come out.
  for (double nx : {42.0, 120.0}) {
    ShadedBox(c, nx - 12, 104, 24, 30, 0x505860);
    FillRect(c, static_cast<int32_t>(nx) - 9, 130, 18, 4, 0x302828);
  }
  // The deck on top and the saucer below it.
  Ellipse(c, 72, 52, 62, 38, OutlineInk);
  ShadedBall(c, 72, 52, 60, 36, Mix(Steel, 0x000000, 30));
  Ellipse(c, 80, 86, 80, 30, OutlineInk);
  ShadedBall(c, 80, 86, 78, 28, Steel);
  ThickLine(c, 6, 92, 154, 92, 4, Stripe);
  ThickLine(c, 8, 96, 152, 96, 1.2, Trim);
  for (int32_t k = 0; k < 9; ++k) {
    const double x = 22 + k * 15;
    Ellipse(c, x, 82, 3.2, 3.2, OutlineInk);
    Ellipse(c, x, 82, 2.2, 2.2, k % 3 == 1 ? 0xFFF090 : 0x90E0F8);
  }
  // The hatch in the deck's side stands open: the cabin shows through it,
  // and the door pieces and the pilot are drawn over it.
  HatchOpening(c, HatchLeft, HatchTop);
  // A cannon in the bow, toward whoever the ship meets.
  OutlinedLine(c, 1, 104, 20, 102, 5, 0x606878);
  Ellipse(c, 2, 104, 2, 3, Dark);
  // Rivets along the deck.
  for (int32_t k = 0; k < 7; ++k) c.Set(30 + k * 12, 26 + (k % 2), 0xE0E8F0);
}

// The hatch door: closed (k = -1) or opening, 0..5, as it slides down into
// the deck. top is where the door's frame starts in the picture (the frames
// placed 8 pixels higher start 8 rows down).
void Door(Canvas& c, int32_t k, int32_t top) {
  if (k >= 0) Cabin(c, 2, top + 2);
  const double h = k < 0 ? 30 : 30 * (1 - (k + 1) / 6.0);
  if (h >= 2) {
    ShadedBox(c, 1, top + 31 - h, 46, h, 0x98A0B0);
    for (int32_t s = 0; s < 5 && h > 6; ++s) {
      ThickLine(c, 6 + s * 9, top + 31 - h + 3, 10 + s * 9, top + 29, 2, s % 2 == 0 ? Trim : OutlineInk);
    }
  }
  FrameRect(c, 0, top, 48, 32, 0x404850);
}

// The cockpit dome on the deck; its two lamps are the ship's eyes.
void Cockpit(Canvas& c, int32_t look, bool alarm, bool lit) {
  ShadedBall(c, 24, 22, 22, 16, Glass);
  Ellipse(c, 16, 16, 5, 3, 0xE0FCFF);
  FillRect(c, 2, 28, 44, 4, 0x606878);
  const uint32_t lamp = alarm ? (lit ? 0xFF4020 : 0x802010) : 0xFFF060;
  for (int32_t s : {-1, 1}) {
    Ellipse(c, 24 + s * 8 + look * 3, 20, 4, 5, OutlineInk);
    Ellipse(c, 24 + s * 8 + look * 3, 20, 2.8, 3.6, lamp);
  }
  if (alarm && lit) {
    for (int32_t k = 0; k < 4; ++k) ThickLine(c, 6 + 12 * k, 4, 4 + 12 * k, 1, 1.4, 0xFFE040);
  }
}

void Tail(Canvas& c) {
  const double xs[4] = {2, 30, 30, 2}, ys[4] = {16, 2, 44, 34};
  OutlinedPolygon(c, xs, ys, 4, Stripe);
  ThickLine(c, 6, 20, 26, 12, 1.4, Trim);
  ThickLine(c, 6, 30, 26, 36, 1.4, Trim);
  ShadedBall(c, 14, 25, 5, 5, Trim);
}

void Jet(Canvas& c, int32_t frame) {
  const double len = 20 + 4 * frame;
  const double xs[3] = {4, 28, 16}, ys[3] = {0, 0, len};
  Polygon(c, xs, ys, 3, 0xF05010);
  const double xi[3] = {9, 23, 16}, yi[3] = {0, 0, len - 7};
  Polygon(c, xi, yi, 3, 0xFFC030);
  Ellipse(c, 16, 3, 5, 3 + frame, 0xFFFFE0);
}

// Spray and dust thrown up where the jets hit the ground.
void Spray(Canvas& c, int32_t frame) {
  for (int32_t k = 0; k < 4; ++k) {
    const double x = 4 + k * 8 + (frame + k) % 3, r = 4 + (frame + 2 * k) % 4;
    ShadedBall(c, x, 16 - r * 0.9, r, r * 0.8, k % 2 == 0 ? 0xE8ECF0 : 0xC8D0D8);
  }
}

// The pilot, in the ship's colours, in pose k: 0 ducked low in the hatch,
// 1 and 2 coming up, 3 and 4 standing in it and waving.
Canvas PilotFigure(int32_t k) {
  Canvas c(32, 32, KeyColour);
  Stamp s;
  s.look = CharacterLook(14);
  s.height = 32;
  s.pose.look = -1;
  static constexpr double ArmL[5] = {150, 160, 120, 170, 100}, ArmR[5] = {150, 160, 60, 60, 170};
  s.pose.armL = ArmL[k];
  s.pose.armR = ArmR[k];
  s.pose.mouth = k >= 3 ? FaceMouth::Grin : FaceMouth::Smile;
  StampFigure(c, s, k);
  return c;
}

// The pilot in pose k with the top of his figure at (x, y), seen through the
// hatch: only what lies inside the cabin's rows top..bottom (exclusive) and
// columns left..right shows, the rest is hidden by the hull.
struct CabinView {
  int32_t left, top, right, bottom;
};
void PilotInHatch(Canvas& c, int32_t k, int32_t x, int32_t y, const CabinView& view) {
  const Canvas pilot = PilotFigure(k);
  int32_t first = 0;  // the figure's top row
  while (first < pilot.height) {
    bool ink = false;
    for (int32_t px = 0; px < pilot.width && !ink; ++px) ink = pilot.Get(px, first) != KeyColour;
    if (ink) break;
    ++first;
  }
  for (int32_t py = first; py < pilot.height; ++py) {
    for (int32_t px = 0; px < pilot.width; ++px) {
      const int32_t tx = x + px, ty = y + py - first;
      if (tx < view.left || tx >= view.right || ty < view.top || ty >= view.bottom) continue;
      if (pilot.Get(px, py) != KeyColour) c.Set(tx, ty, pilot.Get(px, py));
    }
  }
}

// The scene draws the figure in the hatch with its top 8 rows above the
// hatch's frame, moved by a rise for each of the five poses (16 rows down,
// then 16, 24 and 48 up). Each picture is tall enough to reach down into the
// hatch from there, so that the pilot stays in his cabin in every pose and
// only bobs in it: his head this far below the cabin's top, by pose.
constexpr int32_t HatchFigureTop = HatchTop - 8;
constexpr int32_t HatchFigureRise[5] = {16, -16, -24, -48, -48};
constexpr int32_t PilotHeadDrop[5] = {9, 6, 3, 1, 1};

// The plate each line of the warning is typed on, so that the letters stay
// readable over the ship coming down behind them: dark, with a thin light
// edge and its corners cut.
void TextPlate(Canvas& c) {
  const int32_t w = c.width, h = c.height;
  FillRect(c, 1, 0, w - 2, h, 0x5C74A8);
  FillRect(c, 0, 1, w, h - 2, 0x5C74A8);
  VerticalGradient(c, 1, 1, w - 2, h - 2, 0x1C2848, 0x0C1226);
}

}  // namespace

Canvas DrawBattleShipPiece(int32_t n, int32_t width, int32_t height) {
  Canvas c(width, height, KeyColour);
  if (n == 2084) {
    Hull(c);
  } else if (n == 2085) {
    Door(c, -1, 0);
  } else if (n >= 2086 && n <= 2091) {
    Door(c, n - 2086, n == 2088 || n == 2091 ? 0 : 8);
  } else if (n == 2092) {
    // The staff roll puts this 8 pixels left of and 48 below the hull's
    // corner: the pilot waves from the left of the open hatch, and nothing
    // shows outside it.
    constexpr int32_t x0 = -8, y0 = 48;  // this picture's corner in the hull's terms
    const CabinView view{HatchLeft + 2 - x0, HatchTop + 2 - y0, HatchLeft + 2 + CabinWidth - x0,
                         HatchTop + 2 + CabinHeight - y0};
    PilotInHatch(c, 3, view.left - 2, 1, view);
  } else if (n >= 2093 && n <= 2097) {
    static constexpr int32_t Look[5] = {0, -1, 1, 0, 0};
    Cockpit(c, Look[n - 2093], n >= 2096, n == 2096);
  } else if (n >= 2098 && n <= 2103) {
    Jet(c, (n - 2098) % 3);
  } else if (n >= 2104 && n <= 2108) {
    // Drawn with the right edge at the hatch's right: the cabin's rows and
    // columns in this picture's own terms.
    const int32_t k = n - 2104, top = HatchFigureTop + HatchFigureRise[k], right = HatchLeft + HatchWidth;
    const CabinView view{HatchLeft + 2 - (right - width), HatchTop + 2 - top, width - 2,
                         HatchTop + 2 + CabinHeight - top};
    PilotInHatch(c, k, width - 2 - 34, view.top + PilotHeadDrop[k], view);
  } else if (n >= 2109 && n <= 2113) {
    Spray(c, n - 2109);
  } else if (n == 2115) {
    Tail(c);
  } else if (n == 2116) {
    TextPlate(c);
  }
  return c;
}

}  // namespace pictures
