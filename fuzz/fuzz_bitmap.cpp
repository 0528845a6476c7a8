// Bitmap blocks from any bytes: decoding either fails cleanly or gives a
// surface of exactly the asked size.
#include <cstdint>
#include <cstdlib>

#include "graphics/bitmap_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first two bytes give the index row's width and height.
  if (size < 2) return 0;
  const int32_t width = data[0] % 64, height = data[1] % 64;
  plat::Surface out;
  if (gfx::DecodeBitmap(data + 2, size - 2, width, height, out)) {
    if (out.width != width || out.height != height ||
        out.pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
      std::abort();
    }
  } else if (!out.pixels.empty()) {
    std::abort();
  }
  return 0;
}
