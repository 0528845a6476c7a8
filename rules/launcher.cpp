// The launcher: turning, firing, and the shot's flight in four sub-steps.
#include "audio/effect_numbers.h"
#include "rules/rules_internal.h"
#include "state/command_codes.h"

namespace {
constexpr int32_t AutoFireFrames = 180;
// Angles the direction table covers and that still climb: Angle 63 would be
// a horizontal shot that never comes to rest.
constexpr int16_t LowestSetAngle = 0;
constexpr int16_t HighestSetAngle = 62;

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

void SetShotVelocity(int16_t angle, int32_t& velX, int32_t& velY) {
  const int32_t a = 31 - angle;
  const int32_t m = a < 0 ? -a : a;
  if (m > 32) {  // never set; a stored angle out of the table stays put
    velX = velY = 0;
    return;
  }
  velX = a >= 0 ? Sine[m] : -Sine[m];
  velY = -Sine[32 - m];
}

void LauncherStep() {
  PlayerStateRecord& side = CurrentSide();
  if (side.Active == 1 && (side.Command == Command::Fire || side.FrameCount >= side.LastShotFrame + AutoFireFrames)) {
    SetShotVelocity(side.Angle, side.ShotVelX, side.ShotVelY);
    RulesPlayEffect(Effect::ShotFired);
    if (side.LoadedKind == KindFire) RulesPlayEffectLooping(Effect::FireInFlight);
    side.Active = 0;
    side.LastShotFrame = side.FrameCount;
  }
  if (side.Command == Command::Down) side.Command = side.Angle > 31 ? Command::Left : Command::Right;
  if (side.Command == Command::Up) {
    if (side.Angle > 31) side.Command = Command::Right;
    else if (side.Angle < 31) side.Command = Command::Left;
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
  if (command >= Command::SetAngle && command <= Command::LastSetAngle) {
    const int16_t angle = static_cast<int16_t>(command - Command::SetAngle);
    if (angle >= LowestSetAngle && angle <= HighestSetAngle) {
      side.Angle = angle;
      RulesPlayEffect(Effect::LauncherTurn);
    }
  }
}

// One sub-step of a flight; the walls reflect the shot within the sub-step.
void MoveShotSubStep(int32_t& x, int32_t& y, int32_t& velX, int32_t velY, bool sound) {
  const PlayerStateRecord& side = CurrentSide();
  x += velX / 4;
  y += velY / 4;
  if (x < side.LeftBound) {
    x = 2 * side.LeftBound - x;
    velX = -velX;
    if (sound) RulesPlayEffect(Effect::Tick);
  }
  if (x >= side.RightBound) {
    x = 2 * side.RightBound - x;
    velX = -velX;
    if (sound) RulesPlayEffect(Effect::Tick);
  }
}

FlightOutcome ShotFlightStep(bool twoField) {
  PlayerStateRecord& side = CurrentSide();
  FlightOutcome outcome;
  for (int sub = 0; sub < 4; ++sub) {
    MoveShotSubStep(side.ShotX, side.ShotY, side.ShotVelX, side.ShotVelY, true);
    const int16_t px = static_cast<int16_t>(side.ShotX / 256);
    const int16_t py = static_cast<int16_t>(side.ShotY / 256);
    const ContactResult contact = FindContact(px, py);
    if (!contact.contact) {
      side.LastFreeX = px;
      side.LastFreeY = py;
      continue;
    }
    const int16_t count = AttachShot(contact, px, py, twoField);
    if (count < 0) continue;  // the fire bubble burnt its way through and flies on
    outcome.rested = true;
    outcome.count = count;
    outcome.x = px;
    outcome.y = py;
    return outcome;
  }
  return outcome;
}

void ResetShotToLauncher() {
  PlayerStateRecord& side = CurrentSide();
  side.ShotVelX = side.ShotVelY = 0;
  side.ShotX = side.LauncherX * 256 + 128;
  side.ShotY = side.LauncherY * 256 + 128;
}
