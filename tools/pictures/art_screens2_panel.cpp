// The how-to-play side panel (drawn at (152, 8) beside the lesson field): a
// framed board with a band for the heading, a window for the captions and a
// control deck on which the stick and the button are shown.
#include "tools/pictures/art_screens2.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

// Rounded box of w x h at (x, y): a dark rim, a light inner edge and a gradient.
void Box(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius, uint32_t top, uint32_t bottom,
         uint32_t rim) {
  for (int32_t yy = 0; yy < h; ++yy) {
    for (int32_t xx = 0; xx < w; ++xx) {
      const int32_t cx = xx < radius ? radius - xx : (xx >= w - radius ? xx - (w - 1 - radius) : 0);
      const int32_t cy = yy < radius ? radius - yy : (yy >= h - radius ? yy - (h - 1 - radius) : 0);
      const int32_t d2 = cx * cx + cy * cy;
      if (d2 > radius * radius) continue;
      const bool edge = xx == 0 || yy == 0 || xx == w - 1 || yy == h - 1 || d2 > (radius - 1) * (radius - 1);
      uint32_t colour = Mix(top, bottom, yy * 256 / (h > 1 ? h - 1 : 1));
      if (edge)
        colour = rim;
      else if (yy == 1 || xx == 1)
        colour = Mix(colour, 0xFFFFFF, 90);
      c.Set(x + xx, y + yy, colour);
    }
  }
}

}  // namespace

Canvas DrawLessonPanel() {
  Canvas c(160, 224, KeyColour);
  Box(c, 0, 0, 160, 224, 8, 0x28407C, 0x101C40, 0x081020);
  Box(c, 3, 3, 154, 218, 6, 0x304C8C, 0x142450, 0x6090D8);
  // Heading band (the heading is centred at (80, 32) of the panel).
  Box(c, 8, 18, 144, 28, 5, 0x1A2C60, 0x0C1838, 0x5078C0);
  // Caption window (captions are centred at (80, 72), three lines at most).
  Box(c, 6, 48, 148, 60, 5, 0x0A1430, 0x101E48, 0x4868A8);
  // Control deck: a metal plate with two sunken wells for the stick at
  // (48, 152) and the button at (112, 152).
  Box(c, 10, 122, 140, 64, 7, 0x8898B0, 0x485870, 0x202838);
  for (int32_t x = 16; x < 146; x += 8) c.Set(x, 126, 0xC8D4E8);
  Box(c, 24, 130, 48, 44, 10, 0x303C50, 0x5C6C84, 0x182030);
  Box(c, 88, 130, 48, 44, 10, 0x303C50, 0x5C6C84, 0x182030);
  // The keys window at the foot of the panel: the players' keys in two lines
  // of the system font from y 191 and 203, up to 19 letters each.
  Box(c, 2, 188, 156, 30, 4, 0x0A1430, 0x101E48, 0x4868A8);
  return c;
}

}  // namespace pictures

namespace pictures {

// 7: the GAME OVER sign, a bolted plate hung from two chains, with the words
// in one line across it.
Canvas DrawGameOverSign() {
  Canvas c(192, 64, KeyColour);
  for (int32_t x : {40, 150}) {  // chains up to the top edge
    for (int32_t y = 0; y < 14; ++y) {
      const bool link = (y / 3) % 2 == 0;
      c.Set(x, y, link ? 0xC0C8D0 : 0x606870);
      c.Set(x + 1, y, link ? 0x808890 : 0xC0C8D0);
    }
  }
  Box(c, 2, 12, 188, 50, 8, 0x3C4C70, 0x141C30, 0x04060C);
  Box(c, 6, 16, 180, 42, 6, 0x1C2440, 0x0A0E1C, 0xE0B040);
  for (int32_t x : {12, 180}) {  // bolts in the corners
    ShadedBall(c, x, 21, 2, 2, 0xD0C8B0);
    ShadedBall(c, x, 52, 2, 2, 0xD0C8B0);
  }
  const LetterStyle style{0xFFF0C0, 0xF04020, 0x200000, 2, 0x000000, 2, true};
  const Mask ink = TextMask("GAME OVER", 3, 2);
  DrawLettering(c, (192 - ink.width) / 2, 37 - ink.height / 2, ink, style);
  return c;
}

}  // namespace pictures
