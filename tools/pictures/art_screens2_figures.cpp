// The selection screens' figures, the pointing figure that marks the choice and
// the figure that walks the route map; also the dispatch of this art family.
#include "tools/pictures/art_screens2.h"
#include "tools/pictures/shading.h"

namespace pictures {

// 45..49: the figure row under the game choices, 32x48, feet near the bottom.
// 45/47 are the cheerful frames that also jump, 46/48 the resting ones.
Canvas DrawSelectionFigure(int32_t n) {
  Canvas c(32, 48, KeyColour);
  const int32_t role = n <= 46 ? 0 : (n <= 48 ? 1 : 2);
  Figure f = PlayerFigure(role, 16, 30, 12);
  const bool cheerful = n == 45 || n == 47 || n == 49;
  f.armLeft = f.armRight = cheerful ? 0.95 : 0.25;
  f.squash = cheerful ? -0.04 : 0.06;
  if (cheerful && role != 2) f.mouth = Mouth::Open;
  if (!cheerful) f.cy += 0.5;
  DrawFigure(c, f);
  return c;
}

// 54..73: a small figure hopping on the spot and waving toward the choice.
Canvas DrawPointerFigure(int32_t frame) {
  Canvas c(32, 32, KeyColour);
  double hop = Sine(18.0 * frame);
  hop = hop < 0 ? -hop : hop;
  Figure f = PlayerFigure(0, 15, 19 - hop * 4, 9.5);
  f.squash = hop < 0.2 ? 0.1 : -0.03;
  f.facing = 1;
  f.lift = 0;
  f.armRight = 0.55 + 0.45 * Sine(36.0 * frame);
  f.armLeft = 0.15;
  f.mouth = hop > 0.6 ? Mouth::Open : Mouth::Smile;
  DrawFigure(c, f);
  return c;
}

// 849..863: the route-map walker. Walking left 849..852 (four steps of the
// swing), standing facing left 853..855, turning 856, walking right 857..860,
// standing facing right 861..863. The world map's walker moves right with
// 864..866 and left with 867..869, three steps each.
Canvas DrawRouteFigure(int32_t n) {
  Canvas c(32, 32, KeyColour);
  Figure f = PlayerFigure(0, 16, 18, 9);
  if (n >= 864) {
    const int32_t k = (n - 864) % 3;
    f.facing = n <= 866 ? 1 : -1;
    f.step = k - 1;
    f.cy -= k == 1 ? 1 : 0;
    f.armLeft = 0.2 + 0.15 * k;
    f.armRight = 0.5 - 0.15 * k;
    DrawFigure(c, f);
    return c;
  }
  const int32_t k = n <= 856 ? n - 849 : n - 857;
  f.facing = n < 856 ? -1 : (n == 856 ? 0 : 1);
  if (n == 856) {
    f.armLeft = f.armRight = 0.7;
    f.mouth = Mouth::Open;
  } else if (k <= 3) {  // walking
    f.step = -1 + 2.0 * k / 3;
    f.cy -= (k == 1 || k == 2) ? 1 : 0;
    f.armLeft = 0.2 + 0.2 * (k % 2);
    f.armRight = 0.4 - 0.2 * (k % 2);
  } else {  // standing, breathing, a blink on the last frame
    const int32_t b = k - 4;
    f.squash = b == 1 ? 0.04 : 0;
    f.cy += b == 1 ? 0.5 : 0;
    if (b == 2) f.eyes = Eyes::Closed;
  }
  DrawFigure(c, f);
  return c;
}

Canvas DrawScreenArt(Art art, int32_t n, int32_t frame) {
  switch (art) {
    case Art::SelectionFigure:
      return DrawSelectionFigure(n);
    case Art::PointerFigure:
      return DrawPointerFigure(frame);
    case Art::RouteFigure:
      return DrawRouteFigure(n);
    case Art::TitleAnimation:
      return DrawTitleAnimation(n);
    case Art::Cartoon:
      return DrawCartoon(n);
    case Art::RankingFace:
      return DrawRankingFace(n);
    case Art::FieldFrame:
      return DrawFieldFrame(n);
    case Art::Board:
      return n == 7 ? DrawGameOverSign() : DrawLessonPanel();
    default:
      return DrawStageBackground(n);
  }
}

}  // namespace pictures
