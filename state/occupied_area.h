// A side's occupied area: the union of 25 x 25 squares (half-pixel units) with
// a corner at twice each grid bubble's centre. Grid squares of one side never
// partly overlap, so the union is held as a set of distinct corners: adding a
// square already covered changes nothing, removing one takes away the whole
// square, exactly as with a region.
#pragma once
#include <cstdint>

class OccupiedAreaSet {
 public:
  static constexpr int Capacity = 640;
  static constexpr int32_t SquareSize = 25;

  void Add(int16_t x, int16_t y);  // pixel centre of a bubble
  void Remove(int16_t x, int16_t y);
  void ShiftDown(int32_t units);  // in half pixels
  void Clear() { count_ = 0; }
  // The set as a snapshot gives it back: count corners, in that order.
  void Assign(int count, const int32_t* cornerX, const int32_t* cornerY);
  // True when the square of a shot centred at (x, y) shares a point with the area.
  bool Overlaps(int16_t x, int16_t y) const;
  bool Contains(int16_t x, int16_t y) const;  // the exact square is held
  int Count() const { return count_; }
  int32_t CornerX(int i) const { return cornerX_[i]; }
  int32_t CornerY(int i) const { return cornerY_[i]; }

 private:
  int Find(int32_t cx, int32_t cy) const;
  int32_t cornerX_[Capacity] = {};
  int32_t cornerY_[Capacity] = {};
  int count_ = 0;
};
