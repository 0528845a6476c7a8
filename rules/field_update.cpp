// The per-frame driver of one side: launcher, flight, rest, reload, countdown.
#include "audio/effect_numbers.h"
#include "rules/rules_internal.h"
#include "state/field_state_codes.h"

namespace {
// Moves the waiting bubble into the launcher. Callers draw the new NextKind only afterwards, or
// the waiting one would be lost.
void ReloadLauncher() {
  PlayerStateRecord& side = CurrentSide();
  ResetShotToLauncher();
  side.LoadedKind = side.NextKind;
}
}  // namespace

// Returns 0 while the round goes on, 1 when the side has lost, and 2 when LowestOccupiedRow is
// negative after a shot has come to rest.
int16_t UpdateField1P() {
  PlayerStateRecord& side = CurrentSide();
  LauncherStep();
  // The launcher has already had its step, so it still turns during these sequences, but no shot
  // moves.
  if (side.ClearFrame != 0 || side.LoseFrame != 0) return 0;
  if (!ShotFlightStep(false).rested) return 0;
  ReloadLauncher();
  // Restarts the automatic fire delay at rest, so a long flight does not use up the player's time
  // to aim.
  side.LastShotFrame = side.FrameCount;
  if (LowestOccupiedRow() < 0) return 2;
  side.NextKind = NextBubbleKind();
  UpdateRoundState();
  if (side.FieldState == FieldState::Lost) return 1;
  // The countdown runs in rested shots, not frames, and stands still in attract mode.
  if (ShellState.AttractActive == 0) --side.CeilingCountdown;
  if (side.CeilingCountdown == 1) RulesPlayEffect(Effect::CeilingWarning);
  if (side.CeilingCountdown <= 0) {
    // The two-field layout uses CeilingDrop as its row-shift flag, so a
    // one-player round on it keeps its ceiling and only starts a new count.
    if (FieldLayout == 2) {
      // Six colours on level 3 with a slow ceiling give 6 + 5 - 3 + 4 = 12 shots.
      side.CeilingCountdown = static_cast<int16_t>(CountColours(8) + 5 - Level + (SlowCeilingMap != 0 ? 4 : 0));
    } else {
      LowerCeiling1P();
    }
    if (side.FieldState == FieldState::Lost) return 1;
  }
  side.Active = 1;
  return 0;
}

// Returns 1 when the side has lost, otherwise 0. Rising garbage comes before the launcher and can
// end the round without a shot.
int16_t UpdateField2P() {
  PlayerStateRecord& side = CurrentSide();
  if (side.FieldState != FieldState::Lost && side.FieldState != FieldState::Won) {
    RiseGarbage();
    UpdateRoundState();
    if (side.FieldState == FieldState::Lost) return 1;
  }
  LauncherStep();
  if (side.ClearFrame != 0 || side.LoseFrame != 0) return 0;
  const FlightOutcome shot = ShotFlightStep(true);
  if (!shot.rested) return 0;
  // A count of 3 sends nothing; 4 is the smallest attack.
  if (shot.count > 3) SendAttack(shot.count, shot.x, shot.y);
  ReloadLauncher();
  side.NextKind = NextBubbleKind();
  UpdateRoundState();
  if (side.FieldState == FieldState::Lost) return 1;
  --side.CeilingCountdown;
  if (side.CeilingCountdown == 1) RulesPlayEffect(Effect::CeilingWarning);
  if (side.CeilingCountdown <= 0) {
    PushDown2P();
    if (side.FieldState == FieldState::Lost) return 1;
  }
  // Waiting garbage is taken in only after the side's own shot has rested and the ceiling step has
  // been survived.
  if (side.IncomingAttack > 0) ReceiveGarbage();
  side.Active = 1;
  return 0;
}
