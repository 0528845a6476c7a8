// The fields of a side and of a sprite, listed once. The reset, the state
// hash and the state text walk these lists, so a field added to either record
// goes into its list (tests/rules/state_fields_test.cpp fails until it does).
//
// Each list calls visit(name, field of each record given, ...) in the order
// the state hash takes the fields; given two records, the reset copies one
// into the other field by field. A side's fields come with their mirror view
// (SideField), so that a field added to a side is hashed between the network
// copies or left out by decision.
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

// How the two copies of a network game hold a side's field, for the mirror
// check (network/mirror_check.cpp), decided field by field:
enum class MirrorView : uint8_t {
  Shared,   // alike on both copies: the game both play; the mirror hash takes it
  OwnCopy,  // each copy's own: its player's input and fire filter, its clock, the
            // figure and guide it draws for a side; left out
  BySide,   // where on the screen the side lies: differs by side by nature; left out
};

// A field's name in the side's list, with its mirror view (known when the
// walk is compiled); it reads as the name where only the name is wanted.
template <MirrorView View>
struct SideField {
  static constexpr MirrorView mirror = View;
  const char* name;
  operator const char*() const { return name; }
};
using SharedField = SideField<MirrorView::Shared>;
using OwnField = SideField<MirrorView::OwnCopy>;
using PlaceField = SideField<MirrorView::BySide>;

template <typename Visit, typename... Sides>
void ForEachSideField(Visit&& visit, Sides&... sides) {
  visit(SharedField{"Score"}, sides.Score...);
  visit(SharedField{"FrameCount"}, sides.FrameCount...);
  visit(SharedField{"LastShotFrame"}, sides.LastShotFrame...);
  visit(OwnField{"StartTick"}, sides.StartTick...);
  visit(PlaceField{"LauncherX"}, sides.LauncherX...);
  visit(PlaceField{"LauncherY"}, sides.LauncherY...);
  visit(SharedField{"LoadedKind"}, sides.LoadedKind...);
  visit(SharedField{"NextKind"}, sides.NextKind...);
  visit(SharedField{"LastDrawnKind"}, sides.LastDrawnKind...);
  visit(SharedField{"Angle"}, sides.Angle...);
  visit(SharedField{"DrawCount"}, sides.DrawCount...);
  visit(OwnField{"Character"}, sides.Character...);
  visit(SharedField{"FieldState"}, sides.FieldState...);
  visit(OwnField{"FieldStateTimer"}, sides.FieldStateTimer...);
  visit(OwnField{"PoseFrame"}, sides.PoseFrame...);
  visit(OwnField{"InputOpen"}, sides.InputOpen...);
  visit(SharedField{"Active"}, sides.Active...);
  visit(OwnField{"GuideOn"}, sides.GuideOn...);
  visit(PlaceField{"ShotX"}, sides.ShotX...);
  visit(PlaceField{"ShotY"}, sides.ShotY...);
  visit(SharedField{"ShotVelX"}, sides.ShotVelX...);
  visit(SharedField{"ShotVelY"}, sides.ShotVelY...);
  visit(SharedField{"AttachColumn"}, sides.AttachColumn...);
  visit(SharedField{"AttachRow"}, sides.AttachRow...);
  visit(PlaceField{"LastFreeX"}, sides.LastFreeX...);
  visit(PlaceField{"LastFreeY"}, sides.LastFreeY...);
  visit(OwnField{"Command"}, sides.Command...);
  visit(PlaceField{"LeftBound"}, sides.LeftBound...);
  visit(PlaceField{"RightBound"}, sides.RightBound...);
  visit(SharedField{"CeilingDrop"}, sides.CeilingDrop...);
  visit(SharedField{"CeilingCountdown"}, sides.CeilingCountdown...);
  visit(SharedField{"ClearFrame"}, sides.ClearFrame...);
  // After the loss, the clock of the loser's texts, which each copy's overlay
  // runs in its own order of the sides; the loss itself shows in Active,
  // FieldState and the winner's ClearFrame.
  visit(OwnField{"LoseFrame"}, sides.LoseFrame...);
  visit(SharedField{"ContinueEnd"}, sides.ContinueEnd...);
  visit(SharedField{"RoundEndFrame"}, sides.RoundEndFrame...);
  visit(OwnField{"TimeBonus"}, sides.TimeBonus...);
  visit(SharedField{"DelayedSoundFrame"}, sides.DelayedSoundFrame...);
  visit(SharedField{"DelayedSound"}, sides.DelayedSound...);
  visit(SharedField{"RoundsWon"}, sides.RoundsWon...);
  visit(SharedField{"MatchesWon"}, sides.MatchesWon...);
  visit(SharedField{"IncomingAttack"}, sides.IncomingAttack...);
  visit(SharedField{"OutgoingAttack"}, sides.OutgoingAttack...);
  visit(SharedField{"AttackHalf"}, sides.AttackHalf...);
  visit(SharedField{"TableCursorUp"}, sides.TableCursorUp...);
  visit(SharedField{"TableCursorDown"}, sides.TableCursorDown...);
  visit(OwnField{"FireCooldown"}, sides.FireCooldown...);
  visit(OwnField{"GuideBlink"}, sides.GuideBlink...);
  visit(SharedField{"ForcedKinds"}, sides.ForcedKinds...);
  visit(SharedField{"KindPresent"}, sides.KindPresent...);
  visit(SharedField{"AllowedColours"}, sides.AllowedColours...);
  visit(SharedField{"Grid, GridSprite"}, GridCellsOf(sides)...);
  visit(SharedField{"RisingGarbage"}, sides.RisingGarbage...);
  visit(PlaceField{"OccupiedArea"}, sides.OccupiedArea...);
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
