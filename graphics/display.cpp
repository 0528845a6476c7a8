// The display: the 320x240 work surface and its presentation.
#include "graphics/display_result_names.h"
#include "graphics/pictures.h"
#include "platform/display.h"
#include "state/shell_state.h"

DisplayStateRecord DisplayState;

int32_t PresentFrame() {
  // While presentation is suspended the player keeps seeing the pause's
  // picture, so there is nothing to do.
  if (DisplayState.initialised == 0 || DisplayState.released != 0) return 0;
  if (DisplayState.PresentFlipEnabled == 0) return 0;
  plat::Present(DisplayState.WorkSurface);
  return 0;
}

// Every surface is plain memory and keeps its pixels when the display is
// lost, so each restore in the order primary, back buffer, work surface,
// scene, pictures 0..2428 succeeds; the next frame repaints the work surface.
int32_t RestoreSurfaces() { return 0; }

void SuspendPresentFlip() { DisplayState.PresentFlipEnabled = 0; }
void ResumePresentFlip() { DisplayState.PresentFlipEnabled = 1; }

int32_t DisplayResultOk(uint32_t resultCode) {
  if (resultCode == 0) return 1;
  const char* name = gfx::OtherDisplayResultName;
  for (const auto& entry : gfx::DisplayResultNames) {
    if (entry.code == resultCode) name = entry.name;
  }
  DebugTrace(name);
  return 0;
}
