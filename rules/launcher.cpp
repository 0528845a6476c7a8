// The launcher: turning and firing.
#include "audio/effect_numbers.h"
#include "rules/rules_internal.h"
#include "state/command_codes.h"

namespace {
// Counted from the last shot's firing, not its landing: after a shot at frame 100 the next can
// leave by itself from frame 280.
constexpr int32_t AutoFireFrames = 180;
// Angles the direction table covers and that still climb: Angle 63 would be
// a horizontal shot that never comes to rest.
constexpr int16_t LowestSetAngle = 0;
constexpr int16_t HighestSetAngle = 62;

// Right lowers Angle. Turning stops at 1, and at the stop there is no sound.
void TurnRight(bool sound) {
  PlayerStateRecord& side = CurrentSide();
  if (side.Angle <= 1) return;
  --side.Angle;
  if (sound) RulesPlayEffect(Effect::LauncherTurn);
}

void TurnLeft(bool sound) {
  PlayerStateRecord& side = CurrentSide();
  if (side.Angle >= 61) return;
  ++side.Angle;
  if (sound) RulesPlayEffect(Effect::LauncherTurn);
}
}  // namespace

// Firing comes before turning, so an automatic shot leaves at the angle held before this frame's
// turn.
void LauncherStep() {
  PlayerStateRecord& side = CurrentSide();
  if (side.Active == 1 && (side.Command == Command::Fire || side.FrameCount >= side.LastShotFrame + AutoFireFrames)) {
    SetShotVelocity(side.Angle, side.ShotVelX, side.ShotVelY);
    RulesPlayEffect(Effect::ShotFired);
    if (side.LoadedKind == KindFire) RulesPlayEffectLooping(Effect::FireInFlight);
    side.Active = 0;
    side.LastShotFrame = side.FrameCount;
  }
  // Down turns away from the middle angle 31, Up turns towards it. Both are rewritten to Left or
  // Right, which the code below carries out; Up at exactly 31 does nothing.
  if (side.Command == Command::Down) side.Command = side.Angle > 31 ? Command::Left : Command::Right;
  if (side.Command == Command::Up) {
    if (side.Angle > 31)
      side.Command = Command::Right;
    else if (side.Angle < 31)
      side.Command = Command::Left;
  }
  const int16_t command = side.Command;
  if (command == Command::Right) TurnRight(true);
  if (command == Command::Left) TurnLeft(true);
  if (command == Command::TwoStepsRight) {
    TurnRight(true);
    TurnRight(false);
  }
  if (command == Command::TwoStepsLeft) {
    TurnLeft(true);
    TurnLeft(false);
  }
  // Sets Angle directly, past the turning stops: command 72 gives 62, while 73 gives 63 and is
  // ignored.
  if (command >= Command::SetAngle && command <= Command::LastSetAngle) {
    const int16_t angle = static_cast<int16_t>(command - Command::SetAngle);
    if (angle >= LowestSetAngle && angle <= HighestSetAngle) {
      side.Angle = angle;
      RulesPlayEffect(Effect::LauncherTurn);
    }
  }
}
