/*
 * Fills one surface from another by the cheapest way that fits: a plain copy at equal size, pixel
 * doubling at exactly twice the size, and otherwise a nearest-pixel lookup that rounds down. The
 * size checks come first because the lookup divides by the destination's size.
 */
#include "platform/core/display_scale.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace plat {

void ScaleToFit(Surface& dst, const Surface& src) {
  if (dst.width <= 0 || dst.height <= 0) return;
  // A source with fewer pixels than its size claims counts as empty, as its rows would run past
  // the end.
  if (src.width <= 0 || src.height <= 0 || src.pixels.size() < static_cast<size_t>(src.width) * src.height) {
    std::fill(dst.pixels.begin(), dst.pixels.end(), uint16_t{0});
    return;
  }
  if (src.width == dst.width && src.height == dst.height) {
    std::copy(src.pixels.begin(), src.pixels.begin() + static_cast<std::ptrdiff_t>(dst.pixels.size()),
              dst.pixels.begin());
    return;
  }
  if (dst.width == 2 * src.width && dst.height == 2 * src.height) {
    for (int32_t y = 0; y < src.height; ++y) {
      const uint16_t* in = src.Row(y);
      uint16_t* out = dst.Row(2 * y);
      for (int32_t x = 0; x < src.width; ++x) out[2 * x] = out[2 * x + 1] = in[x];
      std::copy(out, out + dst.width, dst.Row(2 * y + 1));
    }
    return;
  }
  // The source column of each x is worked out once for all rows: from 320 to 800 wide, x = 799
  // takes 799 * 320 / 800 = 319.
  std::vector<int32_t> column(static_cast<size_t>(dst.width));
  for (int32_t x = 0; x < dst.width; ++x) {
    column[static_cast<size_t>(x)] = static_cast<int32_t>(static_cast<int64_t>(x) * src.width / dst.width);
  }
  // No source row is -1, so the first row is always sampled.
  int32_t lastSourceRow = -1;
  for (int32_t y = 0; y < dst.height; ++y) {
    const int32_t sy = static_cast<int32_t>(static_cast<int64_t>(y) * src.height / dst.height);
    uint16_t* out = dst.Row(y);
    if (sy == lastSourceRow) {
      // Doubled rows are copies of the row above.
      std::copy(dst.Row(y - 1), dst.Row(y - 1) + dst.width, out);
      continue;
    }
    const uint16_t* in = src.Row(sy);
    for (int32_t x = 0; x < dst.width; ++x) out[x] = in[column[static_cast<size_t>(x)]];
    lastSourceRow = sy;
  }
}

}  // namespace plat
