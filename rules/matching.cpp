// A shot that came to rest: it joins the grid, bursts its colour group, clears
// a colour (star) or burns its way (fire bubble); cut-off bubbles fall.
#include <cstdio>

#include "audio/effect_numbers.h"
#include "rules/rules_internal.h"
#include "state/behaviour_codes.h"
#include "state/field_state_codes.h"

namespace {
// A kind outside the table gets picture 0 instead of reading past its end.
int16_t PictureOf(const int16_t* set, int16_t kind) { return kind >= 0 && kind <= LastKind ? set[kind] : 0; }

void NoteDropCheer() {
  PlayerStateRecord& side = CurrentSide();
  side.FieldStateTimer = 24;
  side.FieldState = FieldState::Pleased;
}

// Plays the effect and voice now and notes the reward sound for 8 frames later. There is one slot
// for it, so a newer drop replaces a sound still waiting.
void QueueDropSounds(int16_t effect) {
  PlayerStateRecord& side = CurrentSide();
  RulesPlayEffect(effect);
  PlayCharacterVoice(CurrentPlayer, 0);
  side.DelayedSoundFrame = side.FrameCount + 8;
  side.DelayedSound = Effect::DropReward;
}

// Collects the sprite slots of the connected cells of MatchKind. The caller must first set the
// bounds and MatchKind and clear Visited and MatchCount; the starting cell is taken without a
// check of its kind.
void FloodSameColour(int16_t column, int16_t row) {
  const PlayerStateRecord& side = CurrentSide();
  // Marked before the recursion, or two neighbours would call each other without end.
  RulesScratch.Visited[column][row] = 1;
  if (RulesScratch.MatchCount < SpriteCount)
    RulesScratch.MatchList[RulesScratch.MatchCount++] = side.GridSprite[column][row];
  for (int dir = 0; dir < 6; ++dir) {
    int16_t c, r;
    NeighbourOf(column, row, dir, c, r);
    if (!InsideBounds(c, r)) continue;
    if (side.Grid[c][r] == RulesScratch.MatchKind && RulesScratch.Visited[c][r] == 0) FloodSameColour(c, r);
  }
}

// Marks what hangs together with the given cell. Unlike the colour flood, any kind other than 0
// passes the support on.
void MarkSupported(int16_t column, int16_t row) {
  const PlayerStateRecord& side = CurrentSide();
  if (side.Grid[column][row] == 0) return;
  RulesScratch.Visited[column][row] = 1;
  for (int dir = 0; dir < 6; ++dir) {
    int16_t c, r;
    NeighbourOf(column, row, dir, c, r);
    if (InsideBounds(c, r) && RulesScratch.Visited[c][r] == 0) MarkSupported(c, r);
  }
}

int16_t AttachStar(const ContactResult& contact, int16_t px, int16_t py) {
  PlayerStateRecord& side = CurrentSide();
  SnapCell(px, py);
  if (contact.touchedKind != 0) {
    // The star enters the grid under the touched bubble's kind, keeping its own picture, so that
    // the clearing below removes it with the others.
    PlaceBubble(contact.touchedKind, side.AttachColumn, side.AttachRow, Behaviour::AtRest, KindPicture1P[KindStar], 0);
    return ClearAllOfKind(contact.touchedKind);
  }
  int16_t x = side.AttachColumn, y = side.AttachRow;
  CellToPixel(x, y);
  // With no bubble touched there is no colour to clear: the star only shows its pop and never
  // enters the grid.
  SpawnSprite(KindEffect, x, y, Behaviour::Pop, KindPicture1P[KindStar], 0);
  RulesPlayEffect(Effect::Blast);
  return 0;
}

// Returns -1 while the fire bubble flies on.
int16_t AttachFire(ContactResult contact, int16_t px, int16_t py) {
  PlayerStateRecord& side = CurrentSide();
  // Burns one touched bubble per pass and tests the same point again. No contact left means the
  // flight goes on; a heavy bubble, or a contact without a slot, ends the loop and stops the shot.
  while (contact.touchedSlot >= 0 && SpriteTable[contact.touchedSlot].Kind != KindHeavy) {
    Sprite& burnt = SpriteTable[contact.touchedSlot];
    RemoveFromArea(contact.touchedSlot);
    if (burnt.Column >= 0 && burnt.Column < GridColumns && burnt.Row >= 0 && burnt.Row < GridRows)
      side.Grid[burnt.Column][burnt.Row] = 0;
    burnt.Kind = 0;
    contact = FindContact(px, py);
    if (!contact.contact) return -1;
  }
  SnapCell(px, py);
  // Placed as KindFire and cleared at once, together with other fire bubbles in the grid. What the
  // burning cut loose falls in that same call.
  PlaceBubble(KindFire, side.AttachColumn, side.AttachRow, Behaviour::AtRest, KindPicture1P[KindFire], 0);
  return ClearAllOfKind(KindFire);
}
}  // namespace

// Only the grid and the area let go of the bubble; its sprite lives on for the burst or fall the
// caller gives it.
void TakeFromGrid(int16_t column, int16_t row) {
  PlayerStateRecord& side = CurrentSide();
  const int16_t slot = side.GridSprite[column][row];
  side.Grid[column][row] = 0;
  side.GridSprite[column][row] = 0;
  RemoveFromArea(slot);
}

// The count for an ordinary match is burst plus dropped bubbles. The star and fire paths, and a
// shot that touched a star, return the dropped ones alone.
int16_t AttachShot(const ContactResult& contact, int16_t px, int16_t py, bool twoField) {
  PlayerStateRecord& side = CurrentSide();
  if (side.LoadedKind == KindStar) return AttachStar(contact, px, py);
  if (side.LoadedKind == KindFire) return AttachFire(contact, px, py);
  SnapCell(px, py);
  // The bubble must be in the grid before matching, which starts from its cell and reads its
  // sprite slot there.
  PlaceBubble(side.LoadedKind, side.AttachColumn, side.AttachRow, twoField ? Behaviour::AtRest : Behaviour::Landing,
              PictureOf(twoField ? KindPicture2P : KindPicture1P, side.LoadedKind), 0);
  if (contact.starSlot >= 0) {
    Sprite& star = SpriteTable[contact.starSlot];
    // The touched star takes the shot's colour in sprite and grid, so ClearAllOfKind finds it too.
    star.Kind = side.LoadedKind;
    if (star.Column >= 0 && star.Column < GridColumns && star.Row >= 0 && star.Row < GridRows)
      side.Grid[star.Column][star.Row] = side.LoadedKind;
    return ClearAllOfKind(side.LoadedKind);
  }
  return ResolveMatch();
}

// Works from LoadedKind and the attach cell. Example: 4 burst and 2 dropped add 4 + DropScore[2] =
// 8 to Score and return 6.
int16_t ResolveMatch() {
  PlayerStateRecord& side = CurrentSide();
  RulesScratch.MatchCount = 0;
  SetFieldBounds();
  ClearVisited();
  RulesScratch.MatchKind = side.LoadedKind;
  FloodSameColour(side.AttachColumn, side.AttachRow);
  if (RulesScratch.MatchCount < 3) return 0;
  for (int i = 0; i < RulesScratch.MatchCount; ++i) {
    const int16_t slot = RulesScratch.MatchList[i];
    Sprite& s = SpriteTable[slot];
    s.Behaviour = Behaviour::Burst;
    s.Timer = 0;
    s.Kind = KindEffect;
    TakeFromGrid(s.Column, s.Row);
    ++side.Score;
  }
  // Runs after the whole group has left the grid, as its bubbles would otherwise still hold up
  // others.
  const int16_t dropped = DropUnsupported();
  if (dropped == 0) {
    RulesPlayEffect(Effect::Burst);
  } else {
    NoteDropCheer();
    QueueDropSounds(Effect::BurstAndDrop);
  }
  return static_cast<int16_t>(RulesScratch.MatchCount + dropped);
}

int16_t ClearAllOfKind(int16_t kind) {
  PlayerStateRecord& side = CurrentSide();
  SetFieldBounds();
  for (int16_t r = 0; r <= 10; ++r) {
    for (int16_t c = RulesScratch.ColMin; c <= RulesScratch.ColMax; ++c) {
      if (side.Grid[c][r] != kind) continue;
      Sprite& s = GridBubble(side, c, r);
      s.Behaviour = Behaviour::Pop;
      s.Timer = 0;
      s.Kind = KindEffect;
      TakeFromGrid(c, r);
    }
  }
  // No colour group was burst, so DropUnsupported must not see the count of an earlier match when
  // it picks its cap.
  RulesScratch.MatchCount = 0;
  const int16_t dropped = DropUnsupported();
  if (dropped != 0) {
    NoteDropCheer();
    QueueDropSounds(Effect::Blast);
  } else {
    RulesPlayEffect(Effect::Blast);
  }
  return dropped;
}

// Needs the column bounds from SetFieldBounds. Support starts from row 0 only; a bubble not linked
// to it falls.
int16_t DropUnsupported() {
  PlayerStateRecord& side = CurrentSide();
  int16_t dropped = 0;
  ClearVisited();
  for (int16_t c = RulesScratch.ColMin; c <= RulesScratch.ColMax; ++c) MarkSupported(c, 0);
  for (int16_t r = 0; r <= 10; ++r) {
    for (int16_t c = RulesScratch.ColMin; c <= RulesScratch.ColMax; ++c) {
      const int16_t kind = side.Grid[c][r];
      if (RulesScratch.Visited[c][r] != 0 || kind == 0 || kind == KindEffect) continue;
      Sprite& s = GridBubble(side, c, r);
      s.Behaviour = Behaviour::Falling;
      // Spreads the starting speeds over -3..4, so the bubbles do not fall as one block; the ninth
      // starts like the first.
      s.VelY = static_cast<int16_t>(dropped % 8 - 3);
      s.AccelY = 2;
      TakeFromGrid(c, r);
      ++dropped;
    }
  }
  if (dropped > 0) {
    // Also keeps the index inside DropScore. 25 dropped bubbles give DropScore[20] = 1048576 after
    // a group of exactly 3, otherwise DropScore[17] = 131072.
    const int16_t cap = RulesScratch.MatchCount == 3 ? 20 : 17;
    const int32_t points = DropScore[dropped < cap ? dropped : cap];
    char text[16];
    // Score counts in tens, so the shown text gets a 0 appended: 4 points appear as 40.
    std::snprintf(text, sizeof text, "%d0", static_cast<int>(points));
    SpawnRisingText(side.LauncherX, static_cast<int16_t>(side.LauncherY - 30), text);
    side.Score += points;
  }
  return dropped;
}
