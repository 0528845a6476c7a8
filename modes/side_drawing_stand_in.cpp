// Stand-ins for the side drawing and the one-player sprite pass until they
// land in rules/: the sprites are stepped for their rule effects and drawn
// where they are, and the side shows its loaded and next bubbles. Delete this
// file when rules/ defines DrawPlayerSide and AnimateSprites1P.
#include "graphics/pictures.h"
#include "modes/puzzle_round.h"
#include "rules/player_state.h"

namespace {
int16_t KindPicture(int16_t kind) { return kind >= 0 && kind <= LastKind ? KindPicture1P[kind] : 0; }
}  // namespace

void DrawPlayerSide() {
  const PlayerStateRecord& p = PlayerState[CurrentPlayer & 1];
  DrawPictureCentered(KindPicture(p.LoadedKind), p.LauncherX, p.LauncherY);
  DrawPictureCentered(KindPicture(p.NextKind), static_cast<int16_t>(p.LauncherX - 40),
                      static_cast<int16_t>(p.LauncherY + 16));
  char score[12];
  FormatNumber(p.Score, score);
  DrawText8(p.LauncherX + 40, p.LauncherY + 16, score);
}

void AnimateSprites1P() {
  StepSpritesHeadless();
  for (const Sprite& sprite : SpriteTable) {
    if (sprite.Kind != 0) DrawPictureCentered(sprite.Picture, sprite.X, sprite.Y);
  }
}
