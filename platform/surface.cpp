/*
 * Draws on 16-bit surfaces in memory and converts between 565 pixels and 8-bit channels. Blit and
 * FillRect both cut their rectangle to the clip and the surface first, then write whole rows with
 * no further checks, so the cutting alone keeps the row pointers inside the pixel buffer.
 */
#include "platform/surface.h"

#include <algorithm>

namespace plat {

// A negative size gives no pixels, though width and height keep the value passed in. The cast to
// size_t comes before the product, so that a large surface does not overflow 32 bits.
Surface::Surface(int32_t w, int32_t h)
    : width(w), height(h), pixels(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0), 0), clip{0, 0, w, h} {}

// Red is in the low byte of the input but in the high bits of the pixel. 0x00FF8040 has r 0x40, g
// 0x80, b 0xFF, which become 8, 32 and 31, so the pixel is 0x441F.
uint16_t ColorTo565(uint32_t gdiColor) {
  const uint32_t r = gdiColor & 0xFF, g = (gdiColor >> 8) & 0xFF, b = (gdiColor >> 16) & 0xFF;
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

void Expand565(uint16_t pixel, uint8_t& r, uint8_t& g, uint8_t& b) {
  const uint32_t r5 = (pixel >> 11) & 0x1F, g6 = (pixel >> 5) & 0x3F, b5 = pixel & 0x1F;
  // The top bits are repeated in the low ones so that full scale stays full: 31 becomes 255, where
  // a plain shift would give 248.
  r = static_cast<uint8_t>((r5 << 3) | (r5 >> 2));
  g = static_cast<uint8_t>((g6 << 2) | (g6 >> 4));
  b = static_cast<uint8_t>((b5 << 3) | (b5 >> 2));
}

void Blit(Surface& dst, const Rect& dstRect, const Surface& src, const Rect& srcRect, bool useKey) {
  // Source rectangle limited to the source surface, destination moved with it.
  int32_t sx = srcRect.left, sy = srcRect.top;
  int32_t dx = dstRect.left, dy = dstRect.top;
  int32_t w = std::min(srcRect.Width(), dstRect.Width());
  int32_t h = std::min(srcRect.Height(), dstRect.Height());
  // With sx = -3 and w = 10, the copy starts at source column 0, three pixels further right on the
  // destination, and is 7 wide. This comes before the clip test because it moves dx.
  if (sx < 0) {
    dx -= sx;
    w += sx;
    sx = 0;
  }
  if (sy < 0) {
    dy -= sy;
    h += sy;
    sy = 0;
  }
  w = std::min(w, src.width - sx);
  h = std::min(h, src.height - sy);
  // Destination limited to the clip rectangle (itself inside the surface).
  const int32_t cl = std::max(dst.clip.left, 0), ct = std::max(dst.clip.top, 0);
  const int32_t cr = std::min(dst.clip.right, dst.width), cb = std::min(dst.clip.bottom, dst.height);
  if (dx < cl) {
    sx += cl - dx;
    w -= cl - dx;
    dx = cl;
  }
  if (dy < ct) {
    sy += ct - dy;
    h -= ct - dy;
    dy = ct;
  }
  w = std::min(w, cr - dx);
  h = std::min(h, cb - dy);
  if (w <= 0 || h <= 0) return;
  const bool keyed = useKey && src.keyEnabled;
  for (int32_t row = 0; row < h; ++row) {
    const uint16_t* in = src.Row(sy + row) + sx;
    uint16_t* out = dst.Row(dy + row) + dx;
    if (!keyed) {
      std::copy(in, in + w, out);
      continue;
    }
    // A select rather than a skipped store, so that the compiler can do
    // many pixels at once.
    const uint16_t key = src.keyValue;
    for (int32_t col = 0; col < w; ++col) out[col] = in[col] != key ? in[col] : out[col];
  }
}

void FillRect(Surface& dst, const Rect& rect, uint16_t pixel) {
  const int32_t l = std::max({rect.left, dst.clip.left, 0});
  const int32_t t = std::max({rect.top, dst.clip.top, 0});
  const int32_t r = std::min({rect.right, dst.clip.right, dst.width});
  const int32_t b = std::min({rect.bottom, dst.clip.bottom, dst.height});
  // Only the width needs a test: an empty height never enters the loop, but std::fill with its
  // start past its end would run out of the row.
  if (l >= r) return;
  for (int32_t y = t; y < b; ++y) std::fill(dst.Row(y) + l, dst.Row(y) + r, pixel);
}

}  // namespace plat
