/*
 * Plays a round on two fields, with the plan's callbacks supplying what differs between modes.
 * Each pass updates and draws, presents, waits, and then prepares aim and commands, which the next
 * frame's update finds in place. TwoFieldLoss stamps LoseFrame and ClearFrame, and the update loop
 * reads them to keep a stopped side from losing again.
 */
#include "modes/two_field_round.h"

#include <cstddef>  // before the display headers, which use size_t

#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/attract_wait.h"
#include "modes/modes.h"
#include "modes/synctest.h"
#include "rules/rules.h"
#include "state/round_end_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {
// Turns StartTick from a start into a duration, so it must run once per side: 1000 stopped at 2800
// becomes 1800. The unsigned subtraction holds across a wrap of the tick counter.
void StopSide(PlayerStateRecord& side) {
  side.Active = 0;
  side.StartTick = static_cast<int32_t>(FrameTicks() - static_cast<uint32_t>(side.StartTick));
}
}  // namespace

namespace {
void TwoFieldFrameOnce(const TwoFieldRoundPlan& plan) {
  for (PlayerStateRecord& side : PlayerState) side.FrameCount += 1;
  TransferAttacks(plan.handicap);
  RestoreBackground();
  for (int16_t step = 0; step < 2; ++step) {
    const auto i = static_cast<int16_t>((plan.firstSide + step) & 1);
    // A side already stopped by the other's loss this frame cannot lose too.
    const bool playing = PlayerState[i].ClearFrame == 0 && PlayerState[i].LoseFrame == 0;
    if (UpdateField2P(i) == 1 && playing && plan.loss != nullptr) plan.loss(i);
    DrawPlayerSide(i);
  }
  CharacterIdleAnimation(plan.idleX, plan.idleY);
  AnimateSprites2P();
  if (plan.overlay != nullptr) plan.overlay();
}
}  // namespace

void TwoFieldFrame(const TwoFieldRoundPlan& plan) {
  // Pumped outside RunRoundFrame, so a frame run twice by the synctest does not pump twice.
  if (plan.attract) PumpMessages();
  RunRoundFrame([&plan] { TwoFieldFrameOnce(plan); });
}

bool TwoFieldWait(const TwoFieldRoundPlan& plan, uint32_t deadline) {
  if (plan.wait != nullptr) return plan.wait(deadline);
  // AttractWait answers true to leave, the reverse of this function's result.
  if (plan.attract) return !AttractWait(deadline);
  return FrameWait(deadline, 2, plan.filteredSides);
}

void TwoFieldAfterWait(const TwoFieldRoundPlan& plan) {
  for (PlayerStateRecord& side : PlayerState)
    if (side.FireCooldown > 0) --side.FireCooldown;
  for (int16_t i = 0; i < plan.aimedSides && i < 2; ++i) ApplyPointerAim(i);
  if (plan.commands != nullptr) plan.commands();
}

bool PlayTwoFieldRound(const TwoFieldRoundPlan& plan) {
  uint32_t next = FrameTicks() + FramePeriod;
  while (RoundOver == 0) {
    TwoFieldFrame(plan);
    PresentFrame();
    if (!TwoFieldWait(plan, next)) return false;
    TwoFieldAfterWait(plan);
    // Counted from now rather than from the old deadline, so a late frame is not made up by
    // shorter ones.
    next = FrameTicks() + FramePeriod;
  }
  return true;
}

void TwoFieldLoss(int16_t loser, int32_t loserDelay, int32_t winnerDelay, void (*atWinner)(int16_t winner)) {
  const int16_t winner = static_cast<int16_t>(1 - (loser & 1));
  PlayerStateRecord& lost = PlayerState[loser & 1];
  PlayerStateRecord& won = PlayerState[winner];
  PlaySoundEffect(Effect::SideLost);
  StopSide(lost);
  lost.LoseFrame = lost.FrameCount + loserDelay;
  // The callback and the bubble release run with the winner current; afterwards the loser is made
  // current.
  CurrentPlayer = winner;
  StopSide(won);
  won.ClearFrame = won.FrameCount + winnerDelay;
  if (atWinner != nullptr) atWinner(winner);
  ReleaseFieldBubbles(winner);
  CurrentPlayer = static_cast<int16_t>(loser & 1);
  RoundResult = RoundEnd::Decided;
}

void CpuCommandFor(int16_t side, int16_t skill, int16_t round) {
  PlayerState[side & 1].Command = CpuThink(side, skill, round);
}
