// Builds small picture archives in a temporary folder and points the data
// root at them, so tests can load, draw and damage pictures.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "graphics/bitmap_write.h"
#include "platform/surface.h"

namespace gfxtest {

constexpr uint32_t Magenta = 0x00FF00FF;  // GDI colour of the key used everywhere

struct TestPicture {
  int32_t width = 1;
  int32_t height = 1;
  uint32_t keyFlag = 0;
  uint32_t keyColour = 0;
  std::function<uint32_t(int32_t x, int32_t y)> colour = [](int32_t, int32_t) { return 0x00FFFFFFu; };
  uint32_t padding = 0;           // extra bytes after the bitmap inside its block
  std::vector<uint8_t> rawBlock;  // used instead of a bitmap when not empty
};

// One colour everywhere, or a colour key frame around an inner colour.
TestPicture Solid(int32_t w, int32_t h, uint32_t rgb);

class TestArchive {
 public:
  explicit TestArchive(const std::string& name);
  ~TestArchive();
  // Pictures not given become 1x1 white ones; rows = index rows written.
  void Write(const std::map<int32_t, TestPicture>& pictures, int32_t rows = 2430);
  // Overwrites one field of an index row after Write (byte offset in the row).
  void PatchIndex(int32_t row, int32_t field, uint32_t value, int32_t bytes);
  std::filesystem::path Dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

// Puts the graphics back to start-up, with a fresh 320x240 work surface.
void ResetGraphicsWithWorkSurface();

// Names parameterised cases by their place in the table.
struct CaseNamer {
  template <typename Info>
  std::string operator()(const Info& info) const {
    std::string name = "case";
    name += std::to_string(info.index);
    return name;
  }
};
inline constexpr CaseNamer CaseName{};

// RGB565 of an 0xRRGGBB colour.
uint16_t Pixel(uint32_t rgb);

}  // namespace gfxtest
