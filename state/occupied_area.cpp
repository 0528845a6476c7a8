/*
 * Keeps corners in two parallel arrays whose first count_ entries are in use, searched from the
 * front. Calls that take a bubble's pixel centre double it to half pixels first, while ShiftDown
 * and Assign use half-pixel values as given.
 */
#include "state/occupied_area.h"

int OccupiedAreaSet::Find(int32_t cx, int32_t cy) const {
  for (int i = 0; i < count_; ++i) {
    if (cornerX_[i] == cx && cornerY_[i] == cy) return i;
  }
  return -1;
}

void OccupiedAreaSet::Add(int16_t x, int16_t y) {
  const int32_t cx = 2 * int32_t{x};
  const int32_t cy = 2 * int32_t{y};
  // Full only if far more squares were kept than a field has cells; the
  // square is then left out rather than written past the table.
  if (Find(cx, cy) >= 0 || count_ == Capacity) return;
  cornerX_[count_] = cx;
  cornerY_[count_] = cy;
  ++count_;
}

void OccupiedAreaSet::Remove(int16_t x, int16_t y) {
  const int i = Find(2 * int32_t{x}, 2 * int32_t{y});
  if (i < 0) return;
  // The last corner fills the gap, which changes the order: removing A from A, B, C leaves C, B.
  --count_;
  cornerX_[i] = cornerX_[count_];
  cornerY_[i] = cornerY_[count_];
}

void OccupiedAreaSet::ShiftDown(int32_t units) {
  for (int i = 0; i < count_; ++i) cornerY_[i] += units;
}

bool OccupiedAreaSet::Overlaps(int16_t x, int16_t y) const {
  const int32_t sx = 2 * int32_t{x};
  const int32_t sy = 2 * int32_t{y};
  for (int i = 0; i < count_; ++i) {
    const int32_t dx = cornerX_[i] - sx;
    const int32_t dy = cornerY_[i] - sy;
    // Both distances must be under 25: centres 12 pixels apart give 24 and overlap, 13 give 26 and
    // do not.
    if (dx < SquareSize && dx > -SquareSize && dy < SquareSize && dy > -SquareSize) return true;
  }
  return false;
}

bool OccupiedAreaSet::Contains(int16_t x, int16_t y) const { return Find(2 * int32_t{x}, 2 * int32_t{y}) >= 0; }

void OccupiedAreaSet::Assign(int count, const int32_t* cornerX, const int32_t* cornerY) {
  count_ = count < 0 ? 0 : (count > Capacity ? Capacity : count);
  for (int i = 0; i < count_; ++i) {
    cornerX_[i] = cornerX[i];
    cornerY_[i] = cornerY[i];
  }
}
