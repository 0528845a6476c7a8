// One side's drawing each frame: launcher, character, bubbles on the
// launcher, score, garbage gauge, auto-fire countdown and rising garbage.
#include <cstddef>  // before the display headers, which use size_t
#include <cstdio>

#include "audio/effect_numbers.h"
#include "graphics/pictures.h"
#include "rules/rules_internal.h"
#include "state/field_state_codes.h"
#include "state/game_mode_codes.h"

namespace {
constexpr int32_t AutoFireFrames = 180;
constexpr int32_t CountdownFrames = 72;  // six digits, 12 frames each

// Gives 0 for a picture that is absent or not loaded, so a standing piece is then drawn centred on
// its own y.
int16_t PictureHeight(int16_t n) {
  const PictureEntry* picture = Picture(n);
  return picture != nullptr && picture->loaded != 0 ? static_cast<int16_t>(picture->rect.Height()) : 0;
}

// A kind outside the table gives picture 0 instead of reading past its end.
int16_t KindPicture(const int16_t* set, int16_t kind) { return kind >= 0 && kind <= LastKind ? set[kind] : 0; }

// dir is 1 on side 0 and -1 on side 1, which mirrors the sideways offsets.
void DrawLauncher(const PlayerStateRecord& side, int16_t dir) {
  const int16_t x = side.LauncherX, y = side.LauncherY;
  if (side.Character == 14) {
    DrawPictureCentered(760, static_cast<int16_t>(x + 8 * dir), static_cast<int16_t>(y + 8));
    DrawPictureCentered(static_cast<int16_t>(761 + side.Angle / 2), x, y);
    return;
  }
  const int16_t gear = CurrentPlayer == 0 ? 821 : 832;
  const int16_t part = CurrentPlayer == 0 ? 830 : 841;
  // The angle picks one of nine gear pictures, 821..829 or 832..840, directly before that side's
  // two parts. Angle 31 on side 0 gives 821 + 4 = 825.
  DrawPictureCentered(static_cast<int16_t>(gear + side.Angle % 9), x, static_cast<int16_t>(y + 8));
  DrawPictureCentered(part, static_cast<int16_t>(x + 48 * dir), static_cast<int16_t>(y + 8));
  DrawPictureCentered(static_cast<int16_t>(part + 1), static_cast<int16_t>(x + 40 * dir), static_cast<int16_t>(y + 24));
  DrawPictureCentered(static_cast<int16_t>(926 + side.Angle), x, y);
}

void DrawCharacter(int16_t side) {
  const PoseFigure figure = CharacterPose(side);
  for (int16_t i = 0; i < figure.count; ++i) {
    const PosePiece& piece = figure.pieces[i];
    // A standing piece gives the y of its bottom edge, while the drawing call wants the centre: y
    // 200 with height 48 is drawn at 176.
    const int16_t y = piece.standing ? static_cast<int16_t>(piece.y - PictureHeight(piece.picture) / 2) : piece.y;
    DrawPictureCentered(piece.picture, piece.x, y);
  }
}

void DrawLauncherBubbles(const PlayerStateRecord& side, int16_t dir) {
  const int16_t* set = KindPicture1P;
  if (VersusPlay()) {
    if (side.ClearFrame != 0 || side.LoseFrame != 0) return;
    set = KindPicture2P;
  }
  // The loaded bubble is drawn at the shot's position, held in 1/256 pixels, so the same call
  // shows it on the launcher and in flight.
  DrawPictureCentered(KindPicture(set, side.LoadedKind), static_cast<int16_t>(side.ShotX / 256),
                      static_cast<int16_t>(side.ShotY / 256));
  DrawPictureCentered(KindPicture(set, side.NextKind), static_cast<int16_t>(side.LauncherX + 40 * dir),
                      static_cast<int16_t>(side.LauncherY + 16));
}

void DrawScore(const PlayerStateRecord& side) {
  if (ShellState.AttractActive != 0) return;
  if (CurrentPlayer == 1 && ShellState.GameMode == GameMode::VsCpu) return;  // the computer's score is not shown
  char number[16] = "";
  if (side.Score != 0) std::snprintf(number, sizeof number, "%d", static_cast<int>(side.Score));
  char text[32];
  // The literal 0 after the number shows the score times ten: 1250 appears as 12500. A zero score
  // leaves the number blank, so a single 0 remains.
  std::snprintf(text, sizeof text, CurrentPlayer == 0 ? "P1%9s0" : "P2%9s0", number);
  DrawText8(CurrentPlayer == 0 ? 8 : 216, 4, text);
}

// Marks going left of the middle on side 0 and right of it on side 1; one
// large mark stands for seven bubbles. Marks off the screen are not drawn.
void DrawGarbageGauge(const PlayerStateRecord& side, int16_t dir) {
  if (side.IncomingAttack <= 0) return;
  int32_t x = CurrentPlayer == 0 ? 144 : 176;
  // x is captured by reference, so the small marks carry on where the large ones stop. On side 0
  // an attack of 17 puts large marks at 144 and 132, then small ones at 120, 112 and 104.
  const auto mark = [&x, dir](int16_t picture, int32_t spacing, int32_t count) {
    for (int32_t i = 0; i < count && x > -16 && x < 336; ++i) {
      DrawPictureCentered(picture, static_cast<int16_t>(x), 176);
      x -= spacing * dir;
    }
  };
  mark(712, 12, side.IncomingAttack / 7);
  mark(711, 8, side.IncomingAttack % 7);
}

void DrawAutoFireCountdown(const PlayerStateRecord& side, int16_t dir) {
  const int32_t elapsed = side.FrameCount - side.LastShotFrame;
  // Nothing shows until more than 108 frames have passed since the last shot.
  if (elapsed <= AutoFireFrames - CountdownFrames) return;
  const int32_t r = AutoFireFrames - elapsed;
  // Each 12-frame step shows its digit for the first half and picture 805 for the second: r = 71
  // gives 799 + 5 = 804, r = 65 gives 805. Past 180 frames r is negative, its remainder is below 6
  // and 805 stays.
  const int32_t digit = r % 12 < 6 ? 805 : 799 + r / 12;
  DrawPictureCentered(static_cast<int16_t>(digit + 7 * (CurrentPlayer & 1)),
                      static_cast<int16_t>(side.LauncherX - 64 * dir), side.LauncherY);
  // Sounds on the first frame of each digit, so a second draw in the same frame would repeat the
  // tick.
  if (r % 12 == 11) RulesPlayEffect(Effect::Tick);
}

void DrawRisingGarbage(const PlayerStateRecord& side) {
  for (int16_t c = 0; c < RisingColumns; ++c) {
    const RisingEntry& entry = side.RisingGarbage[c];
    if (entry.Kind == 0) continue;
    int16_t x = c, y = entry.Row;
    // CellToPixel converts in place: x and y go in as column and row and come out as pixels.
    CellToPixel(x, y);
    DrawPictureCentered(static_cast<int16_t>(KindPicture(KindPicture2P, entry.Kind) + 15), x, y);
  }
}
}  // namespace

// Makes the side the one in play first, since the helpers read CurrentPlayer to choose pictures
// and positions.
void DrawPlayerSide(int16_t side) {
  PlayerStateRecord& p = SideInPlay(side);
  const int16_t dir = CurrentPlayer == 0 ? 1 : -1;
  DrawAimingGuide(p);
  DrawLauncher(p, dir);
  // Drawing also advances the round: the timer loses one per call, so call this once per frame for
  // each side. The count reaches zero before UpdateRoundState runs, which would otherwise return
  // early. A round that ends here already skips the countdown and rising garbage below.
  if (p.FieldStateTimer != 0 && --p.FieldStateTimer == 0) UpdateRoundState(side);
  DrawCharacter(side);
  DrawLauncherBubbles(p, dir);
  DrawScore(p);
  DrawGarbageGauge(p, dir);
  if (p.FieldState == FieldState::Lost || p.FieldState == FieldState::Won) return;
  DrawAutoFireCountdown(p, dir);
  DrawRisingGarbage(p);
}
