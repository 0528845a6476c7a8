// The end-of-frame wait of a round and its fire filter.
#include "frame/frame_service.h"
#include "modes/modes.h"
#include "rules/rules.h"
#include "state/command_codes.h"
#include "state/menu_event_codes.h"
#include "state/shell_state.h"

namespace {
constexpr int16_t FireCooldownFrames = 10;
}

bool FrameWait(uint32_t deadline) {
  PlayerStateRecord& p = PlayerState[0];
  p.InputOpen = 1;
  while (FrameTicks() < deadline) {
    if (!ServiceFrame(1)) continue;
    if (ShellState.MenuEvent == MenuEvent::ReturnToDemo) return false;
    if (p.InputOpen != 1) continue;
    // ServiceFrame rewrites Command on every call, so a held fire that was
    // let through stays through until the wait ends, and is held back for
    // the whole wait while the cooldown runs.
    if (p.Command == Command::Fire && p.FireCooldown != 0) {
      p.Command = Command::None;
    } else if (p.Command == Command::Fire) {
      p.InputOpen = 0;
      p.FireCooldown = FireCooldownFrames;
    }
    if (p.Command != Command::None) p.InputOpen = 0;
  }
  return true;
}
