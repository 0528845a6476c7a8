#include "shell/shell_state.h"

ShellStateRecord ShellState;

void ResetShellState() { ShellState = ShellStateRecord{}; }

void SetScreenName(const char* name) { ShellState.ScreenName = name; }

// The trace hook stays silent: its texts mark places worth a breakpoint.
void DebugTrace(const char*) {}

// There is no input-method window on this platform to get rid of.
void SuppressImeWindow() {}
