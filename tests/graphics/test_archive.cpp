/*
 * Writes a picture archive, Pict.dat with the blocks and entry.dat with one 16-byte row per
 * picture, into a folder of its own. The constructor points the data root there, Write fills both
 * files, and PatchIndex can then damage single index fields before the graphics code opens them.
 * The destructor resets the graphics state and then deletes the folder.
 */
#include "tests/graphics/test_archive.h"

#include <fstream>

#include "graphics/pictures.h"
#include "state/shell_state.h"

namespace gfxtest {

namespace {
// Appends one row, low byte first: offset at byte 0, width at 4, height at 6, key flag at 8, key
// colour at 12. PatchIndex takes these positions as its field. A width of 320 becomes 0x40, 0x01.
void PutRow(std::vector<uint8_t>& out, uint32_t offset, int32_t w, int32_t h, uint32_t flag, uint32_t key) {
  auto put = [&out](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  put(offset, 4);
  put(static_cast<uint32_t>(w), 2);
  put(static_cast<uint32_t>(h), 2);
  put(flag, 4);
  put(key, 4);
}
}  // namespace

TestPicture Solid(int32_t w, int32_t h, uint32_t rgb) {
  TestPicture p;
  p.width = w;
  p.height = h;
  p.colour = [rgb](int32_t, int32_t) { return rgb; };
  return p;
}

TestArchive::TestArchive(const std::string& name)
    : dir_(std::filesystem::path(TIDEPOP_BINARY_DIR) / "test-home" / ("graphics." + name)) {
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  ShellState.DataRoot = dir_.string();
}

TestArchive::~TestArchive() {
  ResetGraphicsState();
  // The error_code overload does not throw on a failed delete, which matters in a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void TestArchive::Write(const std::map<int32_t, TestPicture>& pictures, int32_t rows) {
  std::ofstream data(dir_ / "Pict.dat", std::ios::binary | std::ios::trunc);
  std::vector<uint8_t> index;
  uint32_t offset = 0;
  const TestPicture tiny;
  bool endsInHole = false;
  for (int32_t n = 0; n < rows; ++n) {
    const auto it = pictures.find(n);
    const TestPicture& p = it == pictures.end() ? tiny : it->second;
    // Raw bytes replace the bitmap, but the row still gets the picture's width and height, so the
    // two can disagree.
    std::vector<uint8_t> block = p.rawBlock;
    if (block.empty()) {
      gfx::BitmapImage image{p.width, p.height, {}};
      for (int32_t y = 0; y < p.height; ++y) {
        for (int32_t x = 0; x < p.width; ++x) image.pixels.push_back(p.colour(x, y));
      }
      block = gfx::EncodeBitmap(image, gfx::BitmapFormat::Rgb24);
    }
    PutRow(index, offset, p.width, p.height, p.keyFlag, p.keyColour);
    data.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
    offset += static_cast<uint32_t>(block.size());
    endsInHole = p.padding != 0;
    if (p.padding != 0) {
      // Leave a hole: the file system keeps it sparse, and it reads as zeros.
      offset += p.padding;
      data.seekp(offset, std::ios::beg);
    }
  }
  if (endsInHole) {
    // Seeking past the end does not lengthen a file, writing does, so one zero goes into the last
    // padding byte.
    data.seekp(offset - 1, std::ios::beg);
    data.put(0);  // the last block's padding still belongs to the file
  }
  std::ofstream(dir_ / "entry.dat", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(index.data()), static_cast<std::streamsize>(index.size()));
}

void TestArchive::PatchIndex(int32_t row, int32_t field, uint32_t value, int32_t bytes) {
  std::fstream f(dir_ / "entry.dat", std::ios::binary | std::ios::in | std::ios::out);
  // Field 8 of row 3 is byte 56. Opening for both reading and writing keeps the rest of the file.
  f.seekp(row * 16 + field, std::ios::beg);
  for (int i = 0; i < bytes; ++i) f.put(static_cast<char>(value >> (8 * i)));
}

void ResetGraphicsWithWorkSurface() {
  ResetGraphicsState();
  DisplayState.WorkSurface = plat::Surface(320, 240);
}

// Swaps red and blue, since ColorTo565 is given the GDI order with red in the low byte: 0xF80000
// is passed as 0x0000F8.
uint16_t Pixel(uint32_t rgb) { return plat::ColorTo565((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16); }

}  // namespace gfxtest
