// The puzzle endings (448..455) and the VS ending's tall backdrop and strip.
#include "tools/pictures/art.h"
#include "tools/pictures/art_characters.h"
#include "tools/pictures/shading.h"

namespace pictures {
namespace {

void Chest(Canvas& c, int32_t cx, int32_t cy) {
  FillRect(c, cx - 36, cy - 8, 72, 40, 0x8A5020);
  VerticalGradient(c, cx - 36, cy - 30, 72, 22, 0xB07030, 0x804818);
  FrameRect(c, cx - 36, cy - 30, 72, 62, 0x3A2008);
  FillRect(c, cx - 36, cy - 9, 72, 3, 0xE0B030);
  FillRect(c, cx - 5, cy - 12, 10, 12, 0xF0C840);
  for (int32_t k = 0; k < 5; ++k) ShadedBall(c, cx - 24 + 12 * k, cy - 34, 6, 6, k % 2 == 0 ? 0xF0C020 : 0xE8E8F0);
}

// A crown w pixels wide standing on (cx, baseY).
void Crown(Canvas& c, int32_t cx, int32_t baseY, int32_t w) {
  const double h = w * 0.6, half = w / 2.0;
  const double xs[7] = {cx - half, cx - half, cx - half / 2, cx + 0.0, cx + half / 2, cx + half, cx + half};
  const double ys[7] = {baseY + 0.0,      baseY - h, baseY - h * 0.45, baseY - h * 1.1,
                        baseY - h * 0.45, baseY - h, baseY + 0.0};
  Polygon(c, xs, ys, 7, 0xF0C020);
  FillRect(c, cx - static_cast<int32_t>(half), baseY - w / 5, w, w / 5, 0xC09010);
  for (int32_t k = -1; k <= 1; ++k) {
    ShadedBall(c, cx + w * 0.28 * k, baseY - w / 10.0, w / 16.0 + 1, w / 16.0 + 1, k == 0 ? 0xE02828 : 0x2868E0);
  }
}

void Medal(Canvas& c, int32_t cx, int32_t cy, int32_t r) {
  const double xs[4] = {cx - r * 0.8, cx - r * 0.2, cx + r * 0.2, cx + r * 0.8};
  FillRect(c, static_cast<int32_t>(xs[0]), cy - 2 * r, static_cast<int32_t>(r * 0.6), r * 2, 0xD03040);
  FillRect(c, static_cast<int32_t>(xs[2]), cy - 2 * r, static_cast<int32_t>(r * 0.6), r * 2, 0x3050D0);
  ShadedBall(c, cx, cy, r, r, 0xF0C020);
  RingAt(c, cx, cy, r * 0.7, 1.5, 0xA07010);
}

// Pastes a keyed canvas with its top-left at (x, y).
void Paste(Canvas& to, const Canvas& from, int32_t x, int32_t y) {
  for (int32_t py = 0; py < from.height; ++py) {
    for (int32_t px = 0; px < from.width; ++px) {
      const uint32_t colour = from.Get(px, py);
      if (colour != KeyColour) to.Set(x + px, y + py, colour);
    }
  }
}

// One of the game's characters as the playfield shows it, feet at (cx, feetY).
void Character(Canvas& c, int32_t character, Mood mood, int32_t cx, int32_t feetY, int32_t frame = 0) {
  Canvas figure(48, 64, KeyColour);
  DrawFigure(figure, CharacterLook(character), mood, frame, 4, 0);
  Paste(c, figure, cx - 24, feetY - 64);
}

void OpenChest(Canvas& c, int32_t cx, int32_t cy) {
  // The lid stands open behind the box, and the treasure glows out of it.
  VerticalGradient(c, cx - 34, cy - 52, 68, 20, 0xB07030, 0x804818);
  FrameRect(c, cx - 34, cy - 52, 68, 20, 0x3A2008);
  Disc(c, cx, cy - 20, 30, 0xFFF0A0);
  Chest(c, cx, cy);
  for (int32_t k = 0; k < 6; ++k) Twinkle(c, cx - 40 + 16 * k, cy - 58 - (k % 3) * 9, 3 + k % 2, 0xFFFFFF);
}

void Throne(Canvas& c, int32_t cx, int32_t floorY) {
  FillRect(c, cx - 30, floorY - 96, 60, 96, 0xC09010);
  FillRect(c, cx - 24, floorY - 90, 48, 66, 0xB02030);
  FillRect(c, cx - 34, floorY - 34, 68, 10, 0xE0B030);
  FrameRect(c, cx - 30, floorY - 96, 60, 96, 0x5A3808);
  for (int32_t k = -1; k <= 1; ++k) ShadedBall(c, cx + 22 * k, floorY - 100, 6, 6, 0xF0C020);
}

void Banner(Canvas& c, int32_t x, int32_t top, uint32_t colour) {
  FillRect(c, x + 8, top - 6, 2, 86, 0x604020);
  FillRect(c, x, top, 18, 40, colour);
  const double xs[3] = {x + 0.0, x + 18.0, x + 9.0};
  const double ys[3] = {top + 40.0, top + 40.0, top + 50.0};
  Polygon(c, xs, ys, 3, colour);
  SmallStar(c, x + 9, top + 18, 5, 0xF0C020);
}

// A coconut palm whose foot stands at (x, groundY), its crown leaning sway
// pixels right: a curved trunk ringed with bark, tapering to the crown, and
// drooping fronds with a light rib, coconuts under them.
void Palm(Canvas& c, int32_t x, int32_t groundY, int32_t sway) {
  constexpr int32_t Height = 84;
  const uint32_t bark = 0xA87440, barkLit = 0xCC9A5C, barkDark = 0x6E4420, rim = 0x3C2410;
  // The trunk row by row from the foot up: its middle bends toward the sway
  // and its width narrows from 9 to 5 pixels.
  auto middle = [x, sway](double up) { return x + sway * up * up + 2 * up; };
  for (int32_t k = 0; k <= Height; ++k) {
    const double up = static_cast<double>(k) / Height, half = 4.5 - 2 * up, mid = middle(up);
    const int32_t y = groundY - k, left = static_cast<int32_t>(mid - half), right = static_cast<int32_t>(mid + half);
    const bool ring = k % 7 == 3 || k % 7 == 4;  // the bark's rings, one every 7 rows
    for (int32_t px = left; px <= right; ++px) {
      uint32_t colour = px - left < (right - left) / 3 ? barkLit : (right - px < (right - left) / 3 ? barkDark : bark);
      if (ring) colour = Mix(colour, rim, k % 7 == 3 ? 90 : 150);
      if (px == left || px == right) colour = rim;
      c.Set(px, y, colour);
    }
  }
  const double topX = middle(1.0), topY = groundY - Height;
  // Fronds: each an arc out from the crown that rises a little and droops,
  // a rib with leaflets hanging from it, outlined so that each stands apart.
  struct Frond {
    double angle, reach, droop;
  };
  static constexpr Frond Fronds[6] = {{180, 36, 24}, {150, 30, 34}, {115, 22, 22},
                                      {65, 22, 22},  {30, 30, 34},  {0, 36, 24}};
  for (int32_t pass = 0; pass < 3; ++pass) {
    for (const Frond& f : Fronds) {
      double px = topX, py = topY;
      for (int32_t step = 1; step <= 12; ++step) {
        const double t = step / 12.0;
        const double nx = topX + f.reach * t * Cosine(f.angle);
        const double ny = topY - f.reach * t * Sine(f.angle) * 1.2 + f.droop * t * t;
        // Leaflets hang down and outward from the rib, shorter toward the tip.
        const double len = 7 * (1 - t) + 2, side = Cosine(f.angle) >= 0 ? 1 : -1;
        const double lx = nx + side * len * 0.35, ly = ny + len;
        if (pass == 0) {
          ThickLine(c, px, py, nx, ny, 3.4, 0x145A24);
          ThickLine(c, nx, ny, lx, ly, 3.0, 0x145A24);
        } else if (pass == 1) {
          ThickLine(c, nx, ny, lx, ly, 1.4, step % 2 == 0 ? 0x38A048 : 0x2C8A3A);
          ThickLine(c, px, py, nx, ny, 1.6, 0x48B050);
        } else {
          ThickLine(c, px, py, nx, ny, 0.9, 0x9AD880);
        }
        px = nx;
        py = ny;
      }
    }
  }
  for (int32_t k = 0; k < 3; ++k) ShadedBall(c, topX - 4 + 4 * k, topY + 4 + (k % 2), 2.6, 2.6, 0x704820);
}

}  // namespace

Canvas DrawEnding(int32_t n, int32_t width, int32_t height, bool keyed) {
  Canvas c(width, height, keyed ? KeyColour : 0);
  if (n == 451) {  // the medal alone, beside the hero
    Medal(c, width / 2, height / 2 + 14, 22);
    Twinkle(c, width / 2 + 16, height / 2 + 2, 4, 0xFFFFFF);
    return c;
  }
  VerticalGradient(c, 0, 0, width, height, 0x3868C0, 0xF0C890);
  const int32_t cx = width / 2;
  const int32_t ground = height - 28;
  FillRect(c, 0, ground, width, 28, 0x4A9040);
  FillRect(c, 0, ground, width, 2, 0x80C060);
  switch (n) {
    case 448:  // the hero has found the treasure box, open and shining
      OpenChest(c, cx + 30, ground - 32);
      Character(c, 0, Mood::Cheer, cx - 50, ground + 6, 1);
      break;
    case 449:  // a wedding: the two players under an arch of flowers, rings above
      for (int32_t k = 0; k <= 12; ++k) {
        const double angle = 180.0 * k / 12;
        ShadedBall(c, cx + 52 * Cosine(angle), ground - 10 - 62 * Sine(angle), 5, 5, k % 2 ? 0xF8F8F8 : 0xF080A0);
      }
      RingAt(c, cx - 7, 18, 8, 2.5, 0xF0C020);
      RingAt(c, cx + 7, 18, 8, 2.5, 0xE8E8F0);
      Heart(c, cx - 40, 30, 6, 0xF04060);
      Heart(c, cx + 40, 26, 5, 0xF04060);
      Character(c, 0, Mood::Pleased, cx - 18, ground + 8);
      Character(c, 1, Mood::Pleased, cx + 18, ground + 8);
      break;
    case 450:  // the medal of honour: the hero on the winner's podium, cheered
      FillRect(c, cx - 30, ground - 30, 60, 30, 0xE8E8F0);
      FrameRect(c, cx - 30, ground - 30, 60, 30, 0x606878);
      FillRect(c, cx - 80, ground - 16, 50, 16, 0xC8C8D0);
      FillRect(c, cx + 30, ground - 12, 50, 12, 0xC8A070);
      Banner(c, 10, 20, 0xD03040);
      Banner(c, width - 28, 20, 0x3050D0);
      Character(c, 0, Mood::Won, cx, ground - 28);
      Character(c, 2, Mood::Cheer, cx - 55, ground - 14, 2);
      Character(c, 8, Mood::Cheer, cx + 55, ground - 10, 1);
      break;
    case 452:  // the hero crowned on the throne, banners on either side
      FillRect(c, cx - 20, ground - 2, 40, 30, 0xB02030);
      Throne(c, cx, ground);
      Banner(c, 14, 16, 0xB02030);
      Banner(c, width - 32, 16, 0xB02030);
      Character(c, 0, Mood::Pleased, cx, ground + 4);
      Crown(c, cx, ground - 42, 22);
      Character(c, 7, Mood::Idle, cx - 70, ground + 8);
      Character(c, 10, Mood::Idle, cx + 70, ground + 8);
      break;
    case 453: {  // many friends: the rivals of the campaign around the hero
      static constexpr int32_t back[4] = {3, 5, 9, 12}, front[4] = {2, 6, 8, 13};
      for (int32_t k = 0; k < 4; ++k) Character(c, back[k], Mood::Cheer, 30 + 60 * k, ground - 10, k);
      for (int32_t k = 0; k < 4; ++k) {
        Character(c, front[k], Mood::Pleased, k < 2 ? 28 + 44 * k : 80 + 44 * k, ground + 10, k);
      }
      Character(c, 0, Mood::Cheer, cx, ground + 12, 1);
      break;
    }
    default: {  // relax: a lazy day on the beach, the sea rolling in and out
      const int32_t swell = n == 454 ? 0 : 3;
      Disc(c, cx + 60, 34, 18, 0xFFE080);
      Disc(c, cx + 60, 34, 14, 0xFFF4C0);
      FillRect(c, 0, ground - 44, width, 26 + swell, 0x3080C8);
      for (int32_t x = 0; x < width; x += 9) c.Set(x, ground - 44 + (x / 9 + swell) % 5 * 4, 0xE0F4FF);
      FillRect(c, 0, ground - 18 + swell, width, 46 - swell, 0xE8D090);
      FillRect(c, 0, ground, width, 28, 0xE0C480);
      Palm(c, 36, ground + 6, n == 454 ? 6 : 9);
      // A deck chair under a sunshade, and the hero dozing in it.
      ThickLine(c, cx - 10, ground - 56, cx - 10, ground + 6, 2, 0x806040);
      for (int32_t k = -4; k <= 4; ++k) {
        ThickLine(c, cx - 10, ground - 60, cx - 10 + 9 * k, ground - 46 + (k < 0 ? -k : k), 3,
                  k % 2 ? 0xF04040 : 0xF8F8F8);
      }
      OutlinedLine(c, cx - 30, ground + 4, cx + 10, ground - 20, 4, 0x3070D0);
      OutlinedLine(c, cx + 6, ground + 4, cx + 14, ground - 12, 3, 0x806040);
      Character(c, 0, n == 454 ? Mood::Idle : Mood::Blink, cx - 4, ground + 2);
      Heart(c, cx + 24, ground - 70 - 4 * swell, 3, 0xFFFFFF);  // a gull's glide, drawn as a wisp
    }
  }
  return c;
}

// The VS ending's tall picture: night sky at the top turning to morning at
// the bottom, where the staff pages are shown.
Canvas DrawVsEndingBackdrop(int32_t width, int32_t height) {
  Canvas c(width, height, 0);
  VerticalGradient(c, 0, 0, width, height / 2, 0x060A20, 0x284080);
  VerticalGradient(c, 0, height / 2, width, height - height / 2, 0x284080, 0xF0B080);
  Scatter s{756};
  for (int32_t k = 0; k < 120; ++k) {
    const int32_t x = s.Next(width), y = s.Next(height / 2);
    c.Set(x, y, Mix(0xFFFFFF, 0x284080, y * 256 / (height / 2)));
  }
  // Morning clouds drift over the foot, where the staff pages stand.
  static constexpr int32_t clouds[6][3] = {{40, 350, 30},  {230, 372, 40}, {120, 410, 26},
                                           {280, 450, 22}, {60, 470, 34},  {190, 500, 28}};
  for (const auto& cloud : clouds) {
    const int32_t y = cloud[1] * height / 560;
    const uint32_t tint = Mix(0xF8E0E8, 0xFFF0D8, (y - height / 2) * 256 / (height / 2));
    for (int32_t k = -2; k <= 2; ++k) {
      Ellipse(c, cloud[0] + k * cloud[2] * 0.45, y - (2 - (k < 0 ? -k : k)) * 3, cloud[2] * 0.5, cloud[2] * 0.22,
              Mix(tint, 0x8080B0, 40));
    }
  }
  return c;
}

// The strip that slides down over it: a hill line with bubbles resting on it.
Canvas DrawVsEndingStrip(int32_t width, int32_t height) {
  Canvas c(width, height, KeyColour);
  for (int32_t x = 0; x < width; ++x) {
    const auto top =
        static_cast<int32_t>(height - 50 + 12 * Sine(360.0 * 2 * x / width) + 6 * Sine(360.0 * 5 * x / width));
    for (int32_t y = top; y < height; ++y) c.Set(x, y, Mix(0x306838, 0x102810, (y - top) * 4));
  }
  static constexpr uint32_t colours[4] = {0xE02828, 0x2868E0, 0xE0C020, 0x28B040};
  for (int32_t k = 0; k < 4; ++k) ShadedBall(c, 40 + 80 * k, height - 56, 10, 10, colours[k]);
  return c;
}

}  // namespace pictures

namespace pictures {

Canvas DrawVsEndingClosing() {
  Canvas c = DrawScenery(11);
  // The rivals of the campaign see the hero off into the dusk; the right of
  // the foreground stays clear for the hard course's own extra picture.
  Character(c, 3, Mood::Cheer, 36, 236, 1);
  Character(c, 15, Mood::Pleased, 290, 236);
  Character(c, 13, Mood::Cheer, 146, 236, 2);
  Character(c, 0, Mood::Won, 92, 238);
  return c;
}

}  // namespace pictures
