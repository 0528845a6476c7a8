// Bringing the display up and down, and the whole graphics state back to
// its start (tests): above the display, the picture archive and the scene.
#include "graphics/pictures.h"
#include "graphics/scene.h"
#include "platform/display.h"
#include "state/game_config.h"

int32_t InitDisplay() {
  DisplayState.PresentFlipEnabled = 1;
  const bool full = GameConfig.fullResolution == 1;
  if (!plat::OpenDisplay(full ? 640 : 320, full ? 480 : 240, "Orbtide")) return 0;
  DisplayState.WorkSurface = plat::Surface(320, 240);
  DisplayState.initialised = 1;
  DisplayState.released = 0;
  return RestoreSurfaces() == 0 ? 1 : 0;
}

void ShutdownDisplay() {
  if (DisplayState.released != 0) return;
  DisplayState.released = 1;
  DisplayState.WorkSurface = plat::Surface();
  ReleaseScene();
  if (DisplayState.initialised != 0) plat::CloseDisplay();
  DisplayState.initialised = 0;
}

void ResetGraphicsState() {
  ClosePictureArchive();
  ReleaseScene();
  DisplayState = DisplayStateRecord();
}
