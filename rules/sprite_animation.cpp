// The sprite passes: every live sprite runs its behaviour and is drawn,
// slot 0 first, so later slots cover earlier ones.
#include <cstddef>  // before the display headers, which use size_t

#include "graphics/pictures.h"
#include "picture_names.h"
#include "rules/rules_internal.h"

namespace {
// {one row down, 14-pixel slice, bottom piece}: layout 0, layout 1.
const int16_t CeilingPictures[2][3] = {
    {Pictures::WideCeilingFirstDrop, Pictures::WideCeilingSlice, Pictures::WideCeilingBottom},
    {Pictures::NarrowCeilingFirstDrop, Pictures::NarrowCeilingSlice, Pictures::NarrowCeilingBottom},
};
const int16_t CeilingX[2] = {24, 96};

void RunSpritePass(bool twoField) {
  for (int16_t slot = 0; slot < SpriteCount; ++slot) {
    if (SpriteTable[slot].Kind == 0) continue;
    const SpriteFrame frame = StepSprite(slot, twoField);
    if (frame.drawn) DrawPictureCentered(frame.picture, frame.x, frame.y);
  }
}

// The ceiling of a one-player field hangs down by side 0's CeilingDrop rows:
// one piece for a single row, else slices of 14 pixels and a bottom piece.
void DrawLoweredCeiling() {
  if (FieldLayout != 0 && FieldLayout != 1) return;
  const int16_t* pictures = CeilingPictures[FieldLayout];
  const int16_t x = CeilingX[FieldLayout];
  const int32_t drop = PlayerState[0].CeilingDrop;
  if (drop == 1) {
    DrawPicture(pictures[0], x, 22);
    return;
  }
  if (drop < 2) return;
  // Rows below the screen are not drawn (a drop that large never happens).
  const int32_t last = drop - 2 < 20 ? drop - 2 : 20;
  for (int32_t i = 0; i < last; ++i) DrawPicture(pictures[1], x, static_cast<int16_t>(22 + 14 * i));
  DrawPicture(pictures[2], x, static_cast<int16_t>(22 + 14 * last));
}
}  // namespace

void AnimateSprites1P() {
  DrawLoweredCeiling();
  RunSpritePass(false);
}

void AnimateSprites2P() { RunSpritePass(true); }
