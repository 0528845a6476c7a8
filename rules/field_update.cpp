// The per-frame driver of one side: launcher, flight, rest, reload, countdown.
#include "audio/effect_numbers.h"
#include "rules/rules_internal.h"
#include "state/field_state_codes.h"

namespace {
// Advances one side by a frame: the launcher steps, the shot flies, and the rest of the turn runs
// only in the frame where the shot comes to rest. Reloading moves NextKind into LoadedKind, so it
// must come before a new NextKind is drawn or a bubble would be lost. Active returns to 1 only at
// the end of a turn that neither lost nor cleared the field.
void ReloadLauncher() {
  PlayerStateRecord& side = CurrentSide();
  ResetShotToLauncher();
  side.LoadedKind = side.NextKind;
}
}  // namespace

int16_t UpdateField1P(int16_t side) {
  PlayerStateRecord& p = SideInPlay(side);
  LauncherStep();
  if (p.ClearFrame != 0 || p.LoseFrame != 0) return 0;
  if (!ShotFlightStep(false).rested) return 0;
  ReloadLauncher();
  p.LastShotFrame = p.FrameCount;
  // Tested before a new bubble is drawn, so a cleared field ends the turn without touching the
  // countdown.
  if (LowestOccupiedRow(side) < 0) return 2;
  p.NextKind = NextBubbleKind();
  UpdateRoundState(side);
  if (p.FieldState == FieldState::Lost) return 1;
  if (ShellState.AttractActive == 0) --p.CeilingCountdown;
  if (p.CeilingCountdown == 1) RulesPlayEffect(Effect::CeilingWarning);
  if (p.CeilingCountdown <= 0) {
    // The two-field layout uses CeilingDrop as its row-shift flag, so a
    // one-player round on it keeps its ceiling and only starts a new count.
    if (FieldLayout == 2) {
      // If CountColours gives 5 at Level 2, the new count is 8, or 12 with SlowCeilingMap set.
      p.CeilingCountdown = static_cast<int16_t>(CountColours(8) + 5 - Level + (SlowCeilingMap != 0 ? 4 : 0));
    } else {
      LowerCeiling1P(side);
    }
    if (p.FieldState == FieldState::Lost) return 1;
  }
  p.Active = 1;
  return 0;
}

int16_t UpdateField2P(int16_t side) {
  PlayerStateRecord& p = SideInPlay(side);
  if (p.FieldState != FieldState::Lost && p.FieldState != FieldState::Won) {
    RiseGarbage(side);
    UpdateRoundState(side);
    if (p.FieldState == FieldState::Lost) return 1;
  }
  LauncherStep();
  if (p.ClearFrame != 0 || p.LoseFrame != 0) return 0;
  const FlightOutcome shot = ShotFlightStep(true);
  if (!shot.rested) return 0;
  // Three bubbles send nothing; four is the smallest attack.
  if (shot.count > 3) SendAttack(side, shot.count, shot.x, shot.y);
  ReloadLauncher();
  p.NextKind = NextBubbleKind();
  UpdateRoundState(side);
  if (p.FieldState == FieldState::Lost) return 1;
  --p.CeilingCountdown;
  if (p.CeilingCountdown == 1) RulesPlayEffect(Effect::CeilingWarning);
  if (p.CeilingCountdown <= 0) {
    PushDown2P(side);
    if (p.FieldState == FieldState::Lost) return 1;
  }
  // Waiting garbage comes in only after the side's own shot has rested and the ceiling step was
  // survived.
  if (p.IncomingAttack > 0) ReceiveGarbage(side);
  p.Active = 1;
  return 0;
}
