// The step wait of the scripted sequences that fire shortens.
#include "frame/frame_service.h"
#include "modes/modes.h"
#include "state/menu_event_codes.h"
#include "state/shell_state.h"

bool WaitSeeingFire(uint32_t deadline) {
  bool fire = false;
  do {
    ServiceFrame(1);
    if (ShellState.MenuEvent == MenuEvent::Fire) fire = true;
    IdleUntil(deadline);
  } while (FrameTicks() < deadline);
  return fire;
}
