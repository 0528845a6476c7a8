// The lowered ceiling of the one-player fields: riveted girder slices that
// stack up as the ceiling comes down, ending in a striped beam just above the
// top row of bubbles.
#include "tools/pictures/art.h"

namespace pictures {
namespace {

constexpr uint32_t Girder = 0x586878, Rivet = 0xC8D0D8, Seam = 0x202830;

void Slice(Canvas& c, int32_t top, int32_t height) {
  VerticalGradient(c, 0, top, c.width, height, Mix(Girder, 0xFFFFFF, 60), Mix(Girder, 0x000000, 90));
  FillRect(c, 0, top + height - 1, c.width, 1, Seam);
  for (int32_t x = 0; x < c.width; x += 16) {
    FillRect(c, x, top, 1, height, Seam);
    FillRect(c, x + 1, top, 1, height, Mix(Girder, 0xFFFFFF, 110));
    c.Set(x + 4, top + 3, Rivet);
    c.Set(x + 12, top + 3, Rivet);
    c.Set(x + 4, top + height - 4, Rivet);
    c.Set(x + 12, top + height - 4, Rivet);
  }
}

// Yellow and dark stripes slanting down to the right, framed top and bottom.
void Beam(Canvas& c, int32_t top, int32_t height) {
  for (int32_t y = top; y < top + height; ++y) {
    for (int32_t x = 0; x < c.width; ++x) c.Set(x, y, ((x + y) / 5) % 2 == 0 ? 0xF0C020 : 0x302820);
  }
  FillRect(c, 0, top, c.width, 1, 0x101010);
  FillRect(c, 0, top + 1, c.width, 1, 0xFFF0A0);
  FillRect(c, 0, top + height - 2, c.width, 1, 0x806010);
  FillRect(c, 0, top + height - 1, c.width, 1, 0x101010);
}

}  // namespace

// part 0: the first drop, 1: a repeated slice, 2: the bottom piece.
Canvas DrawCeiling(int32_t width, int32_t height, int32_t part) {
  Canvas c(width, height, KeyColour);
  const int32_t beam = 9;
  if (part == 1) {
    Slice(c, 0, height);
  } else {
    Slice(c, 0, height - beam);
    Beam(c, height - beam, beam);
  }
  return c;
}

}  // namespace pictures
