// Any bytes as the window icon file: the reader takes a PNG within its size
// limit or refuses it, and never writes past the rows it sized.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/core/png_read.h"

namespace {
// The largest icon the window takes.
constexpr int32_t MaxSide = 256;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = (fuzzsupport::ScratchDir() / "tidepop.png").string();
  fuzzsupport::WriteFile(path, data, size);
  std::vector<uint8_t> rgba;
  int32_t width = 0, height = 0;
  if (plat::ReadPngRgba(path, MaxSide, rgba, width, height)) {
    fuzzsupport::Require(width > 0 && height > 0 && width <= MaxSide && height <= MaxSide);
    fuzzsupport::Require(rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  }
  return 0;
}
