/*
 * Turns the picture table and the drawn canvases into files: the archive pair entry.dat and
 * Pict.dat, single PNG pictures, the Markdown list and the header of names. The archive loop takes
 * each number's row from RangeOf and its pixels from DrawPictureArt, while the two texts come from
 * PictureTable alone, so nothing is drawn for them. The writers share no state of their own and
 * may be called in any order, but the target directory must already exist, because none of them
 * creates it.
 */
#include "tools/pictures/pack.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/bitmap_write.h"
#include "tools/pictures/art.h"

namespace pictures {
namespace {

constexpr uint32_t KeyGdiColour = 0x00FF00FF;  // magenta as 0x00BBGGRR
constexpr int32_t IndexRows = 2430;            // pictures 0..2428 and the end row

// Appends the lowest bytes of v, low byte first whatever the machine's own byte order: 320 in two
// bytes becomes 0x40 0x01.
void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// In a keyed picture no drawn pixel may become the key's 16-bit value.
void KeepOffTheKey(Canvas& c) {
  // The test finds pixels that equal magenta once cut to 5-6-5: the top five bits of red and blue
  // all set, the top six of green all clear. Green 4 is the smallest value that survives the cut,
  // so 0xFA02FC becomes 0xFA04FC. Pixels that are exactly KeyColour are see-through on purpose and
  // stay.
  for (uint32_t& p : c.pixels) {
    if (p == KeyColour) continue;
    const bool red = (p >> 16 & 0xFF) >= 0xF8, green = (p >> 8 & 0xFF) < 0x04, blue = (p & 0xFF) >= 0xF8;
    if (red && green && blue) p = (p & 0xFF00FF) | 0x000400;
  }
}

}  // namespace

bool WriteArchive(const std::string& dir) {
  std::ofstream data(dir + "/Pict.dat", std::ios::binary | std::ios::trunc);
  std::vector<uint8_t> index;
  uint32_t offset = 0;
  for (int32_t n = 0; n < IndexRows - 1; ++n) {
    const PictureRange& r = RangeOf(n);
    Canvas canvas = DrawPictureArt(n);
    // The index takes the size from the row but the block takes it from the canvas, so the two
    // must agree. Stopping here leaves Pict.dat cut short and entry.dat untouched, as that is
    // opened only after the loop.
    if (canvas.width != r.width || canvas.height != r.height) {
      std::fprintf(stderr, "picture %d drawn at %dx%d, its row says %dx%d\n", n, canvas.width, canvas.height, r.width,
                   r.height);
      return false;
    }
    if (r.keyed) KeepOffTheKey(canvas);
    const auto block =
        gfx::EncodeBitmap(gfx::BitmapImage{canvas.width, canvas.height, canvas.pixels}, gfx::BitmapFormat::Rgb565);
    // The offset is stored before this block's size is added, so it marks the block's start, and
    // the next row's offset marks its end. A picture's row takes 4 + 2 + 2 + 4 + 4 = 16 bytes,
    // which puts the row of picture n at byte 16 * n.
    Put(index, offset, 4);
    Put(index, static_cast<uint32_t>(r.width), 2);
    Put(index, static_cast<uint32_t>(r.height), 2);
    Put(index, r.keyed ? 1 : 0, 4);
    Put(index, r.keyed ? KeyGdiColour : 0, 4);
    data.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
    offset += static_cast<uint32_t>(block.size());
  }
  // The last row only marks where the last picture ends.
  Put(index, offset, 4);
  Put(index, 0, 12);
  std::ofstream entry(dir + "/entry.dat", std::ios::binary | std::ios::trunc);
  entry.write(reinterpret_cast<const char*>(index.data()), static_cast<std::streamsize>(index.size()));
  return static_cast<bool>(data) && static_cast<bool>(entry);
}

bool WritePng(const std::string& path, const Canvas& canvas, bool keyTransparent) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // The order of the tests matters: png_jmpbuf needs a live png struct, so setjmp is reached only
  // after both creations succeeded.
  if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.width), static_cast<png_uint_32>(canvas.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<uint8_t> row(static_cast<size_t>(canvas.width) * 4);
  for (int32_t y = 0; y < canvas.height; ++y) {
    for (int32_t x = 0; x < canvas.width; ++x) {
      const uint32_t p = canvas.Get(x, y);
      uint8_t* q = row.data() + static_cast<size_t>(x) * 4;
      q[0] = static_cast<uint8_t>(p >> 16);
      q[1] = static_cast<uint8_t>(p >> 8);
      q[2] = static_cast<uint8_t>(p);
      // Only the alpha byte depends on keyTransparent; with false, key pixels show as solid
      // magenta, which the previews rely on.
      q[3] = keyTransparent && p == KeyColour ? 0 : 255;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only at the close, so its result counts as part of the
  // write.
  return std::fclose(f) == 0;
}

bool WritePictureList(const std::string& path) {
  std::ostringstream out;
  out << "# Pictures\n\n"
         "Every number the game draws, as the picture generator (`tools/pictures`) writes it into\n"
         "`entry.dat` and `Pict.dat`. This file is written from the generator's table; a test checks\n"
         "that it matches.\n\n"
         "- Each picture is a 16-bit (5-6-5) bitmap at the size given. Keyed pictures are drawn\n"
         "  with a colour key: pure magenta (255, 0, 255) is see-through, and no drawn pixel of a\n"
         "  keyed picture has that 16-bit value.\n"
         "- *art*: the finished picture. *card*: a marked stand-in at the real size and key,\n"
         "  showing its number and size. *gap*: a 1x1 stand-in for a number nothing draws.\n\n"
         "| pictures | size | key | drawn as | what |\n"
         "|---|---|---|---|---|\n";
  for (const PictureRange& r : PictureTable()) {
    const char* drawn = r.art == Art::Card ? "card" : (r.art == Art::Gap ? "gap" : "art");
    out << "| " << r.first;
    // A range gets one line, such as 14–29 for the intro frames, and a single picture just its
    // number.
    if (r.last != r.first) out << "–" << r.last;
    out << " | " << r.width << "×" << r.height << " | " << (r.keyed ? "keyed" : "opaque") << " | " << drawn << " | "
        << r.what;
    if (r.name) out << " (`Pictures::" << r.name << "`)";
    out << " |\n";
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << out.str();
  return static_cast<bool>(file);
}

bool WritePictureNames(const std::string& path) {
  std::ostringstream out;
  out << "// The pictures the screens draw by name, written by tools/pictures from the\n"
         "// same table as docs/pictures.md: a range's name is its first picture.\n"
         "#pragma once\n#include <cstdint>\n\nnamespace Pictures {\n";
  std::set<std::string> seen;
  for (const PictureRange& r : PictureTable()) {
    if (!r.name) continue;
    // Both the name and its "Last" form are reserved, even for a single picture. A row named
    // PopLast would therefore be refused beside Pop, whichever came first.
    if (!seen.insert(r.name).second || !seen.insert(std::string(r.name) + "Last").second) {
      std::fprintf(stderr, "picture table: the name %s is given twice\n", r.name);
      return false;
    }
    out << "constexpr int16_t " << r.name << " = " << r.first << ";\n";
    if (r.last != r.first) out << "constexpr int16_t " << r.name << "Last = " << r.last << ";\n";
  }
  out << "}  // namespace Pictures\n";
  // Left alone when unchanged, so that the game is not rebuilt for nothing.
  std::ifstream old(path, std::ios::binary);
  std::ostringstream before;
  before << old.rdbuf();
  // A file that does not exist yet leaves old in a failed state, so the comparison is skipped and
  // the header is written.
  if (old && before.str() == out.str()) return true;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << out.str();
  return static_cast<bool>(file);
}

}  // namespace pictures
