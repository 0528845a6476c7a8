#include "shell/window_mode.h"

#include "platform/display.h"
#include "platform/settings.h"
#include "shell/config_tables.h"
#include "shell/registry.h"

namespace {
constexpr const char* FullScreenSetting = "OPT_FULLSCREEN";

void KeepWindowMode(bool full) { WriteRegistryOption(FullScreenSetting, full ? 1 : 0); }
}  // namespace

bool OpensFullScreen(bool chosen, uint32_t choice, bool desktopKnown, int32_t width, int32_t height) {
  if (chosen) return choice == 1;
  return desktopKnown && (width < RoomyDesktopWidth || height < RoomyDesktopHeight);
}

void RestoreWindowMode() {
  // Our own value; none yet is a window, quietly, unless the desktop has no
  // room for one (a handheld, a small screen).
  uint32_t full = 0;
  const bool chosen = plat::ReadSetting(OwnEditionKey, FullScreenSetting, full);
  int32_t width = 0, height = 0;
  const bool desktopKnown = !chosen && plat::DesktopSize(width, height);
  if (OpensFullScreen(chosen, full, desktopKnown, width, height)) {
    plat::SetDisplayFullScreen(true);
    // Kept as it was reached: full screen the desktop did not grant opens
    // the window the next time too.
    if (!plat::DisplayFullScreen()) KeepWindowMode(false);
  }
  plat::SetFullScreenObserver(KeepWindowMode);
}
