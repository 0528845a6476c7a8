#include "graphics/pictures.h"
#include "network/net_state.h"
#include "platform/dialogs.h"
#include "platform/display.h"

int32_t RunNetworkModal(const std::function<int32_t()>& run) {
  // This platform has no input-method window to keep away, and the
  // toolkit's boxes draw over the game's own display.
  plat::ShowCursor(true);
  const int32_t result = run();
  RestoreSurfaces();
  RestoreBackground();
  plat::ShowCursor(false);
  return result;
}

void ShowNetworkMessage(const std::string& text) {
  RunNetworkModal([&] {
    plat::MessageBox(text, "Orbtide");
    return 1;
  });
}
