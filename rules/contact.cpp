// What a flying shot touches and the cell where it comes to rest.
#include "rules/rules_internal.h"

namespace {
// Both limits are inclusive: centres 12 pixels apart touch, 13 do not. Bubbles resting in
// neighbouring cells, 16 pixels apart in a row or 8 by 14 across rows, therefore do not overlap.
bool SquaresOverlap(int16_t ax, int16_t ay, int16_t bx, int16_t by) {
  const int32_t dx = ax - bx, dy = ay - by;
  return dx <= 12 && dx >= -12 && dy <= 12 && dy >= -12;
}

void ClampToArrays(int16_t& column, int16_t& row) {
  if (column < 0) column = 0;
  if (column >= GridColumns) column = GridColumns - 1;
  if (row < 0) row = 0;
  if (row >= GridRows) row = GridRows - 1;
}
}  // namespace

ContactResult FindContact(int16_t x, int16_t y) {
  ContactResult result;
  int16_t lastColour = 0;
  int16_t lastStar = -1;
  SetFieldBounds();
  const PlayerStateRecord& side = CurrentSide();
  // Outside the occupied area only the ceiling can stop the shot. With CeilingDrop 2 the line is 2
  // * 14 + 38 = 66, six pixels below the centre of row 0.
  if (!side.OccupiedArea.Overlaps(x, y)) {
    const int32_t line = VersusPlay() ? 38 : side.CeilingDrop * 14 + 38;
    if (y > line) return result;
  }
  for (int dir = 0; dir < 6; ++dir) {
    int16_t column = static_cast<int16_t>(x + NeighbourDx[dir] * 8);
    int16_t row = static_cast<int16_t>(y + NeighbourDy[dir] * 14);
    PixelToCell(column, row);
    // A probe beside a wall can land outside the columns, so this must come before Grid is
    // indexed.
    if (!InsideBounds(column, row)) continue;
    const int16_t kind = side.Grid[column][row];
    if (kind == 0) continue;
    const int16_t slot = static_cast<int16_t>(side.GridSprite[column][row] & (SpriteCount - 1));
    if (IsColour(kind)) {
      result.colourFlags[kind] = 1;
      lastColour = kind;
    }
    if (kind == KindStar) lastStar = slot;
    // A later direction overwrites an earlier one, so with several overlaps the last in
    // NeighbourDx order is reported.
    if (SquaresOverlap(SpriteTable[slot].X, SpriteTable[slot].Y, x, y)) {
      result.touchedKind = kind;
      result.touchedSlot = slot;
      if (kind == KindStar) result.starSlot = slot;
    }
  }
  // Without a touched colour, the last neighbouring colour stands in, or 0 if there is none. A
  // star shot on a star keeps KindStar. touchedSlot is left alone and may belong to another
  // bubble.
  if (!IsColour(result.touchedKind) && !(result.touchedKind == KindStar && side.LoadedKind == KindStar))
    result.touchedKind = lastColour;
  if (result.starSlot == -1) result.starSlot = lastStar;
  result.contact = true;
  return result;
}

// The cell is kept inside the grid arrays: a rest point left of or above the
// field, or a stale last free point, must not index outside them.
void SnapCell(int16_t px, int16_t py) {
  PlayerStateRecord& side = CurrentSide();
  int16_t column = px, row = py;
  PixelToCell(column, row);
  ClampToArrays(column, row);
  if (side.Grid[column][row] != 0) {
    column = side.LastFreeX;
    row = side.LastFreeY;
    PixelToCell(column, row);
    ClampToArrays(column, row);
  }
  side.AttachColumn = column;
  side.AttachRow = row;
}
