// Draws the picture data pack.
//   tidepop_pictures OUTPUT_DIR [--preview DIR]
// writes entry.dat, Pict.dat, tidepop.png and pictures.md into OUTPUT_DIR;
// --preview also writes the finished pictures as PNG files for looking at.
#include <cstdio>
#include <string>

#include "tools/pictures/art.h"
#include "tools/pictures/pack.h"

namespace {

// The fonts side by side on one sheet, four times enlarged, for looking at.
pictures::Canvas FontPreview(int32_t first, int32_t last, int32_t cell, int32_t columns) {
  const int32_t count = last - first + 1, rows = (count + columns - 1) / columns;
  pictures::Canvas sheet(columns * (cell + 2) * 4, rows * (cell + 2) * 4, 0x404040);
  for (int32_t n = first; n <= last; ++n) {
    const pictures::Canvas glyph = pictures::DrawPictureArt(n);
    const int32_t gx = (n - first) % columns * (cell + 2) + 1, gy = (n - first) / columns * (cell + 2) + 1;
    for (int32_t y = 0; y < glyph.height * 4; ++y) {
      for (int32_t x = 0; x < glyph.width * 4; ++x) sheet.Set(gx * 4 + x, gy * 4 + y, glyph.Get(x / 4, y / 4));
    }
  }
  return sheet;
}

bool WritePreviews(const std::string& dir) {
  bool ok = true;
  for (int32_t n : {0, 12, 6}) {
    ok = pictures::WritePng(dir + "/picture_" + std::to_string(n) + ".png", pictures::DrawPictureArt(n), false) && ok;
  }
  ok = pictures::WritePng(dir + "/font16.png", FontPreview(81, 123, 16, 11), false) && ok;
  ok = pictures::WritePng(dir + "/font8.png", FontPreview(124, 166, 8, 11), false) && ok;
  ok = pictures::WritePng(dir + "/countdown.png", FontPreview(167, 176, 48, 5), false) && ok;
  ok = pictures::WritePng(dir + "/font_alt8.png", FontPreview(178, 235, 8, 15), false) && ok;
  for (int32_t n : {281, 714, 798, 924, 2418}) {
    ok = pictures::WritePng(dir + "/card_" + std::to_string(n) + ".png", pictures::DrawPictureArt(n), false) && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR [--preview DIR]\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  bool ok = pictures::WriteArchive(out) && pictures::WritePng(out + "/tidepop.png", pictures::DrawIcon(), true) &&
            pictures::WritePictureList(out + "/pictures.md");
  if (argc >= 4 && std::string(argv[2]) == "--preview") ok = WritePreviews(argv[3]) && ok;
  if (!ok) std::fprintf(stderr, "tidepop_pictures: could not write into %s\n", out.c_str());
  return ok ? 0 : 1;
}
