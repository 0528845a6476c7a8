/*
 * Builds a whole bitmap file in memory from 0x00RRGGBB pixels. The palette is collected first,
 * because its size decides where the pixel rows start; the headers, masks and colour table are
 * then appended in file order. The pixels are written by position into a zero-filled area, which
 * leaves the row padding at zero.
 */
#include "graphics/bitmap_write.h"

#include <cstddef>
#include <map>

namespace gfx {

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
void Set32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t BitsPerPixel(BitmapFormat f) {
  switch (f) {
    case BitmapFormat::Paletted8:
      return 8;
    case BitmapFormat::Rgb555:
    case BitmapFormat::Rgb565:
      return 16;
    case BitmapFormat::Rgb24:
      return 24;
    case BitmapFormat::Rgb32:
      return 32;
  }
  return 24;
}

}  // namespace

std::vector<uint8_t> EncodeBitmap(const BitmapImage& image, BitmapFormat format, bool topDown) {
  const uint32_t bpp = BitsPerPixel(format);
  const uint32_t w = static_cast<uint32_t>(image.width), h = static_cast<uint32_t>(image.height);
  // Rounds a row up to whole 32-bit words: 3 pixels at 24 bits make 72 bits, (72 + 31) / 32 gives
  // 3 words, so 12 bytes.
  const uint32_t stride = (w * bpp + 31) / 32 * 4;

  std::map<uint32_t, uint32_t> paletteIndex;
  std::vector<uint32_t> palette;
  if (format == BitmapFormat::Paletted8) {
    for (uint32_t p : image.pixels) {
      // Colours are numbered in order of first appearance. Once 256 are held a new one gets no
      // entry, and the lookup below writes its pixels as index 0.
      if (paletteIndex.count(p) != 0 || palette.size() == 256) continue;
      paletteIndex[p] = static_cast<uint32_t>(palette.size());
      palette.push_back(p);
    }
    // An image without pixels still gets one entry, because DecodeBitmap takes a stored count of 0
    // to mean 256 colours.
    if (palette.empty()) palette.push_back(0);
  }
  const bool bitFields = format == BitmapFormat::Rgb565;
  const uint32_t tableBytes = static_cast<uint32_t>(palette.size()) * 4 + (bitFields ? 12 : 0);
  // For 5-6-5 this is 54 + 12 = 66; for a palette of 4 colours it is 54 + 16 = 70.
  const uint32_t bitsOffset = 14 + 40 + tableBytes;

  std::vector<uint8_t> out;
  out.reserve(bitsOffset + stride * h);
  out.push_back('B');
  out.push_back('M');
  Put32(out, bitsOffset + stride * h);
  Put32(out, 0);
  Put32(out, bitsOffset);
  Put32(out, 40);
  Put32(out, w);
  // The sign carries the row order: a negative height tells the reader that the top row is stored
  // first.
  Put32(out, topDown ? static_cast<uint32_t>(-static_cast<int32_t>(h)) : h);
  Put16(out, 1);
  Put16(out, bpp);
  Put32(out, bitFields ? 3 : 0);
  Put32(out, stride * h);
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  Put32(out, static_cast<uint32_t>(palette.size()));
  Put32(out, 0);
  if (bitFields) {
    Put32(out, 0xF800);
    Put32(out, 0x07E0);
    Put32(out, 0x001F);
  }
  for (uint32_t p : palette) Put32(out, p & 0xFFFFFF);  // blue, green, red, 0

  const size_t bitsStart = out.size();
  out.resize(bitsStart + static_cast<size_t>(stride) * h, 0);
  for (uint32_t y = 0; y < h; ++y) {
    // In a bottom-up image of 240 rows, picture row 0 goes to stored row 239.
    const uint32_t memoryRow = topDown ? y : h - 1 - y;
    uint8_t* row = out.data() + bitsStart + static_cast<size_t>(memoryRow) * stride;
    for (uint32_t x = 0; x < w; ++x) {
      const uint32_t p = image.pixels[static_cast<size_t>(y) * w + x];
      const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      switch (format) {
        case BitmapFormat::Paletted8: {
          const auto it = paletteIndex.find(p);
          row[x] = static_cast<uint8_t>(it == paletteIndex.end() ? 0 : it->second);
          break;
        }
        case BitmapFormat::Rgb555: {
          // Full red gives 31 << 10 = 0x7C00, the red mask DecodeBitmap assumes for 16-bit pixels
          // when the file carries no masks.
          const uint32_t v = (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
          row[2 * x] = static_cast<uint8_t>(v);
          row[2 * x + 1] = static_cast<uint8_t>(v >> 8);
          break;
        }
        case BitmapFormat::Rgb565: {
          const uint32_t v = (r >> 3) << 11 | (g >> 2) << 5 | b >> 3;
          row[2 * x] = static_cast<uint8_t>(v);
          row[2 * x + 1] = static_cast<uint8_t>(v >> 8);
          break;
        }
        case BitmapFormat::Rgb24:
          row[3 * x] = static_cast<uint8_t>(b);
          row[3 * x + 1] = static_cast<uint8_t>(g);
          row[3 * x + 2] = static_cast<uint8_t>(r);
          break;
        case BitmapFormat::Rgb32:
          Set32(out, bitsStart + memoryRow * stride + 4 * x, p & 0xFFFFFF);
          break;
      }
    }
  }
  return out;
}

}  // namespace gfx
