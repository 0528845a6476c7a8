// The aiming guide: dots along the predicted flight that crawl one sub-step
// per frame, and blink (every second frame) when the shot would hit usefully.
#include <cstddef>  // before the display headers, which use size_t

#include "graphics/pictures.h"
#include "rules/rules_internal.h"
#include "state/field_state_codes.h"

namespace {
struct GuideDots {
  int32_t phase;  // the sub-steps whose number % 4 equals this show a dot
  int16_t picture;
};

void DrawDot(int32_t subStep, int16_t x, int16_t y, void* context) {
  const GuideDots& dots = *static_cast<const GuideDots*>(context);
  if (subStep % 4 == dots.phase) DrawPictureCentered(dots.picture, x, y);
}
}  // namespace

namespace {
// Once a side has lost or won its round the clear and loss texts take the
// field: the guide would only draw its dots over them.
bool RoundDecided(const PlayerStateRecord& side) {
  return side.FieldState == FieldState::Lost || side.FieldState == FieldState::Won;
}
}  // namespace

void DrawAimingGuide(PlayerStateRecord& side) {
  if (side.GuideOn == 0 || side.ShotVelY != 0 || side.GuideBlink == 1 || RoundDecided(side)) {
    side.GuideBlink = 0;
    return;
  }
  const int16_t kind = side.LoadedKind;
  GuideDots dots{WrapIndex(side.FrameCount, 4), static_cast<int16_t>(IsColour(kind) ? 812 + kind : 819)};
  const SimulatedShot shot = ShotSimulatePath(side.Angle, DrawDot, &dots);
  if (kind == KindStar || (IsColour(kind) && shot.contact.colourFlags[kind] != 0) || shot.contact.starSlot != -1)
    side.GuideBlink = 1;
}
