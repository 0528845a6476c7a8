// The end-of-frame wait of a round and its fire filter.
#include "frame/frame_service.h"
#include "modes/modes.h"
#include "rules/rules.h"
#include "state/command_codes.h"
#include "state/menu_event_codes.h"
#include "state/shell_state.h"

namespace {
constexpr int16_t FireCooldownFrames = 10;

// ServiceFrame rewrites Command on every call, so a held fire that was let
// through stays through until the wait ends, and is held back for the whole
// wait while the cooldown runs.
void FilterFire(PlayerStateRecord& p) {
  if (p.InputOpen != 1) return;
  if (p.Command == Command::Fire && p.FireCooldown != 0) {
    p.Command = Command::None;
  } else if (p.Command == Command::Fire) {
    p.InputOpen = 0;
    p.FireCooldown = FireCooldownFrames;
  }
  if (p.Command != Command::None) p.InputOpen = 0;
}
}  // namespace

bool FrameWait(uint32_t deadline, int16_t openSides, int16_t filteredSides) {
  for (int16_t i = 0; i < openSides && i < 2; ++i) PlayerState[i].InputOpen = 1;
  // The start command comes from one call only (a new press of Enter or a
  // stick button); the calls after it in the same wait would wipe it before
  // the next frame sees it, so it is held through the wait. Fire still wins.
  bool started[2] = {false, false};
  for (; FrameTicks() < deadline; IdleUntil(deadline)) {
    if (!ServiceFrame(1)) continue;
    if (ShellState.MenuEvent == MenuEvent::ReturnToDemo) return false;
    for (int side = 0; side < 2; ++side) started[side] = started[side] || PlayerState[side].Command == Command::Start;
    for (int16_t i = 0; i < filteredSides && i < 2; ++i) FilterFire(PlayerState[i]);
  }
  for (int side = 0; side < 2; ++side) {
    if (started[side] && PlayerState[side].Command != Command::Fire) PlayerState[side].Command = Command::Start;
  }
  return true;
}
