#include "graphics/bitmap_decode.h"

#include <array>
#include <bit>
#include <utility>

namespace gfx {

namespace {

constexpr uint32_t CompressionNone = 0;
constexpr uint32_t CompressionBitFields = 3;
// Far beyond any picture the game draws; keeps all size arithmetic small.
constexpr int64_t MaxSide = 32768;

uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint16_t To565(uint32_t r, uint32_t g, uint32_t b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// One colour channel of a packed pixel, widened to 8 bits with rounding.
// Channels of up to 8 bits (all real ones) are widened through a table made
// once per picture rather than a division per pixel.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint64_t max = 0;
  std::array<uint8_t, 256> table{};
  explicit Channel(uint32_t m) : mask(m) {
    if (m == 0) return;
    shift = std::countr_zero(m);
    const int bits = 32 - std::countl_zero(m) - shift;
    max = (uint64_t{1} << bits) - 1;
    if (max < table.size()) {
      for (uint64_t c = 0; c <= max; ++c) table[c] = static_cast<uint8_t>(Widen(c));
    }
  }
  uint32_t Widen(uint64_t c) const {
    const uint64_t wide = (c * 255 + max / 2) / max;
    return wide > 255 ? 255 : static_cast<uint32_t>(wide);
  }
  uint32_t Expand(uint32_t value) const {
    if (max == 0) return 0;
    const uint64_t c = (value & mask) >> shift;
    return max < table.size() ? table[c] : Widen(c);
  }
};

struct Header {
  uint32_t bitsOffset = 0;
  uint32_t infoSize = 0;
  int64_t width = 0;
  int64_t height = 0;  // always positive here
  bool topDown = false;
  uint32_t bitCount = 0;
  uint32_t compression = 0;
  uint32_t coloursUsed = 0;
};

bool ReadHeader(const uint8_t* block, size_t size, Header& h) {
  if (size < 14 + 40) return false;
  h.bitsOffset = U32(block + 10);
  h.infoSize = U32(block + 14);
  if (h.infoSize < 40 || h.infoSize > size - 14) return false;
  const int32_t w = static_cast<int32_t>(U32(block + 18));
  const int32_t ht = static_cast<int32_t>(U32(block + 22));
  h.bitCount = U16(block + 28);
  h.compression = U32(block + 30);
  h.coloursUsed = U32(block + 46);
  if (w <= 0 || ht == 0 || w > MaxSide || ht > MaxSide || ht < -MaxSide) return false;
  h.width = w;
  h.topDown = ht < 0;
  h.height = ht < 0 ? -static_cast<int64_t>(ht) : ht;
  return true;
}

bool ReadMasks(const uint8_t* block, size_t size, const Header& h, std::array<uint32_t, 3>& masks) {
  if (h.compression == CompressionNone) {
    masks = h.bitCount == 16 ? std::array<uint32_t, 3>{0x7C00, 0x03E0, 0x001F}
                             : std::array<uint32_t, 3>{0xFF0000, 0x00FF00, 0x0000FF};
    return true;
  }
  // Right after the 40-byte header: either inside a larger header or following it.
  const size_t at = 14 + 40;
  if (at + 12 > size) return false;
  masks = {U32(block + at), U32(block + at + 4), U32(block + at + 8)};
  return true;
}

// Every check of the decode that needs no pixel: the header, the formats
// understood, the requested size and that the pixel rows and the palette lie
// inside the block. Reads only the first BitmapHeadBytes of the block.
bool CheckLayout(const uint8_t* block, size_t size, int32_t width, int32_t height, Header& h, uint64_t& stride) {
  if (block == nullptr || !ReadHeader(block, size, h)) return false;
  const bool packed = h.bitCount == 16 || h.bitCount == 32;
  if (h.bitCount != 8 && h.bitCount != 16 && h.bitCount != 24 && h.bitCount != 32) return false;
  if (h.compression != CompressionNone && !(packed && h.compression == CompressionBitFields)) {
    return false;
  }
  if (width <= 0 || height <= 0 || width > h.width || height > h.height) return false;

  stride = (static_cast<uint64_t>(h.width) * h.bitCount + 31) / 32 * 4;
  if (h.bitsOffset > size || stride * static_cast<uint64_t>(h.height) > size - h.bitsOffset) {
    return false;
  }
  if (h.bitCount == 8) {
    const uint64_t entries = h.coloursUsed == 0 || h.coloursUsed > 256 ? 256 : h.coloursUsed;
    if (14 + static_cast<uint64_t>(h.infoSize) + entries * 4 > size) return false;
  }
  std::array<uint32_t, 3> masks{};
  return !packed || ReadMasks(block, size, h, masks);
}

}  // namespace

bool BitmapLooksWhole(const uint8_t* head, size_t headBytes, size_t size, int32_t width, int32_t height) {
  if (headBytes < BitmapHeadBytes && headBytes < size) return false;
  Header h;
  uint64_t stride = 0;
  return CheckLayout(head, size, width, height, h, stride);
}

bool DecodeBitmap(const uint8_t* block, size_t size, int32_t width, int32_t height, plat::Surface& out) {
  out = plat::Surface();
  Header h;
  uint64_t stride = 0;
  if (!CheckLayout(block, size, width, height, h, stride)) return false;
  const bool packed = h.bitCount == 16 || h.bitCount == 32;

  std::array<uint16_t, 256> palette{};
  if (h.bitCount == 8) {
    const uint64_t entries = h.coloursUsed == 0 || h.coloursUsed > 256 ? 256 : h.coloursUsed;
    const uint64_t at = 14 + static_cast<uint64_t>(h.infoSize);
    for (uint64_t i = 0; i < entries; ++i) {
      const uint8_t* q = block + at + i * 4;  // blue, green, red, reserved
      palette[i] = To565(q[2], q[1], q[0]);
    }
  }
  std::array<uint32_t, 3> masks{};
  if (packed && !ReadMasks(block, size, h, masks)) return false;
  const Channel red(masks[0]), green(masks[1]), blue(masks[2]);

  plat::Surface surface(width, height);
  for (int32_t y = 0; y < height; ++y) {
    // The copy takes the rows nearest the bitmap's origin: the top for a
    // top-down bitmap, the bottom (stored first) for a bottom-up one.
    const uint64_t memoryRow = h.topDown ? static_cast<uint64_t>(y) : static_cast<uint64_t>(height - 1 - y);
    const uint8_t* in = block + h.bitsOffset + memoryRow * stride;
    uint16_t* row = surface.Row(y);
    // One loop per depth: the archive holds thousands of pictures and every
    // screen loads its own.
    switch (h.bitCount) {
      case 8:
        for (int32_t x = 0; x < width; ++x) row[x] = palette[in[x]];
        break;
      case 24:
        for (int32_t x = 0; x < width; ++x) row[x] = To565(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
        break;
      default:
        for (int32_t x = 0; x < width; ++x) {
          const uint32_t v = h.bitCount == 16 ? U16(in + 2 * x) : U32(in + 4 * x);
          row[x] = To565(red.Expand(v), green.Expand(v), blue.Expand(v));
        }
    }
  }
  out = std::move(surface);
  return true;
}

}  // namespace gfx
