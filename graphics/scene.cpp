/*
 * Keeps one off-screen background and copies it back to the work surface, so a frame can start
 * from a prepared picture. CreateScene has to come first: without a scene, drawing, capturing and
 * restoring do nothing. Drawing into the scene and copying out of it subtract the origin from
 * screen coordinates.
 */
#include "graphics/scene.h"

#include "graphics/draw_log.h"
#include "graphics/pictures.h"

namespace gfx {
SceneSurfaceRecord SceneSurface;
}

using gfx::SceneSurface;

namespace {
// A rectangle far larger than any background a screen prepares is refused
// rather than allocated.
constexpr int32_t MaxSceneSide = 4096;

plat::Rect Moved(const plat::Rect& r, int32_t dx, int32_t dy) {
  return plat::Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}
}  // namespace

void CreateScene(const plat::Rect& rect) {
  ReleaseScene();
  const int64_t w = static_cast<int64_t>(rect.right) - rect.left;
  const int64_t h = static_cast<int64_t>(rect.bottom) - rect.top;
  // The sides were computed in 64 bits, so extreme edges cannot overflow before this test. A
  // refused rectangle leaves no scene at all, since the old one is already released.
  if (w <= 0 || h <= 0 || w > MaxSceneSide || h > MaxSceneSide) return;
  SceneSurface.originX = rect.left;
  SceneSurface.originY = rect.top;
  SceneSurface.surface = plat::Surface(static_cast<int32_t>(w), static_cast<int32_t>(h));  // black
  SceneSurface.exists = true;
}

int32_t DrawPictureToScene(int16_t n, int16_t x, int16_t y) {
  const PictureEntry* picture = Picture(n);
  if (!SceneSurface.exists || picture == nullptr || picture->loaded == 0) return 0;
  // With the origin at (40, 20), a picture whose rect starts at (0, 0), drawn at (50, 30), lands
  // at scene pixel (10, 10).
  const plat::Rect to = Moved(picture->rect, x - SceneSurface.originX, y - SceneSurface.originY);
  plat::Blit(SceneSurface.surface, to, *picture->surface, picture->rect, picture->keyFlag != 0);
  return 0;
}

void CaptureScene() {
  if (!SceneSurface.exists) return;
  const plat::Rect screen = DisplayState.ScreenRect;
  plat::Blit(SceneSurface.surface, screen, DisplayState.WorkSurface, screen, false);
}

void CaptureSceneBelowCreditLine() {
  CaptureScene();
  if (!SceneSurface.exists) return;
  // Set after the capture and before the line is drawn, so the line reaches the work surface but
  // not the scene. The flag holds until ReleaseScene resets the record.
  SceneSurface.creditLine = true;
  DrawCreditLine();
}

void RestoreBackground() {
  if (!SceneSurface.exists) return;
  const plat::Rect screen = DisplayState.ScreenRect;
  const plat::Rect from = Moved(screen, -SceneSurface.originX, -SceneSurface.originY);
  plat::Blit(DisplayState.WorkSurface, screen, SceneSurface.surface, from, false);
  gfx::ReportCovered(screen.left, screen.top, screen.right, screen.bottom);
  // Has to follow the blit, which would otherwise paint over the line.
  if (SceneSurface.creditLine) DrawCreditLine();
}

void BlitScene(const plat::Rect& source, const plat::Rect& destination) {
  if (!SceneSurface.exists) return;
  const plat::Rect from = Moved(source, -SceneSurface.originX, -SceneSurface.originY);
  plat::Blit(DisplayState.WorkSurface, destination, SceneSurface.surface, from, false);
  gfx::ReportCovered(destination.left, destination.top, destination.right, destination.bottom);
}

void ReleaseScene() { SceneSurface = gfx::SceneSurfaceRecord(); }

bool SceneExists() { return SceneSurface.exists; }
