// An archive in which every picture is one pixel whose colour is its own
// number, so a test reads back which picture was drawn where.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "graphics/pictures.h"
#include "state/shell_state.h"
#include "tests/graphics/test_archive.h"

namespace spritetest {

constexpr uint16_t Nothing = 0xFFFF;  // the cleared screen

// The running test's own name: CTest runs tests in parallel processes, and
// each needs an archive folder of its own.
inline std::string RunningTestName() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  return name;
}

inline uint32_t NumberColour(int32_t n) {
  const uint32_t v = static_cast<uint32_t>(n + 1);
  return ((v >> 11 & 31) << 3) << 16 | ((v >> 5 & 63) << 2) << 8 | (v & 31) << 3;
}

class NumberedPictures {
 public:
  NumberedPictures() : archive_(RunningTestName()) {
    gfxtest::ResetGraphicsWithWorkSurface();
    std::map<int32_t, gfxtest::TestPicture> pictures;
    for (int32_t n = 1; n <= LastPictureNumber; ++n) pictures[n] = gfxtest::Solid(1, 1, NumberColour(n));
    archive_.Write(pictures);
    ShellState.DataRoot = archive_.Dir().string();
    OpenPictureArchive();
    LoadPictureRange(1, LastPictureNumber);
    Clear();
  }
  ~NumberedPictures() { ClosePictureArchive(); }
  static void Clear() {
    for (uint16_t& p : DisplayState.WorkSurface.pixels) p = Nothing;
  }
  // The picture drawn last at (x, y), or -1.
  static int32_t At(int32_t x, int32_t y) {
    const uint16_t p = DisplayState.WorkSurface.Row(y)[x];
    return p == Nothing ? -1 : p - 1;
  }

 private:
  gfxtest::TestArchive archive_;
};

}  // namespace spritetest
