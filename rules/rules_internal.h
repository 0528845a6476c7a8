// Helpers shared by the rule files; not part of the chief header.
//
// grid_geometry.cpp: the neighbour of a cell.
// matching.cpp: taking a bubble from the grid.
// shot_flight.cpp: the shot's sub-step and its reset to the launcher.
// side_drawing_guide.cpp: the aiming guide.
#pragma once
#include <cstdint>

#include "rules/rules.h"
#include "state/game_mode_codes.h"
#include "state/shell_state.h"

inline PlayerStateRecord& CurrentSide() { return PlayerState[CurrentPlayer & 1]; }
// The side an operation of a round works on, made the side in play: the steps
// inside it (the shot, the matching, the grid's cells) work on CurrentPlayer,
// which the state hash covers, so it stays set to the side as it always was.
inline PlayerStateRecord& SideInPlay(int16_t side) {
  CurrentPlayer = side;
  return PlayerState[side & 1];
}
inline PlayerStateRecord& OtherSide() { return PlayerState[(CurrentPlayer & 1) ^ 1]; }
inline bool IsColour(int32_t kind) { return kind >= 1 && kind <= 8; }
inline bool VersusPlay() { return ShellState.GameMode != GameMode::Puzzle; }
inline bool InsideBounds(int16_t column, int16_t row) {
  return column >= RulesScratch.ColMin && column <= RulesScratch.ColMax && row >= RulesScratch.RowMin &&
         row <= RulesScratch.RowMax;
}

// The cell in direction dir (0..5, right first, counter-clockwise) of a cell,
// found through its pixels as the rules do; it may lie outside the field.
void NeighbourOf(int16_t column, int16_t row, int dir, int16_t& outColumn, int16_t& outRow);

// The sprite of a grid cell; the cell must hold a kind.
inline Sprite& GridBubble(const PlayerStateRecord& side, int16_t column, int16_t row) {
  return SpriteTable[side.GridSprite[column][row] & (SpriteCount - 1)];
}

// Empties a grid cell and takes its bubble's square out of the area.
void TakeFromGrid(int16_t column, int16_t row);

// Draws a colour with draw() until accepted[k - 1] is set. A table draw can
// never produce a colour missing from the whole table, so after one full turn
// of it the lowest accepted colour is taken; with none accepted, colour 1.
template <typename Draw>
int16_t DrawAcceptedColour(const int32_t* accepted, Draw draw) {
  int16_t lowest = 0;
  for (int16_t k = 8; k >= 1; --k)
    if (accepted[k - 1] != 0) lowest = k;
  if (lowest == 0) return 1;
  for (int attempt = 0; attempt < RandomTableSize; ++attempt) {
    const int16_t k = draw();
    if (k >= 1 && k <= 8 && accepted[k - 1] != 0) return k;
  }
  return lowest;
}

void ResetShotToLauncher();
void MoveShotSubStep(int32_t& x, int32_t& y, int32_t& velX, int32_t velY, bool sound);
// At most this many round-win markers and match-point slots show per side.
constexpr int32_t MaxWinMarks = 8;

// Step 1 of the side drawing (side_drawing_guide.cpp).
void DrawAimingGuide(PlayerStateRecord& side);
