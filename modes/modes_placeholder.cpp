// Stand-in for the two-player mode loop still to come: it names its screen
// and returns at once, as if nobody had touched the controls, so a game of
// that mode goes back to the title.
#include "modes/modes.h"
#include "state/shell_state.h"

void VsTwoPlayerMode() {
  SetScreenName("versus");
  ShellState.MenuEvent = 0;
}
