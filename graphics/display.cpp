// The display: the 320x240 work surface and its presentation.
#include "platform/display.h"
#include "graphics/pictures.h"
#include "state/shell_state.h"

namespace {
// Names of the display result codes for the debug trace.
struct DisplayResultName {
  uint32_t code;
  const char* name;
};

const DisplayResultName DisplayResultNames[7] = {
    {0x80004001, "DDERR_UNSUPPORTED"},      {0x80004005, "DDERR_GENERIC"},         {0x80070057, "DDERR_INVALIDPARAMS"},
    {0x88760082, "DDERR_INVALIDOBJECT"},    {0x887600E1, "DDERR_NOEXCLUSIVEMODE"}, {0x887601C2, "DDERR_SURFACELOST"},
    {0x8876023C, "DDERR_NOPALETTEATTACED"},
};

const char* const OtherDisplayResultName = "DDERR_other retrun";
}  // namespace

DisplayStateRecord DisplayState;

namespace {
uint32_t finishedFrames = 0;
}  // namespace

uint32_t FramesFinished() { return finishedFrames; }

int32_t PresentFrame() {
  ++finishedFrames;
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
  const char* name = OtherDisplayResultName;
  for (const auto& entry : DisplayResultNames) {
    if (entry.code == resultCode) name = entry.name;
  }
  DebugTrace(name);
  return 0;
}
