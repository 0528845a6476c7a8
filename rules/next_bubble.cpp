// The colour census of a field and the choice of the next bubble.
#include "rules/rules_internal.h"

namespace {
void ClearKindPresent(PlayerStateRecord& side) {
  for (int k = 1; k <= 11; ++k) side.KindPresent[k] = 0;
}

// Counts kinds 1..n. With n = 8, kinds 9 to 11 may be marked present but are not counted.
int16_t CountPresent(const PlayerStateRecord& side, int16_t n) {
  int16_t count = 0;
  for (int k = 1; k <= n && k <= 11; ++k) count = static_cast<int16_t>(count + (side.KindPresent[k] != 0));
  return count;
}

// Flood fill through empty cells: an occupied cell is noted and ends the path. The caller must set
// the bounds and clear Visited first; marking a cell before going on is what ends the recursion.
void ExploreOpen(int16_t column, int16_t row) {
  PlayerStateRecord& side = CurrentSide();
  if (RulesScratch.Visited[column][row] != 0) return;
  RulesScratch.Visited[column][row] = 1;
  const int16_t kind = side.Grid[column][row];
  if (kind != 0) {
    if (kind >= 1 && kind <= 11) side.KindPresent[kind] = 1;
    return;
  }
  for (int dir = 0; dir < 6; ++dir) {
    int16_t c, r;
    NeighbourOf(column, row, dir, c, r);
    if (r < RulesScratch.RowMin || r > RulesScratch.RowMax) continue;
    // Odd rows hold one bubble fewer: with ColMax 7 they end at column 6. The row is checked
    // first, so r is not negative here.
    if (c < RulesScratch.ColMin || c > RulesScratch.ColMax - (r % 2)) continue;
    if (RulesScratch.Visited[c][r] == 0) ExploreOpen(c, r);
  }
}
}  // namespace

// Counts buried bubbles too. It also leaves KindPresent filled in, which NextBubbleKind uses as
// its list of accepted colours.
int16_t CountColours(int16_t n) {
  PlayerStateRecord& side = CurrentSide();
  SetFieldBounds();
  ClearKindPresent(side);
  for (int16_t r = RulesScratch.RowMin; r <= RulesScratch.RowMax; ++r) {
    for (int16_t c = RulesScratch.ColMin; c <= RulesScratch.ColMax; ++c) {
      const int16_t kind = side.Grid[c][r];
      if (kind >= 1 && kind <= 11) side.KindPresent[kind] = 1;
    }
  }
  return CountPresent(side, n);
}

// Starts from every cell of the bottom row, so colours fully enclosed by other bubbles are left
// out.
int16_t ReachableColours() {
  PlayerStateRecord& side = CurrentSide();
  SetFieldBounds();
  ClearVisited();
  ClearKindPresent(side);
  for (int16_t c = RulesScratch.ColMin; c <= RulesScratch.ColMax; ++c) ExploreOpen(c, RulesScratch.RowMax);
  return CountPresent(side, 8);
}

// Forced entries come first, then a draw among the colours the census found. A forced kind does
// not change LastDrawnKind.
int16_t NextBubbleKind() {
  PlayerStateRecord& side = CurrentSide();
  ++side.DrawCount;
  for (const ForcedEntry& entry : side.ForcedKinds) {
    if (entry.Kind == 0) break;
    // Draw number -1 matches every draw, so entries behind such an entry are never reached.
    if (entry.DrawNumber != side.DrawCount && entry.DrawNumber != -1) continue;
    if (entry.Kind != KindRandom) return entry.Kind;
    return DrawAcceptedColour(side.AllowedColours, [] { return RandomRange(1, 8); });
  }
  if (VersusPlay()) {
    // An empty census leaves no colour to accept, so the previous drawn kind is repeated.
    if (CountColours(8) == 0) return side.LastDrawnKind;
    side.LastDrawnKind = DrawAcceptedColour(&side.KindPresent[1], [] { return TableRandomUp(1, 8); });
  } else {
    // Here a colour must be reachable from below to be drawn, while versus play accepts any colour
    // on the field. Passing KindPresent from index 1 makes the first flag stand for kind 1.
    if (ReachableColours() == 0) return side.LastDrawnKind;
    side.LastDrawnKind = DrawAcceptedColour(&side.KindPresent[1], [] { return RandomRange(1, 8); });
  }
  return side.LastDrawnKind;
}
