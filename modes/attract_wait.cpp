#include "modes/attract_wait.h"

#include "frame/frame_service.h"
#include "state/menu_event_codes.h"
#include "state/shell_state.h"

namespace {
constexpr int32_t StartKey = 13;  // Enter
bool Ends() { return MenuEvent::EndsAttractStep(ShellState.MenuEvent); }

// The start key counts when it goes down on the title, not while it is still
// held from the screen before (the name entry ends on Enter).
bool StartKeyDown = true;
bool StartKeyPressed() {
  const bool down = IsKeyDown(StartKey) != 0;
  const bool pressed = down && !StartKeyDown;
  StartKeyDown = down;
  return pressed;
}
}  // namespace

bool AttractWait(uint32_t deadline) {
  do {
    if (ServiceFrame(1) && Ends()) return true;
    IdleUntil(deadline);
  } while (FrameTicks() < deadline);
  return false;
}

void StartTitleWaits() { StartKeyDown = true; }

bool TitleWait(uint32_t deadline) {
  const uint32_t clicks = ShellState.Clicks;
  do {
    PumpMessages();
    if (ServiceFrame(1) && Ends()) return true;
    // The key scan turns a click into mere input; here it is fire.
    if (StartKeyPressed() || ShellState.Clicks != clicks) {
      ShellState.AnyInput = 1;
      ShellState.MenuEvent = MenuEvent::Fire;
      return true;
    }
    IdleUntil(deadline);
  } while (FrameTicks() < deadline);
  return false;
}
