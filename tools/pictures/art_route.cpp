// The route map with its marks, arrows and paths, and the how-to-play stick
// and button (the world map has a file of its own).
#include <string>

#include "tools/pictures/art.h"
#include "tools/pictures/art_screens2.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

const LetterStyle NodeNumber{0xFFFFFF, 0xD0E0FF, 0x101830, 1, 0x000000, 0, false};

}  // namespace

Canvas DrawRouteMap() { return DrawSeaChart(); }

// Node marks: 870 the start, 871..897 the nodes 1..27 with their number.
Canvas DrawNodeMark(int32_t node) {
  Canvas c(32, 32, KeyColour);
  const bool ending = node >= 21;
  ShadedBall(c, 16, 16, 12, 12, node == 0 ? 0x40C040 : (ending ? 0xF0C020 : 0x3870E0));
  RingAt(c, 16, 16, 13.5, 1.5, 0x101830);
  const std::string text = node == 0 ? "S" : std::to_string(node);
  const Mask ink = TextMask(text, 1, 1);
  DrawLettering(c, (32 - ink.width) / 2, (32 - 7) / 2 - 1, ink, NodeNumber);
  return c;
}

// Branch arrows: 11 frames of an arrow sliding out along the branch, pointing
// up-left (left) or up-right (right).
Canvas DrawBranchArrow(int32_t frame, bool right) {
  Canvas c(80, 48, KeyColour);
  const double t = (frame % 11) / 10.0;
  const double x0 = right ? 28 : 52, y0 = 44, dx = right ? 1 : -1;
  const double tipX = x0 + dx * (20 + 18 * t), tipY = y0 - (20 + 18 * t);
  ThickLine(c, x0, y0, tipX - dx * 6, tipY + 6, 7, 0x301000);
  ThickLine(c, x0, y0, tipX - dx * 6, tipY + 6, 4, 0xFFD030);
  double xs[3] = {tipX, tipX - dx * 13, tipX + dx * 1};
  double ys[3] = {tipY, tipY + 1, tipY + 14};
  Polygon(c, xs, ys, 3, 0xFFD030);
  return c;
}

// Path segments: a dotted road from the node at (40, 24) down to the previous
// node at (96, 80) (922, after a left choice), or its mirror (923).
Canvas DrawPathSegment(bool right) {
  Canvas c(128, 104, KeyColour);
  const double x0 = right ? 88 : 40, x1 = right ? 32 : 96;
  for (int32_t k = 0; k <= 8; ++k) {
    const double x = x0 + (x1 - x0) * k / 8, y = 24 + 56.0 * k / 8;
    ShadedBall(c, x, y, 3, 3, 0xF8E8C0);
  }
  return c;
}

Canvas DrawStick(int32_t tilt) {
  Canvas c(48, 48, KeyColour);
  ShadedBall(c, 24, 40, 16, 6, 0x404850);
  const double topX = 24 + (tilt == 1 ? -12 : (tilt == 2 ? 12 : 0));
  ThickLine(c, 24, 38, topX, 16, 5, 0x202428);
  ShadedBall(c, topX, 14, 9, 9, 0xE03030);
  return c;
}

Canvas DrawButton(bool pressed) {
  Canvas c(48, 48, KeyColour);
  ShadedBall(c, 24, 30, 18, 12, 0x404850);
  ShadedBall(c, 24, pressed ? 28 : 22, 14, 10, pressed ? 0xC08010 : 0xF0B020);
  return c;
}

// Launcher parts: the side housing (830, 841) and the cup the next bubble sits in (831, 842).
Canvas DrawLauncherPart(bool cup) {
  Canvas c(24, 24, KeyColour);
  if (cup) {
    ShadedBall(c, 12, 14, 11, 9, 0x707880);
    ShadedBall(c, 12, 10, 8, 5, 0x303438);
  } else {
    ShadedBall(c, 12, 12, 11, 11, 0x8890A0);
    ShadedBall(c, 12, 12, 5, 5, 0xE04020);
  }
  return c;
}

}  // namespace pictures
