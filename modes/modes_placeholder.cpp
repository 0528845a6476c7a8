// Stand-ins for the attract steps and mode loops still to come: each names
// its screen and returns at once as if nobody had touched the controls.
#include "modes/modes.h"
#include "shell/shell_state.h"

namespace {
void ReturnUntouched(const char* screen) {
  SetScreenName(screen);
  ShellState.MenuEvent = 0;
}
}  // namespace

void TitleScreen() { ReturnUntouched("title"); }
void DemoPuzzle() { ReturnUntouched("puzzle"); }
void DemoVsCpu() { ReturnUntouched("vscpu"); }
void RankingDisplay() { ReturnUntouched("ranking"); }
void AttractScene() { ReturnUntouched("scene"); }
void PuzzleMode() { ReturnUntouched("puzzle"); }
void VsCpuMode() { ReturnUntouched("vscpu"); }
void VsTwoPlayerMode() { ReturnUntouched("versus"); }
