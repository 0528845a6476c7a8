// The shared 512-slot sprite table: grid bubbles from the bottom, short-lived
// effects from the top.
#include <cstring>

#include "rules/rules.h"
#include "state/behaviour_codes.h"
#include "state/field_state_codes.h"

namespace {
// The slot where the search stops is used, busy or not: a full table
// overwrites slot 0 or 511.
int16_t FindSlot(int16_t fromTop) {
  int16_t slot;
  if (fromTop != 0) {
    // A slot counts as free when its Kind is 0, whatever its other fields hold. The sprite passes
    // draw from slot 0 up, so effects taken from this end cover the bubbles taken from the other.
    slot = SpriteCount - 1;
    while (SpriteTable[slot].Kind != 0 && slot > 0) --slot;
  } else {
    slot = 0;
    while (SpriteTable[slot].Kind != 0 && slot < SpriteCount - 1) ++slot;
  }
  return slot;
}

// Owner comes from CurrentPlayer, which must be set before the call. Column and Row keep the
// slot's former values until the caller fills them in.
void StartSprite(int16_t slot, int16_t kind, int16_t x, int16_t y, int16_t behaviour, int16_t picture) {
  Sprite& s = SpriteTable[slot];
  s.Owner = CurrentPlayer;
  s.Kind = kind;
  s.X = x;
  s.Y = y;
  s.Behaviour = behaviour;
  s.Picture = picture;
  s.Timer = 0;
  ResetSpriteMotion(slot);
}

bool InsideArrays(int16_t column, int16_t row) {
  return column >= 0 && column < GridColumns && row >= 0 && row < GridRows;
}
}  // namespace

int16_t PlaceBubble(int16_t kind, int16_t column, int16_t row, int16_t behaviour, int16_t picture, int16_t fromTop) {
  if (!InsideArrays(column, row)) return -1;
  PlayerStateRecord& side = PlayerState[CurrentPlayer & 1];
  // Grid decides whether the cell is occupied, because GridSprite is 0 in a cleared cell and 0 is
  // also a real slot.
  const int16_t previous = side.Grid[column][row] != 0 ? side.GridSprite[column][row] : -1;
  const int16_t slot = FindSlot(fromTop);
  int16_t x = column, y = row;
  CellToPixel(x, y);
  StartSprite(slot, kind, x, y, behaviour, picture);
  SpriteTable[slot].Column = column;
  SpriteTable[slot].Row = row;
  // A bubble placed onto an occupied cell replaces the one there; the old
  // sprite would otherwise stay on screen while belonging to no grid.
  if (previous >= 0 && previous < SpriteCount && previous != slot) {
    Sprite& old = SpriteTable[previous];
    // The old slot may have passed to another sprite since, so it is freed only if it still names
    // this cell. Effects are spared because SpawnSprite gives them a column and row too.
    if (old.Kind != 0 && old.Kind != KindEffect && old.Column == column && old.Row == row) {
      old.Kind = 0;
      old.Behaviour = Behaviour::None;
    }
  }
  side.Grid[column][row] = kind;
  side.GridSprite[column][row] = slot;
  side.OccupiedArea.Add(x, y);
  return slot;
}

int16_t SpawnSprite(int16_t kind, int16_t x, int16_t y, int16_t behaviour, int16_t picture, int16_t fromTop) {
  const int16_t slot = FindSlot(fromTop);
  StartSprite(slot, kind, x, y, behaviour, picture);
  // PixelToCell converts in place. The cell is only noted in the sprite; unlike PlaceBubble,
  // nothing enters the grid or the occupied area.
  int16_t column = x, row = y;
  PixelToCell(column, row);
  SpriteTable[slot].Column = column;
  SpriteTable[slot].Row = row;
  return slot;
}

void ResetSpriteMotion(int16_t slot) {
  Sprite& s = SpriteTable[slot & (SpriteCount - 1)];
  s.AccelX = s.AccelY = s.VelX = s.VelY = 0;
}

// This undoes the Add in PlaceBubble only while the sprite still stands where it was placed and
// CurrentPlayer is the side that holds it.
void RemoveFromArea(int16_t slot) {
  const Sprite& s = SpriteTable[slot & (SpriteCount - 1)];
  PlayerState[CurrentPlayer & 1].OccupiedArea.Remove(s.X, s.Y);
}

void ResetPlayfield() {
  for (Sprite& s : SpriteTable) s.Kind = 0;
  for (PlayerStateRecord& side : PlayerState) {
    for (ForcedEntry& entry : side.ForcedKinds) entry.Kind = 0;
    side.CeilingDrop = 0;
  }
}

void ClearGrids() {
  for (PlayerStateRecord& side : PlayerState) {
    std::memset(side.Grid, 0, sizeof side.Grid);
    std::memset(side.GridSprite, 0, sizeof side.GridSprite);
    side.OccupiedArea.Clear();
    side.FieldState = FieldState::Normal;
    side.FieldStateTimer = 0;
  }
}

void SpawnText16Sprites(int16_t x, int16_t y, const char* text) {
  const int32_t length = static_cast<int32_t>(std::strlen(text));
  for (int32_t i = 0; i < length; ++i) {
    const int32_t c = static_cast<unsigned char>(text[i]);
    if (c < '0' || c > 'Z') continue;
    // The text is centred on x: three characters at x 160 stand at 144, 160 and 176. A skipped
    // character still takes up its 16 pixels.
    SpawnSprite(KindEffect, static_cast<int16_t>(x + 8 - 8 * length + 16 * i), y, Behaviour::Still,
                static_cast<int16_t>(c + 33), 1);
  }
}

void SpawnRisingText(int16_t x, int16_t y, const char* text) {
  const int32_t n = static_cast<int32_t>(std::strlen(text));
  for (int32_t i = 0; i < n; ++i) {
    const int32_t c = static_cast<unsigned char>(text[i]);
    if (c < '0' || c > 'Z') continue;
    const int16_t slot =
        SpawnSprite(KindEffect, static_cast<int16_t>(x - 4 * n + 4 + 8 * i), static_cast<int16_t>(y + 72 + 12 * i),
                    Behaviour::RisingLetter, static_cast<int16_t>(c + 76), 1);
    // Letter i starts 72 + 12 * i below y and makes i + 6 moves of 12, so each stops exactly at y,
    // one frame after its left neighbour. Both values must follow SpawnSprite, which zeroes them.
    SpriteTable[slot].VelY = -12;
    SpriteTable[slot].Timer = static_cast<int16_t>(i + 6);
  }
}
