#include "graphics/pictures.h"
#include "network/net_state.h"
#include "platform/dialogs.h"
#include "platform/display.h"
#include "shell/shell_state.h"

int32_t RunNetworkModal(const std::function<int32_t()>& run) {
  plat::ShowCursor(true);
  SuppressImeWindow();
  const int32_t result = run();
  SuppressImeWindow();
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
