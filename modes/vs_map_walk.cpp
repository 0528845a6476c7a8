// Before each stage of the long courses the player's figure walks one stretch
// of the road across the world map toward the next opponent.
#include "modes/vs_map_walk.h"

#include "audio/audio.h"
#include "audio/music_numbers.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "picture_names.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

// World-map points: start, end, the camera's centre, and the figure kind.
struct WalkRow {
  int16_t sx, sy, ex, ey, cx, cy, kind;
};
constexpr WalkRow Walks[WalkCount] = {
    {304, 400, 352, 400, 376, 400, 0}, {408, 392, 448, 392, 480, 384, 0}, {512, 376, 544, 376, 576, 368, 0},
    {592, 336, 608, 320, 640, 312, 1}, {656, 272, 640, 224, 672, 216, 2}, {640, 224, 624, 176, 592, 168, 2},
    {560, 176, 504, 176, 464, 144, 3}, {432, 176, 360, 224, 328, 232, 3}, {296, 224, 248, 232, 220, 232, 3},
    {208, 184, 176, 160, 144, 136, 2}, {272, 136, 360, 96, 376, 96, 0},
};

// The four figure kinds: first picture and the step cycle (each entry two steps).
struct FigureKind {
  int16_t first;
  int16_t cycle[6];
  int16_t length;
};
constexpr FigureKind Kinds[4] = {
    {864, {0, 1, 2, 1}, 4},        // moving right
    {857, {0, 1, 2, 3, 2, 1}, 6},  // climbing to the right
    {849, {0, 1, 2, 3, 2, 1}, 6},  // climbing to the left
    {867, {0, 1, 2, 1}, 4},        // moving left
};

plat::Rect Camera(const WalkRow& w) { return {w.cx - 160, w.cy - 120, w.cx + 160, w.cy + 120}; }

}  // namespace

WalkFrame VsMapWalkFrame(int16_t r, int16_t k) {
  const WalkRow& w = Walks[r >= 0 && r < WalkCount ? r : 0];
  const FigureKind& kind = Kinds[w.kind];
  const int32_t x = w.sx + k * (w.ex - w.sx) / LastWalkStep, y = w.sy + k * (w.ey - w.sy) / LastWalkStep;
  return {static_cast<int16_t>(kind.first + kind.cycle[(k / 2) % kind.length]), static_cast<int16_t>(x - w.cx + 160),
          static_cast<int16_t>(y - w.cy + 120)};
}

void VsMapWalk() {
  const int16_t r = RoundNumber;
  if (r < 0 || r >= WalkCount) return;
  SetScreenName("walk");
  StopMusic();
  LoadPictureRange(FirstWalkFigure, LastWalkFigure);
  LoadPicture(Pictures::WorldMap);
  StopMusic();
  PumpMessages();
  PlayMusic(Music::Selection, 1);

  const plat::Rect camera = Camera(Walks[r]);
  CreateScene(camera);
  DrawPictureToScene(Pictures::WorldMap, WorldMapLeft, WorldMapTop);
  FreePicture(Pictures::WorldMap);

  for (int16_t k = 0; k <= LastWalkStep; ++k) {
    const uint32_t deadline = FrameTicks() + FramePeriod;
    BlitScene(camera, DisplayState.ScreenRect);
    const WalkFrame frame = VsMapWalkFrame(r, k);
    DrawPictureCentered(frame.picture, frame.x, frame.y);
    PresentFrame();
    if (WaitSeeingFire(deadline) && k <= LastSkippableStep) break;
  }

  FreePictureRange(FirstWalkFigure, LastWalkFigure);
  ReleaseScene();
}
