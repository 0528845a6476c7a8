// Decoding one Windows bitmap block from Pict.dat into a 16-bit surface.
#pragma once
#include <cstddef>
#include <cstdint>
#include "platform/surface.h"

namespace gfx {

// Decodes the bitmap file image in block[0..size) onto a new RGB565 surface of
// width x height, which must not exceed the bitmap's own size. As with a
// one-to-one device-independent bitmap copy, the surface shows the bitmap's
// top-left area for a top-down bitmap and its bottom-left area for a
// bottom-up one. Uncompressed 8-bit paletted, 16-bit (5-5-5, or any masks
// given as bit fields), 24-bit and 32-bit bitmaps are understood. Every size
// is checked against the block: a damaged block gives false and out is left
// empty.
bool DecodeBitmap(const uint8_t* block, size_t size, int32_t width, int32_t height,
                  plat::Surface& out);

}  // namespace gfx
