// Stand-ins for the VS CPU demonstration and mode still to come: each names
// its screen and returns at once, as if nobody had touched the controls,
// so a game of those modes goes back to the title.
#include "modes/modes.h"
#include "state/menu_event_codes.h"
#include "state/shell_state.h"

namespace {
void ReturnUntouched(const char* screen) {
  SetScreenName(screen);
  ShellState.MenuEvent = MenuEvent::None;
}
}  // namespace

void DemoVsCpu() { ReturnUntouched("vscpu"); }
void VsCpuMode() { ReturnUntouched("vscpu"); }
