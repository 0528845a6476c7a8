// The end-of-frame wait of a round and its fire filter.
#include "frame/frame_service.h"
#include "modes/modes.h"
#include "rules/rules.h"
#include "state/shell_state.h"

namespace {
constexpr int16_t FireCooldownFrames = 10;
}

bool FrameWait(uint32_t deadline) {
  PlayerStateRecord& p = PlayerState[0];
  p.InputOpen = 1;
  while (FrameTicks() < deadline) {
    if (!ServiceFrame(1)) continue;
    if (ShellState.MenuEvent == 9) return false;
    if (p.InputOpen != 1) continue;
    // ServiceFrame rewrites Command on every call, so a held fire that was
    // let through stays through until the wait ends, and is held back for
    // the whole wait while the cooldown runs.
    if (p.Command == 1 && p.FireCooldown != 0) {
      p.Command = 0;
    } else if (p.Command == 1) {
      p.InputOpen = 0;
      p.FireCooldown = FireCooldownFrames;
    }
    if (p.Command != 0) p.InputOpen = 0;
  }
  return true;
}
