// The shot's flight: its velocity from the angle, the sub-steps with the
// walls, a frame of flight up to the contact that attaches it, and the
// side-effect-free prediction of a flight the computer and the aiming guide use.
#include "audio/effect_numbers.h"
#include "rules/rules_internal.h"

namespace {
// A real flight takes under 800 sub-steps; the bound only guards the loop.
constexpr int32_t MaxSimulatedSubSteps = 4096;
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

SimulatedShot ShotSimulatePath(int16_t angle, ShotPathVisitor visitor, void* context) {
  const PlayerStateRecord& side = CurrentSide();
  int32_t x = side.ShotX, y = side.ShotY, velX = 0, velY = 0;
  SetShotVelocity(angle, velX, velY);
  SimulatedShot shot;
  for (int32_t sub = 1; sub <= MaxSimulatedSubSteps; ++sub) {
    MoveShotSubStep(x, y, velX, velY, false);
    shot.x = static_cast<int16_t>(x / 256);
    shot.y = static_cast<int16_t>(y / 256);
    if (visitor != nullptr) visitor(sub, shot.x, shot.y, context);
    shot.contact = FindContact(shot.x, shot.y);
    if (shot.contact.contact) break;
  }
  return shot;
}

SimulatedShot ShotSimulate(int16_t angle) { return ShotSimulatePath(angle, nullptr, nullptr); }
