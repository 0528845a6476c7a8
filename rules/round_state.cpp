// The lose and clear checks, the field states, and the field moves: the
// one-player ceiling, the VS push-down, and the round-end effects.
#include "audio/effect_numbers.h"
#include "picture_names.h"
#include "rules/rules_internal.h"
#include "state/behaviour_codes.h"
#include "state/field_state_codes.h"

namespace {
// The grid test must come first, because GridBubble may only be asked about a cell that holds a
// kind.
bool OwnedBubble(const PlayerStateRecord& side, int16_t column, int16_t row) {
  return side.Grid[column][row] != 0 && GridBubble(side, column, row).Owner == CurrentPlayer;
}
}  // namespace

// Scans from the bottom row up, so the first hit is the highest row index in use. Kinds above 11,
// such as KindHeavy, don't count, and a field without counted kinds gives -1.
int16_t LowestOccupiedRow() {
  const PlayerStateRecord& side = CurrentSide();
  SetFieldBounds();
  for (int16_t r = static_cast<int16_t>(RulesScratch.RowMax + 2); r >= 0; --r) {
    for (int16_t c = RulesScratch.ColMin; c <= RulesScratch.ColMax; ++c) {
      const int16_t kind = side.Grid[c][r];
      if (kind >= 1 && kind <= 11) return r;
    }
  }
  return -1;
}

// Lost and Won are final here: once either is set, later calls change nothing. The loss test runs
// before the timer test, so a running FieldStateTimer can hold a mood but can't delay a loss.
void UpdateRoundState() {
  PlayerStateRecord& side = CurrentSide();
  PlayerStateRecord& other = OtherSide();
  if (side.FieldState == FieldState::Lost || side.FieldState == FieldState::Won) return;
  int16_t lowest = LowestOccupiedRow();
  // The one-player ceiling lowers the sprites but leaves grid rows alone, so the drop is added:
  // row 8 under a drop of 3 counts as 11 and loses. PushDown2P moves the grid rows themselves.
  if (!VersusPlay()) lowest = static_cast<int16_t>(lowest + side.CeilingDrop);
  if (lowest >= 11) {
    side.FieldState = FieldState::Lost;
    side.CeilingCountdown = 100;
    other.FieldState = FieldState::Won;
    other.CeilingCountdown = 100;
    side.Active = 0;
    other.Active = 0;
    return;
  }
  if (side.FieldStateTimer != 0) return;
  side.FieldState = FieldState::Normal;
  if (lowest >= 8) {
    side.FieldState = FieldState::Danger;
    return;
  }
  if (other.FieldState == FieldState::Danger) side.FieldState = FieldState::Cheerful;
  const int16_t kinds = CountColours(11);
  if (kinds <= 1) side.FieldState = FieldState::Cheerful;
  if (kinds == 0 && !VersusPlay() && lowest < 0) side.FieldState = FieldState::Won;
}

void LowerCeiling1P() {
  PlayerStateRecord& side = CurrentSide();
  SetFieldBounds();
  for (int16_t r = 0; r <= 11; ++r) {
    for (int16_t c = RulesScratch.ColMin; c <= RulesScratch.ColMax; ++c) {
      if (!OwnedBubble(side, c, r)) continue;
      Sprite& s = GridBubble(side, c, r);
      // Uses the drop before this call raises it: with a drop of 3, a heavy bubble in row 7 falls,
      // while one in row 6 moves down with the rest.
      if (r + side.CeilingDrop >= 10 && side.Grid[c][r] == KindHeavy) {
        s.Behaviour = Behaviour::Falling;
        s.VelY = static_cast<int16_t>(-(r % 3));
        s.AccelY = 3;
        TakeFromGrid(c, r);
      } else {
        s.Y = static_cast<int16_t>(s.Y + 14);
      }
    }
  }
  ++side.CeilingDrop;
  // With a count of 4 at Level 3 this gives 6, or 10 on a slow-ceiling map.
  side.CeilingCountdown = static_cast<int16_t>(CountColours(8) + 5 - Level + (SlowCeilingMap != 0 ? 4 : 0));
  side.OccupiedArea.ShiftDown(28);
  RulesPlayEffect(Effect::CeilingDrops);
  UpdateRoundState();
}

void PushDown2P() {
  PlayerStateRecord& side = CurrentSide();
  SetFieldBounds();
  // Runs bottom up so that each row is copied before the one above overwrites it; top down would
  // carry one bubble through several rows.
  for (int16_t r = 11; r >= 0; --r) {
    for (int16_t c = RulesScratch.ColMin; c <= RulesScratch.ColMax; ++c) {
      if (!OwnedBubble(side, c, r)) continue;
      Sprite& s = GridBubble(side, c, r);
      s.Y = static_cast<int16_t>(s.Y + 14);
      ++s.Row;
      side.Grid[c][r + 1] = side.Grid[c][r];
      side.GridSprite[c][r + 1] = side.GridSprite[c][r];
      side.Grid[c][r] = 0;
      side.GridSprite[c][r] = 0;
    }
  }
  // Flips between 0 and 1 before the new top row is filled, since that row is one bubble shorter
  // when the value is 1.
  side.CeilingDrop = static_cast<int16_t>(1 - side.CeilingDrop);
  const int16_t countdown = static_cast<int16_t>(CountColours(8) * 2 - Level + 5);
  side.CeilingCountdown = countdown < 3 ? 3 : countdown;
  side.OccupiedArea.ShiftDown(28);
  for (int16_t c = RulesScratch.ColMin; c <= RulesScratch.ColMax - side.CeilingDrop; ++c) {
    // Draws from the shared RandomTable, so networked copies get the same new row.
    const int16_t k = RandomAllowedColour();
    PlaceBubble(k, c, 0, Behaviour::AtRest, KindPicture2P[k], 0);
  }
  RulesPlayEffect(Effect::CeilingDrops);
  UpdateRoundState();
}

// The greyed bubbles keep their squares: nothing tests the area after a loss.
void GreyNextRow() {
  PlayerStateRecord& side = CurrentSide();
  SetFieldBounds();
  // Greys one row per call, the lowest with an owned bubble. Emptying its cells lets the next call
  // go on to the row above.
  for (int16_t r = 12; r >= 0; --r) {
    bool found = false;
    for (int16_t c = RulesScratch.ColMax; c >= RulesScratch.ColMin; --c) {
      if (!OwnedBubble(side, c, r)) continue;
      Sprite& s = GridBubble(side, c, r);
      side.Grid[c][r] = 0;
      side.GridSprite[c][r] = 0;
      s.Behaviour = Behaviour::Still;
      s.Picture = Pictures::GreyBubble;
      found = true;
    }
    if (found) return;
  }
}

// The cells are emptied but the sprites stay in the table, carrying on under their new behaviour
// with their column as timer.
void ReleaseFieldBubbles() {
  PlayerStateRecord& side = CurrentSide();
  SetFieldBounds();
  for (int16_t r = 0; r <= 10; ++r) {
    for (int16_t c = RulesScratch.ColMin; c <= RulesScratch.ColMax; ++c) {
      if (side.Grid[c][r] == 0) continue;
      Sprite& s = GridBubble(side, c, r);
      side.Grid[c][r] = 0;
      side.GridSprite[c][r] = 0;
      s.Behaviour = Behaviour::ReleasedAtRoundEnd;
      s.Timer = c;
    }
  }
}
