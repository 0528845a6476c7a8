#include "state/shell_state.h"

ShellStateRecord ShellState;

void ResetShellState() { ShellState = ShellStateRecord{}; }

void SetScreenName(const char* name) { ShellState.ScreenName = name; }

// The trace hook stays silent: its texts mark places worth a breakpoint.
void DebugTrace(const char*) {}
