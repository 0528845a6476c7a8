// Building each side's field from MapImage and setting the side up for play.
#include <cstddef>  // before the display headers, which use size_t

#include "audio/effect_numbers.h"
#include "graphics/pictures.h"
#include "picture_names.h"
#include "rules/rules_internal.h"
#include "state/behaviour_codes.h"

namespace {
bool ValidMapKind(int16_t kind) { return kind >= 1 && kind <= LastKind && kind != KindEffect; }

// A map record the field cannot hold is skipped: its cell must lie inside
// the layout (rows 0..12, a shifted row one column shorter).
bool ValidMapCell(int16_t column, int16_t row) {
  if (row < 0 || row > 12 || column < 0) return false;
  // With ColMax 7 an unshifted row takes columns 0..7 and a shifted one 0..6.
  return column <= RulesScratch.ColMax - RowParity(row);
}

// The first entry of Kind 0 ends the list. Valid entries close up over skipped ones, and the rest
// is blanked so that no entry of an earlier map survives.
void CopyMapRules(PlayerStateRecord& side) {
  int n = 0;
  for (const ForcedEntry& entry : MapImage.ForcedKinds) {
    if (entry.Kind == 0) break;
    if (!ValidMapKind(entry.Kind)) continue;  // a kind the field cannot draw is left out
    side.ForcedKinds[n++] = entry;
  }
  for (; n < ForcedEntryCount; ++n) side.ForcedKinds[n] = ForcedEntry{};
  for (int k = 0; k < 8; ++k) side.AllowedColours[k] = MapImage.AllowedColours[k];
}

template <typename Place>
void PlaceMapBubbles(Place place) {
  // The bounds come before the loop because ValidMapCell checks columns against
  // RulesScratch.ColMax.
  SetFieldBounds();
  for (const MapBubble& bubble : MapImage.Bubbles) {
    if (bubble.Kind == 0) break;
    if (!ValidMapKind(bubble.Kind) || !ValidMapCell(bubble.Column, bubble.Row)) continue;
    place(bubble);
  }
}

// More colours lengthen the countdown and a higher Level shortens it: 4 colours at Level 2 give 7,
// or 11 in versus play. The versus minimum of 3 keeps a field from starting with the shake, which
// ShakeOf shows at 2 and 1.
int16_t StartCountdown() {
  const int16_t colours = CountColours(8);
  if (!VersusPlay()) return static_cast<int16_t>(colours + 5 - Level);
  const int16_t countdown = static_cast<int16_t>(colours * 2 + 5 - Level);
  return countdown < 3 ? 3 : countdown;
}

// The round-win markers of the two-field loaders for CurrentPlayer.
void SpawnWinMarkers() {
  const int32_t wins = CurrentSide().RoundsWon < MaxWinMarks ? CurrentSide().RoundsWon : MaxWinMarks;
  for (int32_t j = 1; j <= wins; ++j) SpawnRoundWinMark(CurrentPlayer, static_cast<int16_t>(j));
}
}  // namespace

// Sized by the marker picture when it is loaded.
void SpawnRoundWinMark(int16_t side, int16_t wins) {
  const PictureEntry* marker = Picture(Pictures::WinMarker);
  const int16_t w = marker != nullptr && marker->loaded ? static_cast<int16_t>(marker->rect.Width()) : 16;
  const int16_t h = marker != nullptr && marker->loaded ? static_cast<int16_t>(marker->rect.Height()) : 16;
  // The marks grow outwards from the middle: the first has its left edge at 136 or 168, the second
  // at 120 or 184. Half the picture size is added below because sprites are drawn centred.
  const int32_t left = side == 0 ? 144 - 16 * wins + 8 : 16 * wins + 152;
  SpawnSprite(KindEffect, static_cast<int16_t>(left + w / 2), static_cast<int16_t>(4 + h / 2),
              Behaviour::BlinkingMarker, Pictures::WinMarker, 0);
}

// Blocks stand still; everything else idles.
void PlaceStageBubble1P(int16_t kind, int16_t column, int16_t row) {
  // The kind indexes the picture table unchecked, so callers must pass a valid one.
  const int16_t behaviour = kind == KindBlock || kind == KindHeavy ? Behaviour::Still : Behaviour::AtRest;
  PlaceBubble(kind, column, row, behaviour, KindPicture1P[kind], 0);
}

// Outside the attract cycle the field appears column by column.
void PlaceStageBubble2P(int16_t kind, int16_t column, int16_t row) {
  const bool attract = ShellState.AttractActive != 0;
  const int16_t slot =
      PlaceBubble(kind, column, row, attract ? Behaviour::AtRest : Behaviour::WaitingToAppear, KindPicture2P[kind], 0);
  // WaitingToAppear counts this down, so column 0 waits 3 frames and each further column one more.
  // In the attract cycle the random start keeps the idle loops out of step.
  if (slot >= 0) SpriteTable[slot].Timer = attract ? RandomRange(0, 7) : static_cast<int16_t>(column + 3);
}

// Sets up the side of CurrentPlayer from pixel positions; bounds and shot position are stored in
// 1/256 pixel. Both builders call it once the bubbles are placed.
void InitSide(int16_t launcherX, int16_t launcherY, int16_t leftWall, int16_t rightWall) {
  PlayerStateRecord& side = CurrentSide();
  side.LauncherX = launcherX;
  side.LauncherY = launcherY;
  side.DrawCount = 0;
  side.Angle = 31;
  // The bounds lie 8 pixels inside the walls: walls 24 and 152 give 32 * 256 = 8192 and 144 * 256
  // = 36864.
  side.LeftBound = (leftWall + 8) * 256;
  side.RightBound = (rightWall - 8) * 256;
  side.CeilingDrop = 0;
  side.FrameCount = 0;
  side.LastDrawnKind = 5;
  // The first draw is the bubble to shoot now and the second the one after it, so these two calls
  // must keep their order.
  side.LoadedKind = NextBubbleKind();
  side.NextKind = NextBubbleKind();
  side.CeilingCountdown = StartCountdown();
  side.ClearFrame = side.LoseFrame = side.ContinueEnd = side.RoundEndFrame = 0;
  side.TimeBonus = 0;
  side.FrameCount = 0;
  side.LastShotFrame = 0;
  side.DelayedSoundFrame = 0;
  side.DelayedSound = Effect::None;
  side.PoseFrame = 0;
  side.ShotVelX = side.ShotVelY = 0;
  side.Active = 0;
  side.GuideOn = 0;
  side.IncomingAttack = side.OutgoingAttack = side.AttackHalf = 0;
  side.FireCooldown = 0;
  side.GuideBlink = 0;
  for (RisingEntry& entry : side.RisingGarbage) entry.Kind = 0;
  // The added 128 is half a pixel, which starts the shot in the middle of the launcher's pixel.
  side.ShotX = launcherX * 256 + 128;
  side.ShotY = launcherY * 256 + 128;
}

void BuildPuzzleField() {
  // PlaceBubble writes to the grid of CurrentPlayer, so side 0 is selected before any bubble is
  // placed.
  CurrentPlayer = 0;
  FieldLayout = MapImage.Layout;
  for (PlayerStateRecord& side : PlayerState) CopyMapRules(side);
  PlaceMapBubbles([](const MapBubble& bubble) {
    int16_t kind = bubble.Kind;
    if (kind == KindRandom) kind = DrawAcceptedColour(MapImage.AllowedColours, [] { return RandomRange(1, 8); });
    PlaceStageBubble1P(kind, bubble.Column, bubble.Row);
  });
  switch (FieldLayout) {
    case 1:
      InitSide(160, 192, 96, 224);
      break;
    case 2:
      InitSide(88, 192, 24, 152);
      break;
    default:
      InitSide(160, 192, 24, 296);
      break;
  }
}

void BuildVsFields(bool markers) {
  FieldLayout = MapImage.Layout;
  // CurrentPlayer itself is the loop variable because the calls inside read it to find their side.
  // Both sides get the same map, but each random cell is drawn anew for each side.
  for (CurrentPlayer = 0; CurrentPlayer < 2; ++CurrentPlayer) {
    CopyMapRules(CurrentSide());
    PlaceMapBubbles([](const MapBubble& bubble) {
      int16_t kind = bubble.Kind;
      if (kind == KindRandom) kind = DrawAcceptedColour(MapImage.AllowedColours, [] { return TableRandomUp(1, 8); });
      PlaceStageBubble2P(kind, bubble.Column, bubble.Row);
    });
    if (markers) SpawnWinMarkers();
  }
  // The loop leaves CurrentPlayer at 2, so it must be set again before InitSide. Side 1 uses the
  // positions of side 0 moved right by 144, and CurrentPlayer is 1 on return.
  CurrentPlayer = 0;
  InitSide(88, 192, 24, 152);
  CurrentPlayer = 1;
  InitSide(232, 192, 168, 296);
}
