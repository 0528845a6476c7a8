// Draws the picture data pack.
//   tidepop_pictures OUTPUT_DIR [--preview DIR]
//   tidepop_pictures --sheet FILE FIRST LAST COLUMNS SCALE
//   tidepop_pictures --names FILE
// writes entry.dat, Pict.dat, tidepop.png and pictures.md into OUTPUT_DIR;
// --preview also writes the finished pictures as PNG files for looking at;
// --sheet only writes pictures FIRST..LAST side by side into one PNG;
// --names only writes the header of the pictures the game draws by name.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/pictures/art.h"
#include "tools/pictures/art_characters.h"
#include "tools/pictures/pack.h"

namespace {

// A run of pictures side by side on one sheet, four times enlarged, for looking at.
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
  for (int32_t n : {0, 1, 4, 12, 6, 7, 50, 51, 52, 53, 745, 754, 756, 798, 2344, 2404, 2418, 2406, 2410}) {
    ok = pictures::WritePng(dir + "/picture_" + std::to_string(n) + ".png", pictures::DrawPictureArt(n), false) && ok;
  }
  ok = pictures::WritePng(dir + "/font16.png", FontPreview(81, 123, 16, 11), false) && ok;
  ok = pictures::WritePng(dir + "/font8.png", FontPreview(124, 166, 8, 11), false) && ok;
  ok = pictures::WritePng(dir + "/countdown.png", FontPreview(167, 176, 48, 5), false) && ok;
  ok = pictures::WritePng(dir + "/font_alt8.png", FontPreview(178, 235, 8, 15), false) && ok;
  const int32_t sheets[][4] = {{263, 279, 24, 9},
                               {280, 447, 24, 21},
                               {479, 694, 24, 27},
                               {707, 753, 24, 12},
                               {792, 797, 128, 3},
                               {813, 842, 32, 10},
                               {926, 987, 64, 11},
                               {713, 731, 160, 4},
                               {2413, 2428, 224, 4},
                               {799, 812, 16, 7},
                               {695, 718, 64, 8},
                               {843, 848, 272, 1},
                               {2125, 2240, 64, 29},
                               {236, 246, 320, 4},
                               {870, 923, 128, 9},
                               {2339, 2346, 48, 8},
                               {456, 478, 16, 23},
                               {2117, 2124, 64, 8},
                               {448, 455, 240, 4},
                               // the characters, the mascot and the battle ship's launcher
                               {989, 1016, 40, 14},
                               {1017, 1094, 64, 13},
                               {1095, 1176, 64, 14},
                               {1177, 1285, 64, 14},
                               {1286, 1357, 64, 12},
                               {1358, 1461, 64, 13},
                               {1462, 1557, 64, 12},
                               {1558, 1612, 64, 11},
                               {1613, 1664, 64, 13},
                               {1665, 1740, 64, 13},
                               {760, 791, 48, 8}};
  for (const auto& s : sheets) {
    ok = pictures::WritePng(dir + "/sheet_" + std::to_string(s[0]) + ".png", FontPreview(s[0], s[1], s[2], s[3]),
                            false) &&
         ok;
  }
  ok = pictures::WritePng(dir + "/characters_in_place.png", pictures::DrawCharacterStage(), false) && ok;
  for (int32_t n : {30, 2355, 8, 9, 758, 798, 924, 925}) {
    ok = pictures::WritePng(dir + "/card_" + std::to_string(n) + ".png", pictures::DrawPictureArt(n), false) && ok;
  }
  return ok;
}

// Pictures first..last in a grid, each in a cell as large as the largest,
// enlarged scale times, on grey so that the key colour shows as magenta.
bool WriteSheet(const std::string& file, int32_t first, int32_t last, int32_t columns, int32_t scale) {
  if (first < 0 || last > 2428 || last < first || columns < 1 || scale < 1) return false;
  std::vector<pictures::Canvas> all;
  int32_t cw = 0, ch = 0;
  for (int32_t n = first; n <= last; ++n) {
    all.push_back(pictures::DrawPictureArt(n));
    cw = std::max(cw, all.back().width + 2);
    ch = std::max(ch, all.back().height + 2);
  }
  const int32_t count = last - first + 1, rows = (count + columns - 1) / columns;
  pictures::Canvas sheet(columns * cw * scale, rows * ch * scale, 0x404040);
  for (int32_t i = 0; i < count; ++i) {
    const pictures::Canvas& p = all[static_cast<size_t>(i)];
    const int32_t gx = i % columns * cw + 1, gy = i / columns * ch + 1;
    for (int32_t y = 0; y < p.height * scale; ++y) {
      for (int32_t x = 0; x < p.width * scale; ++x)
        sheet.Set(gx * scale + x, gy * scale + y, p.Get(x / scale, y / scale));
    }
  }
  return pictures::WritePng(file, sheet, false);
}

// The icon for the window (64 pixels) and for the desktop in every size of
// the hicolor theme, as icons/NxN/tidepop.png.
bool WriteIcons(const std::string& out) {
  bool ok = pictures::WritePng(out + "/tidepop.png", pictures::DrawIcon(64), true);
  for (const int32_t size : pictures::IconSizes) {
    const std::string dir = out + "/icons/" + std::to_string(size) + "x" + std::to_string(size);
    std::filesystem::create_directories(dir);
    ok = pictures::WritePng(dir + "/tidepop.png", pictures::DrawIcon(size), true) && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 7 && std::string(argv[1]) == "--sheet") {
    return WriteSheet(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])) ? 0 : 1;
  }
  if (argc == 3 && std::string(argv[1]) == "--names") return pictures::WritePictureNames(argv[2]) ? 0 : 1;
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR [--preview DIR]\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  bool ok = pictures::WriteArchive(out) && WriteIcons(out) && pictures::WritePictureList(out + "/pictures.md");
  if (argc >= 4 && std::string(argv[2]) == "--preview") ok = WritePreviews(argv[3]) && ok;
  if (!ok) std::fprintf(stderr, "tidepop_pictures: could not write into %s\n", out.c_str());
  return ok ? 0 : 1;
}
