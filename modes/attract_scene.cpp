// The closing cartoon of the attract cycle: a walker comes in, watches a
// hopper bounce about, is startled by it and walks off.
#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/attract_wait.h"
#include "modes/modes.h"
#include "state/shell_state.h"

namespace {

// The range holds the hopper, walker, cloud, mark and ground strip pictures. Backdrop, picture 1,
// lies outside it, so the scene loads and frees it separately.
constexpr int16_t FirstPicture = 2356, LastPicture = 2388;
constexpr int16_t Backdrop = 1, Cloud = 2388, Mark = 2363;
// The sandbar the figures stand on, over the backdrop's open sea.
constexpr int16_t GroundStrip = 2375, GroundStripTop = 208;
constexpr int SceneFrames = 190;
constexpr int16_t Ground = 176;
// The walker's reaction, frames 129..142.
constexpr int16_t Reaction[14] = {2377, 2378, 2378, 2379, 2380, 2380, 2381, 2381, 2380, 2380, 2381, 2381, 2381, 2381};

struct Jump {
  int t;
  int16_t vx, vy;
};
// Each row must start after the hop before it has landed. Step sets the speed and Fall adds 4
// before moving, so a hop with vy -36 takes 17 falls (-32 up to 32): the one set at 50 lands at
// 67, ahead of the row at 70.
constexpr Jump Jumps[] = {{35, -4, -22}, {50, -2, -36}, {70, -2, -38}, {90, -2, -36}, {110, 0, -26}, {125, 0, -26}};

struct Hopper {
  int32_t x = 352, y = Ground, vx = -4, vy = -22;
  int16_t picture = 2356;

  void Fall() {
    vy += 4;
    x += vx;
    y += vy;
    picture = 2356;
    if (vy > 4) picture = 2358;
    if (vy < 0) picture = 2357;
    if (vx > 0) picture = 2362;
    if (y >= Ground) {
      // A hopper at rest gets here on each fall with vy 4, so it keeps the standing picture 2356.
      // A larger vy means a real landing and shows 2359 for that one step.
      if (vy > 4) picture = 2359;
      vx = vy = 0;
      y = Ground;
    }
  }

  void Step(int t) {
    for (const Jump& jump : Jumps) {
      if (jump.t != t) continue;
      vx = jump.vx;
      vy = jump.vy;
      PlaySoundEffect(Effect::GarbageLands);
      return;
    }
    // The entry hop lands after ten falls, at t 30, with x at 352 - 40 = 312.
    if (t == 20) {
      *this = Hopper();
    } else if (t == 140) {
      picture = 2360;
      PlaySoundEffect(Effect::GarbageLands);
    } else if (t == 141) {
      x += 8;
      y -= 8;
      picture = 2360;
    } else if (t == 142 || t == 143) {
      x += 16;
      y -= 16;
      vx = 16;
      vy = -16;
      picture = 2361;
    } else {
      Fall();
    }
  }
};

void DrawClouds(int t) {
  if (t < 60) DrawPicture(Cloud, 240, 48);
  if (t < 80) DrawPicture(Cloud, 192, 24);
  if (t < 100) DrawPicture(Cloud, 144, 64);
}

void DrawWalker(int t, const Hopper& hopper) {
  if (t <= 30) {
    DrawPictureCentered(static_cast<int16_t>(2364 + (t / 2) % 8), static_cast<int16_t>(4 * t - 40), 192);
    if (t == 3 || t == 13 || t == 23) PlaySoundEffect(Effect::Footstep);
    return;
  }
  if (t <= 50) {
    if (t <= 32) DrawPicture(Mark, 88, 160);
    DrawPictureCentered(2372, 80, 192);
  } else if (t <= 128) {
    // The walker is drawn before the hopper steps, so this height is the one from the previous
    // step.
    const int16_t watching = hopper.y < 80 ? 2374 : hopper.y < Ground ? 2373 : 2372;
    DrawPictureCentered(watching, 80, 192);
  } else if (t <= 142) {
    // The surrounding tests keep t in 129..142, which is index 0..13; changing either bound means
    // resizing Reaction.
    DrawPictureCentered(Reaction[t - 129], 80, 192);
    if (t >= 141) DrawPicture(Mark, 88, 160);
  } else {
    DrawPictureCentered(static_cast<int16_t>(2382 + (t / 2) % 6), static_cast<int16_t>(80 + 6 * (t - 142)), 192);
    if ((t - 142) % 6 == 3) PlaySoundEffect(Effect::Footstep);
  }
}

}  // namespace

void AttractScene() {
  SetScreenName("scene");
  LoadPictureRange(FirstPicture, LastPicture);
  CreateScene(DisplayState.ScreenRect);
  LoadPicture(Backdrop);
  DrawPictureToScene(Backdrop, 0, 0);
  FreePicture(Backdrop);
  DrawPictureToScene(GroundStrip, 0, GroundStripTop);
  Hopper hopper;
  uint32_t deadline = FrameTicks() + FramePeriod;
  for (int t = 0; t < SceneFrames; ++t) {
    RestoreBackground();
    DrawClouds(t);
    DrawWalker(t, hopper);
    if (t >= 20) {
      hopper.Step(t);
      DrawPictureCentered(hopper.picture, static_cast<int16_t>(hopper.x), static_cast<int16_t>(hopper.y));
    }
    PresentFrame();
    if (AttractWait(deadline)) break;
    // Counted from now rather than from the old deadline, so a late step delays the rest instead
    // of making them rush.
    deadline = FrameTicks() + FramePeriod;
  }
  ReleaseScene();
  FreePictureRange(FirstPicture, LastPicture);
}
