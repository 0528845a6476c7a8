// The battle ship of stage 11 as the encounter shows it, large and in pieces:
// the hull (the playfield's armoured saucer with a deck on top), its hatch and
// the door that opens, the glass cockpit whose lamps look about, the tail, the
// jets and the spray where they hit the ground, and the little pilot.
#include "tools/pictures/art_encounter.h"
#include "tools/pictures/art_encounter_marks.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

constexpr uint32_t Steel = 0x8890A0, Stripe = 0xC83020, Glass = 0x60D8F0, Trim = 0xF0C020, Dark = 0x181820;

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
  // The open hatch in the deck's side: dark inside, framed.
  FillRect(c, 18, 42, 44, 28, Dark);
  FrameRect(c, 16, 40, 48, 32, 0x404850);
  FrameRect(c, 17, 41, 46, 30, Trim);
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
  if (k >= 0) FillRect(c, 2, top + 2, 44, 28, Dark);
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

// The pilot, in the ship's colours, climbing out of the hatch and waving.
void Pilot(Canvas& c, int32_t k) {
  Stamp s;
  s.look = CharacterLook(14);
  s.height = 32;
  s.pose.look = -1;
  static constexpr double ArmL[5] = {150, 160, 120, 170, 100}, ArmR[5] = {150, 160, 60, 60, 170};
  s.pose.armL = ArmL[k];
  s.pose.armR = ArmR[k];
  s.pose.mouth = k >= 3 ? FaceMouth::Grin : FaceMouth::Smile;
  if (k == 0) s.dy = 12;  // just the head and hands out of the hatch
  StampFigure(c, s, k);
  if (k == 0) {
    // Cut at the hatch's sill.
    for (int32_t y = 24; y < 32; ++y) {
      for (int32_t x = 0; x < 32; ++x) c.Set(x, y, KeyColour);
    }
  }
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
    // The hatch wide open with the pilot looking out (the staff roll shows it).
    FillRect(c, 2, 2, 44, 28, Dark);
    Canvas pilot(32, 32, KeyColour);
    Pilot(pilot, 0);
    for (int32_t y = 0; y < 32; ++y) {
      for (int32_t x = 0; x < 32; ++x) {
        if (pilot.Get(x, y) != KeyColour) c.Set(x + 8, y + 4, pilot.Get(x, y));
      }
    }
    FrameRect(c, 0, 0, 48, 32, Trim);
  } else if (n >= 2093 && n <= 2097) {
    static constexpr int32_t Look[5] = {0, -1, 1, 0, 0};
    Cockpit(c, Look[n - 2093], n >= 2096, n == 2096);
  } else if (n >= 2098 && n <= 2103) {
    Jet(c, (n - 2098) % 3);
  } else if (n >= 2104 && n <= 2108) {
    Pilot(c, n - 2104);
  } else if (n >= 2109 && n <= 2113) {
    Spray(c, n - 2109);
  } else if (n == 2115) {
    Tail(c);
  }
  return c;
}

}  // namespace pictures
