#include "shell/window_mode.h"

#include "platform/display.h"
#include "platform/settings.h"
#include "shell/config_tables.h"
#include "shell/registry.h"

namespace {
constexpr const char* FullScreenSetting = "OPT_FULLSCREEN";

void KeepWindowMode(bool full) { WriteRegistryOption(FullScreenSetting, full ? 1 : 0); }
}  // namespace

void RestoreWindowMode() {
  uint32_t full = 0;  // our own value: none yet is a window, quietly
  plat::ReadSetting(OwnEditionKey, FullScreenSetting, full);
  if (full == 1) {
    plat::SetDisplayFullScreen(true);
    // Kept as it was reached: full screen the desktop did not grant opens
    // the window the next time too.
    if (!plat::DisplayFullScreen()) KeepWindowMode(false);
  }
  plat::SetFullScreenObserver(KeepWindowMode);
}
