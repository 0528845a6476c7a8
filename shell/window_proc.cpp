// Placeholder until the window procedure lands: closing still exits cleanly.
#include "shell/window_proc.h"

#include "shell/shell_state.h"

int32_t WindowProc(const plat::Message& message) {
  ShellState.AnyInput = 0;
  if (message.type == plat::MessageType::Close) ExitGame();
  return 0;
}
void UpdateMenuItems() {}
void UpdateAllMenuChecks() {}
void PauseGame() {}
