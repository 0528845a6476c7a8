// Cells and pixels of the hexagonal grid of PlayerState[CurrentPlayer].
#include "rules/rules_internal.h"

namespace {
// Centre x of column 0 on an unshifted row, and the field's left edge used
// by the pixel-to-cell rounding, by layout and side.
constexpr int16_t ColumnZeroX[3][2] = {{32, 32}, {104, 104}, {32, 176}};
constexpr int16_t FieldLeftX[3][2] = {{24, 24}, {96, 96}, {24, 168}};

int LayoutIndex() { return FieldLayout >= 0 && FieldLayout <= 2 ? FieldLayout : 0; }
const PlayerStateRecord& Side() { return PlayerState[CurrentPlayer & 1]; }
// In the two-field layout CeilingDrop is the row-shift flag; in the others it
// counts the rows by which the ceiling came down.
int32_t DropPixels() { return LayoutIndex() == 2 ? 0 : Side().CeilingDrop * 14; }
}  // namespace

RulesScratchRecord RulesScratch;

int16_t RowParity(int16_t row) {
  if (LayoutIndex() == 2) return static_cast<int16_t>((row + Side().CeilingDrop) % 2);
  return static_cast<int16_t>(row % 2);
}

void CellToPixel(int16_t& column, int16_t& row) {
  const int32_t x = column * 16 + RowParity(row) * 8 + ColumnZeroX[LayoutIndex()][CurrentPlayer & 1];
  const int32_t y = row * 14 + 32 + DropPixels();
  column = static_cast<int16_t>(x);
  row = static_cast<int16_t>(y);
}

void PixelToCell(int16_t& x, int16_t& y) {
  const int16_t row = static_cast<int16_t>((y - 25 - DropPixels()) / 14);
  const int32_t column = (x - FieldLeftX[LayoutIndex()][CurrentPlayer & 1] - RowParity(row) * 8) / 16;
  x = static_cast<int16_t>(column);
  y = row;
}

void SetFieldBounds() {
  RulesScratch.ColMin = 0;
  RulesScratch.ColMax = LayoutIndex() == 0 ? 16 : 7;
  RulesScratch.RowMin = 0;
  RulesScratch.RowMax = 10;
}

void ClearVisited() {
  for (auto& column : RulesScratch.Visited)
    for (int32_t& flag : column) flag = 0;
}

void NeighbourOf(int16_t column, int16_t row, int dir, int16_t& outColumn, int16_t& outRow) {
  int16_t x = column, y = row;
  CellToPixel(x, y);
  x = static_cast<int16_t>(x + NeighbourDx[dir] * 8);
  y = static_cast<int16_t>(y + NeighbourDy[dir] * 14);
  PixelToCell(x, y);
  outColumn = x;
  outRow = y;
}
