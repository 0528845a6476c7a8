// The one-player game's screen art drawn from small figures and scenes: the
// selection figures, the route-map walker, the title animation, the attract
// cartoon, the ranking faces and the stage backgrounds with their field frames.
#pragma once
#include <cstdint>

#include "tools/pictures/canvas.h"
#include "tools/pictures/picture_table.h"

namespace pictures {

// Picture n of one of the kinds above; frame is n's place in its table row.
Canvas DrawScreenArt(Art art, int32_t n, int32_t frame);

// The little round figure every screen of the one-player game shows.
enum class Eyes { Open, Closed, Happy, Wide, Up };
enum class Mouth { Smile, Open, Flat, Grin };
enum class Crest {
  Curl,
  Bow,
  Antenna,
  None,
  Bumps,
  Horns,
  Ears,
  Spines,
  Crown,
  Fin,
  PointHat,
  Cap,
  Beanie,
  EyeStalks,
  TopHat,
  Plume
};
struct Figure {
  double cx = 16, cy = 24;   // centre of the body
  double r = 10;             // body radius
  double squash = 0;         // > 0 wider and flatter, < 0 taller
  uint32_t body = 0x38A8E8;  // main colour
  uint32_t feet = 0xF08830;
  uint32_t trim = 0;                 // hat, bow, fin or plume (0: the feet colour)
  uint32_t skin = 0;                 // a face patch (0: none)
  uint32_t belly = 0;                // 0: a paler body colour
  int32_t facing = 0;                // -1 left, 0 front, 1 right
  double step = 0;                   // -1..1: which foot is forward
  double lift = 0;                   // feet dangling lower (jumping)
  double armLeft = 0, armRight = 0;  // 0 hanging down .. 1 raised high
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  Crest crest = Crest::Curl;
};
void DrawFigure(Canvas& c, const Figure& f);
// Figures of the three selection roles (the player, player 2, the computer),
// with the body of radius r centred at (cx, cy).
Figure PlayerFigure(int32_t role, double cx, double cy, double r);

// Per-picture drawings, one family each.
Canvas DrawSelectionFigure(int32_t n);
Canvas DrawPointerFigure(int32_t frame);
Canvas DrawRouteFigure(int32_t n);
Canvas DrawTitleAnimation(int32_t n);
Canvas DrawCartoon(int32_t n);
Canvas DrawRankingFace(int32_t n);
Canvas DrawStageBackground(int32_t n);
Canvas DrawFieldFrame(int32_t n);
Canvas DrawLessonPanel();
Canvas DrawGameOverSign();
// The puzzle route map, 872x492.
Canvas DrawSeaChart();

}  // namespace pictures
