#include "shell/shell_hooks.h"

#include "audio/audio.h"
#include "frame/frame_service.h"
#include "frame/frame_service_hooks.h"
#include "input/input.h"
#include "network/network.h"
#include "platform/events.h"
#include "platform/ui/ui_modal.h"
#include "shell/config_store.h"
#include "shell/exit_game.h"
#include "shell/menu_checks.h"
#include "shell/pause.h"
#include "shell/window_proc.h"
#include "state/menu_event_codes.h"
#include "state/shell_state.h"

namespace {
constexpr int32_t KeyEscape = 27;

// The peer hears of a pause this copy's key started before the menu takes
// over; a pause the peer started (Paused already set) is answered by the
// pause steps alone. While a wait on the peer shows its notice, Escape
// leaves the match instead.
void PauseFromFrameService() {
  if (ShellState.EscapeLeavesWait && IsKeyDown(KeyEscape)) {
    ShellState.MenuEvent = MenuEvent::ReturnToDemo;
    return;
  }
  if (ShellState.NetworkGameActive && !ShellState.Paused) SendNetworkPaused();
  PauseGame();
}
}  // namespace

void InstallShellHooks() {
  InstallFrameServiceHooks(
      {plat::GetKeyboardState, PauseFromFrameService, WindowProc, ExitGame, UpdateMenuItems, SaveConfig});
  SetMusicMessagePump(PumpMessages);
  // The menus and boxes take the controllers as well as the keyboard.
  plat::ui::SetPadKeys(MarkPadKeys, IgnorePadButtonsUntilReleased);
}
