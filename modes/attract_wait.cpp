#include "modes/attract_wait.h"

#include "frame/frame_service.h"
#include "state/menu_event_codes.h"
#include "state/shell_state.h"

namespace {
bool Ends() { return ShellState.MenuEvent == MenuEvent::Fire || ShellState.MenuEvent == MenuEvent::GameStart; }
}  // namespace

bool AttractWait(uint32_t deadline) {
  do {
    if (ServiceFrame(1) && Ends()) return true;
  } while (FrameTicks() < deadline);
  return false;
}

bool AttractWaitPumping(uint32_t deadline) {
  do {
    PumpMessages();
    if (ServiceFrame(1) && Ends()) return true;
  } while (FrameTicks() < deadline);
  return false;
}
