// The lose and clear checks, the field states, and the field moves: the
// one-player ceiling, the VS push-down, and the round-end effects.
#include "audio/effect_numbers.h"
#include "picture_names.h"
#include "rules/rules_internal.h"
#include "state/behaviour_codes.h"
#include "state/field_state_codes.h"

namespace {
// The emptiness test comes first because GridBubble needs a filled cell. Ownership is checked
// against CurrentPlayer, so SideInPlay must already have run for this side.
bool OwnedBubble(const PlayerStateRecord& side, int16_t column, int16_t row) {
  return side.Grid[column][row] != 0 && GridBubble(side, column, row).Owner == CurrentPlayer;
}
}  // namespace

int16_t LowestOccupiedRow(int16_t side) {
  const PlayerStateRecord& p = SideInPlay(side);
  SetFieldBounds();
  // Scans upwards from two rows below RowMax, so the first hit is the lowest row. Kinds above 11
  // do not count: a field holding just KindHeavy (12) gives -1.
  for (int16_t r = static_cast<int16_t>(RulesScratch.RowMax + 2); r >= 0; --r) {
    for (int16_t c = RulesScratch.ColMin; c <= RulesScratch.ColMax; ++c) {
      const int16_t kind = p.Grid[c][r];
      if (kind >= 1 && kind <= 11) return r;
    }
  }
  return -1;
}

void UpdateRoundState(int16_t side) {
  PlayerStateRecord& p = SideInPlay(side);
  PlayerStateRecord& other = PlayerState[(side & 1) ^ 1];
  // Lost and Won are final here; later calls leave them alone.
  if (p.FieldState == FieldState::Lost || p.FieldState == FieldState::Won) return;
  int16_t lowest = LowestOccupiedRow(side);
  // LowerCeiling1P moves the sprites but not their grid rows, so the drops are added back: row 9
  // after two drops counts as 11 and loses. In versus play CeilingDrop is just a 0/1 row shift and
  // must not be added.
  if (!VersusPlay()) lowest = static_cast<int16_t>(lowest + p.CeilingDrop);
  if (lowest >= 11) {
    p.FieldState = FieldState::Lost;
    p.CeilingCountdown = 100;
    other.FieldState = FieldState::Won;
    other.CeilingCountdown = 100;
    p.Active = 0;
    other.Active = 0;
    return;
  }
  // A running timer holds the present state, though the loss test above still applies.
  // DrawPlayerSide counts it down and calls here again at zero.
  if (p.FieldStateTimer != 0) return;
  p.FieldState = FieldState::Normal;
  if (lowest >= 8) {
    p.FieldState = FieldState::Danger;
    return;
  }
  if (other.FieldState == FieldState::Danger) p.FieldState = FieldState::Cheerful;
  const int16_t kinds = CountColours(11);
  if (kinds <= 1) p.FieldState = FieldState::Cheerful;
  if (kinds == 0 && !VersusPlay() && lowest < 0) p.FieldState = FieldState::Won;
}

void LowerCeiling1P(int16_t side) {
  PlayerStateRecord& p = SideInPlay(side);
  SetFieldBounds();
  for (int16_t r = 0; r <= 11; ++r) {
    for (int16_t c = RulesScratch.ColMin; c <= RulesScratch.ColMax; ++c) {
      if (!OwnedBubble(p, c, r)) continue;
      Sprite& s = GridBubble(p, c, r);
      // CeilingDrop still has its old value here, so this picks heavy bubbles about to reach row
      // 11: after three drops, one in grid row 7 falls while one in row 6 moves down.
      if (r + p.CeilingDrop >= 10 && p.Grid[c][r] == KindHeavy) {
        s.Behaviour = Behaviour::Falling;
        s.VelY = static_cast<int16_t>(-(r % 3));
        s.AccelY = 3;
        TakeFromGrid(c, r);
      } else {
        s.Y = static_cast<int16_t>(s.Y + 14);
      }
    }
  }
  ++p.CeilingDrop;
  // With CountColours(8) giving 5, Level 2 and a slow map, this is 5 + 5 - 2 + 4 = 12.
  p.CeilingCountdown = static_cast<int16_t>(CountColours(8) + 5 - Level + (SlowCeilingMap != 0 ? 4 : 0));
  p.OccupiedArea.ShiftDown(28);
  RulesPlayEffect(Effect::CeilingDrops);
  UpdateRoundState(side);
}

void PushDown2P(int16_t side) {
  PlayerStateRecord& p = SideInPlay(side);
  SetFieldBounds();
  // Goes bottom up so that each row is copied into r + 1 before the row above it overwrites it.
  for (int16_t r = 11; r >= 0; --r) {
    for (int16_t c = RulesScratch.ColMin; c <= RulesScratch.ColMax; ++c) {
      if (!OwnedBubble(p, c, r)) continue;
      Sprite& s = GridBubble(p, c, r);
      s.Y = static_cast<int16_t>(s.Y + 14);
      ++s.Row;
      p.Grid[c][r + 1] = p.Grid[c][r];
      p.GridSprite[c][r + 1] = p.GridSprite[c][r];
      p.Grid[c][r] = 0;
      p.GridSprite[c][r] = 0;
    }
  }
  // Flips the row shift between 0 and 1. The refill below relies on the new value, as a shifted
  // top row has one column fewer.
  p.CeilingDrop = static_cast<int16_t>(1 - p.CeilingDrop);
  const int16_t countdown = static_cast<int16_t>(CountColours(8) * 2 - Level + 5);
  p.CeilingCountdown = countdown < 3 ? 3 : countdown;
  p.OccupiedArea.ShiftDown(28);
  for (int16_t c = RulesScratch.ColMin; c <= RulesScratch.ColMax - p.CeilingDrop; ++c) {
    // Each draw advances this side's table cursor, so the number and order of draws must match on
    // both networked copies. The result is 1..8, which keeps the picture index in range.
    const int16_t k = RandomAllowedColour();
    PlaceBubble(k, c, 0, Behaviour::AtRest, KindPicture2P[k], 0);
  }
  RulesPlayEffect(Effect::CeilingDrops);
  UpdateRoundState(side);
}

// The greyed bubbles keep their squares: nothing tests the area after a loss.
void GreyNextRow(int16_t side) {
  // Greyed cells are emptied in the grid, so the next call finds the next occupied row up.
  PlayerStateRecord& p = SideInPlay(side);
  SetFieldBounds();
  for (int16_t r = 12; r >= 0; --r) {
    bool found = false;
    for (int16_t c = RulesScratch.ColMax; c >= RulesScratch.ColMin; --c) {
      if (!OwnedBubble(p, c, r)) continue;
      Sprite& s = GridBubble(p, c, r);
      p.Grid[c][r] = 0;
      p.GridSprite[c][r] = 0;
      s.Behaviour = Behaviour::Still;
      s.Picture = Pictures::GreyBubble;
      found = true;
    }
    if (found) return;
  }
}

void ReleaseFieldBubbles(int16_t side) {
  PlayerStateRecord& p = SideInPlay(side);
  SetFieldBounds();
  for (int16_t r = 0; r <= 10; ++r) {
    for (int16_t c = RulesScratch.ColMin; c <= RulesScratch.ColMax; ++c) {
      if (p.Grid[c][r] == 0) continue;
      // Take the sprite before clearing GridSprite; afterwards the lookup would give slot 0.
      Sprite& s = GridBubble(p, c, r);
      p.Grid[c][r] = 0;
      p.GridSprite[c][r] = 0;
      s.Behaviour = Behaviour::ReleasedAtRoundEnd;
      s.Timer = c;
    }
  }
}
