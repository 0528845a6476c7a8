#include "shell/shell_hooks.h"

#include "audio/audio.h"
#include "frame/frame_service.h"
#include "frame/frame_service_hooks.h"
#include "network/network.h"
#include "platform/events.h"
#include "shell/config_store.h"
#include "shell/exit_game.h"
#include "shell/menu_checks.h"
#include "shell/pause.h"
#include "shell/window_proc.h"
#include "state/shell_state.h"

namespace {
// The peer hears of a pause before the menu takes over.
void PauseFromFrameService() {
  if (ShellState.NetworkGameActive) SendNetworkPaused();
  PauseGame();
}
}  // namespace

void InstallShellHooks() {
  InstallFrameServiceHooks(
      {plat::GetKeyboardState, PauseFromFrameService, WindowProc, ExitGame, UpdateMenuItems, SaveConfig});
  SetMusicMessagePump(PumpMessages);
}
