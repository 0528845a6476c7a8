// The composite figures: character 14's machine of body, side pieces and
// exhaust flames, and character 15's fall apart when it loses.
#include "audio/effect_numbers.h"
#include "rules/character_pose_rules.h"
#include "rules/rules_internal.h"

// Builds two figures of many pieces, adding pictures to a PoseFigure at offsets from the launcher.
// ShipFigure branches on FieldState: the bobbing states work out a height and leave it in BodyY,
// and states 3 and 4 read it back, so the body stays where the last bob drew it. State 5 goes to
// ShipLost, and PoseFinalLost handles the other figure's loss. Both are timelines over PoseFrame
// and step it themselves, so an extra call in a frame would skip ahead.
int16_t BodyY = 0;

namespace {
int16_t Add16(int32_t a) { return static_cast<int16_t>(a); }

void Flames(int16_t x, int16_t y, int32_t frame, PoseFigure& figure) {
  // Each flame cycles through three pictures: frame 7 wraps to 1 and draws 1645 and 1648.
  const int32_t f = WrapIndex(frame, 3);
  figure.Add(Add16(1644 + f), Add16(x - 16), Add16(y + 40), false);
  figure.Add(Add16(1647 + f), Add16(x + 24), Add16(y + 40), false);
}

// The body bobs up by `height` and back over 2 * height frames.
int16_t Bob(const PlayerStateRecord& side, int32_t height) {
  const int32_t m = WrapIndex(side.FrameCount, 2 * height);
  // With height 40, m = 10 lifts the body 10 pixels, m = 40 is the peak, and m = 60 gives 80 - 60
  // = 20 on the way down.
  return Add16(side.LauncherY - (m < height ? m : 2 * height - m));
}

void ShipLost(PlayerStateRecord& side, int16_t x, PoseFigure& figure) {
  // Stepping first makes a PoseFrame of 0 draw as p = 1, at y - 48. The body sinks 8 pixels a
  // frame and meets y exactly at p = 7.
  AdvancePoseFrame(side);
  const int32_t p = side.PoseFrame;
  const int16_t y = side.LauncherY;
  if (p <= 6) {
    figure.Add(1650, x, Add16(y + 8 * p - 56), false);
  } else if (p == 7) {
    figure.Add(1651, x, y, false);
  } else if (p == 8) {
    figure.Add(1652, x, y, false);
  } else if (p == 9) {
    figure.Add(1652, x, y, false);
    figure.Add(2117, x, y, false);
    // The counter has moved on by the next call, so the sound starts once and not on every later
    // frame.
    RulesPlayEffect(Effect::Explosion);
  } else if (p <= 16) {
    figure.Add(Add16(2108 + p), x, y, false);
  } else if (p <= 24) {
    figure.Add(1714, x, Add16(y + 4 * p - 100), false);
  } else {
    // Each wreck picture lasts two frames: 25 and 26 give 1715, 27 and 28 give 1716, and from 29
    // on it stays at 1717.
    const int32_t wreck = 1715 + (p - 25) / 2;
    figure.Add(Add16(wreck < 1717 ? wreck : 1717), x, Add16(y + 16), false);
  }
}
}  // namespace

void ShipFigure(PlayerStateRecord& side, int16_t dir, PoseFigure& figure) {
  const int16_t x = Add16(side.LauncherX - 40 * dir);
  const int32_t f = side.FrameCount;
  const int32_t k = WrapIndex(f / 2, 8);
  switch (side.FieldState) {
    case 0:
    case 2:
    case 6: {
      const int16_t y = BodyY = Bob(side, 40);
      figure.Add(1613, x, y, false);
      figure.Add(Add16(1616 + ShipPieceFrame[k]), Add16(x + ShipPieceX[k]), Add16(y + ShipPieceY[k]), false);
      // Same offsets as the piece above with x negated, so the two move as mirror images at one
      // height.
      figure.Add(Add16(1621 + ShipPieceFrame[k]), Add16(x - ShipPieceX[k]), Add16(y + ShipPieceY[k]), false);
      Flames(x, y, f, figure);
      break;
    }
    case 1: {
      const int16_t y = BodyY = Bob(side, 10);
      const int32_t arm = WrapIndex(f / 2, 2);
      figure.Add(1613, x, y, false);
      figure.Add(Add16(1627 + arm), Add16(x - 40), Add16(y + 8), false);
      figure.Add(Add16(1631 + arm), Add16(x + 40), Add16(y + 8), false);
      // The engines splutter: each flame shows on its own draw.
      const int32_t flame = WrapIndex(f, 3);
      // The two draws are separate, so a frame may show both flames, one or none.
      if (RandomRange(0, 2) == 1) figure.Add(Add16(1644 + flame), Add16(x - 16), Add16(y + 40), false);
      if (RandomRange(0, 2) == 1) figure.Add(Add16(1647 + flame), Add16(x + 24), Add16(y + 40), false);
      break;
    }
    case 3: {
      const int16_t y = BodyY;
      figure.Add(1613, x, y, false);
      if (WrapIndex(f / 2, 2) == 1) {
        figure.Add(1641, Add16(x - 40), Add16(y - 32), false);
        figure.Add(1643, Add16(x + 40), Add16(y - 32), false);
      } else {
        figure.Add(1620, Add16(x - 40), Add16(y - 16), false);
        figure.Add(1625, Add16(x + 40), Add16(y - 16), false);
      }
      Flames(x, y, f, figure);
      break;
    }
    case 4: {
      const int16_t y = BodyY;
      // One draw of -2 to 2 pixels is shared by all the pieces, so the figure shakes as a whole.
      const int16_t shaken = Add16(x + RandomRange(0, 4) - 2);
      figure.Add(1613, shaken, y, false);
      figure.Add(1627, Add16(shaken - 40), Add16(y + 8), false);
      figure.Add(1631, Add16(shaken + 40), Add16(y + 8), false);
      // The two overlays run through 1726 to 1740 in opposite directions. At timer 16 they are
      // 1726 and 1740, at timer 10 (q = 6) 1732 and 1734, and from timer 2 down they hold at 1740
      // and 1726.
      const int32_t q = 16 - side.FieldStateTimer < 14 ? 16 - side.FieldStateTimer : 14;
      figure.Add(Add16(1726 + q), shaken, Add16(y - 16), false);
      figure.Add(Add16(1740 - q), shaken, Add16(y + 16), false);
      break;
    }
    case 5:
      ShipLost(side, x, figure);
      break;
    default:
      break;
  }
}

// Character 15 comes apart: its pieces rise, fall and lie as a wreck; two
// small parts follow the last piece drawn. Nothing shows at p = 37.
void PoseFinalLost(const PoseRule&, PlayerStateRecord& side, int16_t dir, PoseFigure& figure) {
  // Read before the step, unlike in ShipLost, so a PoseFrame of 0 is drawn as p = 0.
  const int32_t p = side.PoseFrame;
  AdvancePoseFrame(side);
  const int16_t x = Add16(side.LauncherX - 40 * dir);
  const int16_t ly = side.LauncherY;
  int16_t y = Add16(ly + 16);
  if (p <= 7) {
    figure.Add(Add16(1703 + p / 2), x, y, false);
  } else if (p <= 27) {
    y = Add16(ly + 30 - 2 * p);
    figure.Add(1706, x, y, false);
  } else if (p <= 36) {
    y = Add16(ly + 16 - 4 * (37 - p));
    figure.Add(1714, x, y, false);
  } else if (p >= 38) {
    const int32_t wreck = 1715 + (p - 38) / 2;
    figure.Add(Add16(wreck < 1717 ? wreck : 1717), x, y, false);
  }
  // y still holds the height chosen by the branch above, which is how the part follows: ly + 16 at
  // p = 6, ly - 10 at p = 20.
  if (p >= 6 && p <= 24) figure.Add(1707, x, y, false);
  if (p >= 25 && p <= 30) figure.Add(Add16(1683 + p), x, y, false);
}
