// The frame of a round on two fields, in the order every two-field screen
// keeps: the counts, the attacks passing over, the background restored, each
// side's update (with the mode's loss handling) and drawing, the player's
// character between the fields, the sprite pass, the mode's overlay, the
// present, the wait, the cooldowns, the pointer aim and the computer's
// commands. The VS modes, the VS demonstration, the network rounds, the tests
// and the benchmarks all play their rounds through it; what differs between
// them is in the plan.
#pragma once
#include <cstdint>

struct TwoFieldRoundPlan {
  // Attacks received are scaled by the handicaps (two players on one machine).
  bool handicap = false;
  // Top-left of the player's character between the fields.
  int16_t idleX = 144, idleY = 192;
  // Called when side `loser` lost in its update, before the side is drawn.
  void (*loss)(int16_t loser) = nullptr;
  // Called after the sprite pass, before the frame is presented.
  void (*overlay)() = nullptr;
  // Sides whose held fire is let through once per cooldown (1: side 0 only,
  // 2: both), and sides the pointer aims after the wait.
  int16_t filteredSides = 1;
  int16_t aimedSides = 1;
  // The attract cycle's round: a message pumped before each frame, and fire
  // or "Game Start" in the wait leaves the round.
  bool attract = false;
  // Replaces the frame's wait (the network exchange); true to go on.
  bool (*wait)(uint32_t deadline) = nullptr;
  // Called last in the frame: the computer's commands for its sides.
  void (*commands)() = nullptr;
  // The side whose field is updated first: network play updates the parent
  // copy's player first on both copies.
  int16_t firstSide = 0;
};

// The frame up to the overlay: nothing is presented.
void TwoFieldFrame(const TwoFieldRoundPlan& plan);
// The frame's wait until deadline; false when the round is left at once
// ("Return to Demonstration", or fire in the attract cycle).
bool TwoFieldWait(const TwoFieldRoundPlan& plan, uint32_t deadline);
// After the wait: the cooldowns, the pointer aim, the computer's commands.
void TwoFieldAfterWait(const TwoFieldRoundPlan& plan);
// Frames of 5 frame ticks, presented, while RoundOver is 0; false when the
// round was left.
bool PlayTwoFieldRound(const TwoFieldRoundPlan& plan);

// The loss both fields share: effect 17, both sides stopped with their clocks
// turned into the round's time, the loser's LoseFrame and the winner's
// ClearFrame that many frames ahead, the winner's bubbles released, and
// RoundResult 1. atWinner runs once the winner is stopped, before its
// bubbles are released (the mode's time bonus and voice).
void TwoFieldLoss(int16_t loser, int32_t loserDelay, int32_t winnerDelay, void (*atWinner)(int16_t winner) = nullptr);

// The computer's command for a side, as CpuThink gives it.
void CpuCommandFor(int16_t side, int16_t skill, int16_t round);
