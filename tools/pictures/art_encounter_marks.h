// What the encounter scenes' figures share: a character's figure stamped
// into a picture, and the marks drawn around it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "tools/pictures/art_characters.h"
#include "tools/pictures/canvas.h"

namespace pictures {

// A character's figure placed in a picture: posed, shifted, leaned, turned.
struct Stamp {
  Look look;
  FigurePose pose;
  double height = 64;     // the figure is drawn as in a picture this tall
  double dx = 0, dy = 0;  // moved right and down, in pixels
  double shear = 0;       // the top leans right by shear times the height
  double xscale = 1;      // squeezed across (a turn); below 0 seen from behind
  double yscale = 1;      // squashed down toward its feet (crouching, sitting)
};

// Where a stamped figure ended up (its drawn pixels), for marks around it.
struct Box {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t cx() const { return (left + right) / 2; }
};
Box StampFigure(Canvas& c, const Stamp& s, int32_t frame);

// The row of a table of picture runs (first, last, ...) holding picture n.
template <typename Run, size_t N>
const Run* FindRun(const Run (&runs)[N], int32_t n) {
  for (const Run& r : runs) {
    if (n >= r.first && n <= r.last) return &r;
  }
  return nullptr;
}

// Marks drawn around a figure to say what it feels or what happens to it.
void Exclaim(Canvas& c, double x, double y);
void Question(Canvas& c, double x, double y);
void AngerMark(Canvas& c, double x, double y);
void DizzyStars(Canvas& c, double cx, double y, double rx, int32_t frame);
void Drops(Canvas& c, const Box& b, int32_t frame, uint32_t colour);
void SpeedLines(Canvas& c, double x, double y, double length, int32_t side);
void Puff(Canvas& c, double cx, double cy, double r, uint32_t colour);

}  // namespace pictures
