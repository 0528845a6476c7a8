// Writing Windows bitmap file images: the data-pack generator stores every
// picture this way, and tests build archives with every format the loader reads.
#pragma once
#include <cstdint>
#include <vector>

namespace gfx {

enum class BitmapFormat { Paletted8, Rgb555, Rgb565, Rgb24, Rgb32 };

struct BitmapImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, row-major from the top
};

// A complete bitmap file: file header, information header (with bit-field
// masks for 5-6-5), colour table for the paletted format, rows padded to four
// bytes, stored bottom-up unless topDown. Paletted8 needs at most 256 colours
// (further colours become the first one).
std::vector<uint8_t> EncodeBitmap(const BitmapImage& image, BitmapFormat format, bool topDown = false);

}  // namespace gfx
