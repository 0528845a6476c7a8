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
bool DecodeBitmap(const uint8_t* block, size_t size, int32_t width, int32_t height, plat::Surface& out);

// How much of a block BitmapLooksWhole reads.
constexpr size_t BitmapHeadBytes = 14 + 40 + 12;
// True when DecodeBitmap would accept a block of `size` bytes that starts
// with head[0..headBytes) (at least BitmapHeadBytes of it, or all of a
// shorter block): the same checks, without reading or making pixels.
bool BitmapLooksWhole(const uint8_t* head, size_t headBytes, size_t size, int32_t width, int32_t height);

}  // namespace gfx
