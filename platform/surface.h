// 16-bit RGB565 surfaces and the blits the game draws with. Pure memory: the
// same code serves the SDL and the headless backend.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

struct Rect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
};

struct Surface {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint16_t> pixels;  // row-major, width pixels per row
  bool keyEnabled = false;
  uint16_t keyValue = 0;  // source colour key, matched by its 16-bit value
  Rect clip;              // destination clip rectangle, (0,0,width,height) by default

  Surface() = default;
  Surface(int32_t w, int32_t h);
  uint16_t* Row(int32_t y) { return pixels.data() + static_cast<size_t>(y) * width; }
  const uint16_t* Row(int32_t y) const { return pixels.data() + static_cast<size_t>(y) * width; }
};

// A GDI colour 0x00BBGGRR as the 16-bit pixel it becomes on a surface.
uint16_t ColorTo565(uint32_t gdiColor);
// Each of the 565 channels widened back to 8 bits (for PNG output).
void Expand565(uint16_t pixel, uint8_t& r, uint8_t& g, uint8_t& b);

// Copies src rect onto dst at dst rect (same size: no scaling), clipped to
// dst.clip and to the source surface. With useKey, source pixels equal to
// src.keyValue are skipped (only when src.keyEnabled).
void Blit(Surface& dst, const Rect& dstRect, const Surface& src, const Rect& srcRect, bool useKey);
void FillRect(Surface& dst, const Rect& rect, uint16_t pixel);

}  // namespace plat
