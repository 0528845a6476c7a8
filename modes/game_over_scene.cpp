// GAME OVER: the sign shakes as two figures are thrown up and fall away.
#include "audio/audio.h"
#include "audio/music_numbers.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "picture_names.h"
#include "state/shell_state.h"

namespace {

constexpr int16_t Figure = 406;
constexpr int Steps = 60;

// A faller starts at the top centre. Its y grows downward, so a negative vy throws it up.
struct Faller {
  int32_t x = 160, y = 0, vx = 0, vy = 1;
  // Speed changes before position, so the starting vy of 1 gives a first step of 5. Six moves take
  // y through 5, 14, 27, 44, 65 and 90.
  void Move() {
    vy += 4;
    y += vy;
    x += vx;
  }
  void Draw() const { DrawPictureCentered(Figure, static_cast<int16_t>(x), static_cast<int16_t>(y)); }
};

}  // namespace

void GameOverScene() {
  SetScreenName("gameover");
  LoadPicture(Pictures::GameOverTile);
  TilePicture(Pictures::GameOverTile);
  FreePicture(Pictures::GameOverTile);
  // Captured while just the tiles are drawn, so each step can restore them and draw the sign at
  // another height.
  CreateScene(DisplayState.ScreenRect);
  CaptureScene();
  LoadPicture(Pictures::GameOverSign);
  LoadPicture(Figure);
  DrawPictureCentered(Pictures::GameOverSign, 160, 120);
  PresentFrame();
  PlayMusic(Music::GameOver, 0);
  Faller a, b;
  for (int i = 0; i < Steps; ++i) {
    const uint32_t deadline = FrameTicks() + FramePeriod;
    RestoreBackground();
    // The sign jolts down as each figure is thrown off it.
    DrawPictureCentered(Pictures::GameOverSign, 160, i == 26 || i == 32 ? 128 : 120);
    // Set before Move in the same step: -16 becomes -12, and y goes from 90 up to 78.
    if (i == 26) {
      a.vy = -16;
      a.vx = 3;
    } else if (i == 32) {
      b.vy = -15;
      b.vx = 3;
    }
    if (i >= 20) {
      a.Move();
      a.Draw();
    }
    if (i >= 26) {
      b.Move();
      b.Draw();
    }
    PresentFrame();
    WaitForFrame(deadline);
  }
  ReleaseScene();
  FreePicture(Pictures::GameOverSign);
  FreePicture(Figure);
}
