// The fields of a side and of a sprite, listed once. The reset, the state
// hash and the state text walk these lists, so a field added to either record
// goes into its list (tests/rules/state_fields_test.cpp fails until it does).
//
// Each list calls visit(name, field of each record given, ...) in the order
// the state hash takes the fields; given two records, the reset copies one
// into the other field by field.
#pragma once
#include <cstdint>
#include <type_traits>

#include "state/player_state.h"

// A side's grid and grid sprites, hashed column by column: Grid[c], then
// GridSprite[c].
template <typename Cells>
struct GridCells {
  Cells& grid;
  Cells& gridSprite;
};

template <typename Side>
auto GridCellsOf(Side& side) {
  using Cells = std::remove_reference_t<decltype((side.Grid))>;
  return GridCells<Cells>{side.Grid, side.GridSprite};
}

template <typename Visit, typename... Sides>
void ForEachSideField(Visit&& visit, Sides&... sides) {
  visit("Score", sides.Score...);
  visit("FrameCount", sides.FrameCount...);
  visit("LastShotFrame", sides.LastShotFrame...);
  visit("StartTick", sides.StartTick...);
  visit("LauncherX", sides.LauncherX...);
  visit("LauncherY", sides.LauncherY...);
  visit("LoadedKind", sides.LoadedKind...);
  visit("NextKind", sides.NextKind...);
  visit("LastDrawnKind", sides.LastDrawnKind...);
  visit("Angle", sides.Angle...);
  visit("DrawCount", sides.DrawCount...);
  visit("Character", sides.Character...);
  visit("FieldState", sides.FieldState...);
  visit("FieldStateTimer", sides.FieldStateTimer...);
  visit("PoseFrame", sides.PoseFrame...);
  visit("InputOpen", sides.InputOpen...);
  visit("Active", sides.Active...);
  visit("GuideOn", sides.GuideOn...);
  visit("ShotX", sides.ShotX...);
  visit("ShotY", sides.ShotY...);
  visit("ShotVelX", sides.ShotVelX...);
  visit("ShotVelY", sides.ShotVelY...);
  visit("AttachColumn", sides.AttachColumn...);
  visit("AttachRow", sides.AttachRow...);
  visit("LastFreeX", sides.LastFreeX...);
  visit("LastFreeY", sides.LastFreeY...);
  visit("Command", sides.Command...);
  visit("LeftBound", sides.LeftBound...);
  visit("RightBound", sides.RightBound...);
  visit("CeilingDrop", sides.CeilingDrop...);
  visit("CeilingCountdown", sides.CeilingCountdown...);
  visit("ClearFrame", sides.ClearFrame...);
  visit("LoseFrame", sides.LoseFrame...);
  visit("ContinueEnd", sides.ContinueEnd...);
  visit("RoundEndFrame", sides.RoundEndFrame...);
  visit("TimeBonus", sides.TimeBonus...);
  visit("DelayedSoundFrame", sides.DelayedSoundFrame...);
  visit("DelayedSound", sides.DelayedSound...);
  visit("RoundsWon", sides.RoundsWon...);
  visit("MatchesWon", sides.MatchesWon...);
  visit("IncomingAttack", sides.IncomingAttack...);
  visit("OutgoingAttack", sides.OutgoingAttack...);
  visit("AttackHalf", sides.AttackHalf...);
  visit("TableCursorUp", sides.TableCursorUp...);
  visit("TableCursorDown", sides.TableCursorDown...);
  visit("FireCooldown", sides.FireCooldown...);
  visit("GuideBlink", sides.GuideBlink...);
  visit("ForcedKinds", sides.ForcedKinds...);
  visit("KindPresent", sides.KindPresent...);
  visit("AllowedColours", sides.AllowedColours...);
  visit("Grid, GridSprite", GridCellsOf(sides)...);
  visit("RisingGarbage", sides.RisingGarbage...);
  visit("OccupiedArea", sides.OccupiedArea...);
}

template <typename Visit, typename... Sprites>
void ForEachSpriteField(Visit&& visit, Sprites&... sprites) {
  visit("Owner", sprites.Owner...);
  visit("X", sprites.X...);
  visit("Y", sprites.Y...);
  visit("Column", sprites.Column...);
  visit("Row", sprites.Row...);
  visit("Kind", sprites.Kind...);
  visit("Picture", sprites.Picture...);
  visit("Behaviour", sprites.Behaviour...);
  visit("Timer", sprites.Timer...);
  visit("AccelX", sprites.AccelX...);
  visit("AccelY", sprites.AccelY...);
  visit("VelX", sprites.VelX...);
  visit("VelY", sprites.VelY...);
}

// The entries of the side's small tables, in hash order.
template <typename Visit, typename... Entries>
void ForEachForcedEntryField(Visit&& visit, Entries&... entries) {
  visit("Kind", entries.Kind...);
  visit("DrawNumber", entries.DrawNumber...);
}

template <typename Visit, typename... Entries>
void ForEachRisingEntryField(Visit&& visit, Entries&... entries) {
  visit("Row", entries.Row...);
  visit("Kind", entries.Kind...);
}
