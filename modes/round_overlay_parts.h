// Pieces of the round overlays that the puzzle round and the two-field
// rounds share: READY and GO, the delayed sound, the clear texts with the
// time bonus, and the continue countdown.
#pragma once
#include <cstdint>

struct PlayerStateRecord;

// READY glides in at frame 8; GO at frame 30 starts both sides' clocks. f is
// side 0's frame. A round the computer plays alone for a check leaves the
// clocks alone, so that its state hangs on nothing but the board.
void RoundStartLetters(int32_t f, bool startClocks = true);
// Slots of the READY letters, from the frame they appear to GO.
extern int16_t LetterSlots[5];
// Plays the effect the field rules scheduled for frame f of side p.
void PlayDelayedSound(PlayerStateRecord& p, int32_t f);
// "PASSAGE TIME IS" centred on x above the winner's launcher; outside the
// attract cycle also the time bonus and the seconds the round took.
void DrawClearTexts(const PlayerStateRecord& winner, int16_t x);
// "PASSAGE TIME IS" still, centred on x, where the rising letters of it come
// to rest above side p's launcher.
void DrawPassageTimeLine(const PlayerStateRecord& p, int16_t x);

// After a loss: with a credit left, the continue countdown on P's record
// from frame f on (true); without, P's round ends ten frames from now (false).
bool OfferContinue(PlayerStateRecord& p, int32_t f);

// The four win letters glide in over the winner's launcher and the four
// lose letters over the loser's; their slots go to winSlots and loseSlots.
void SpawnResultLetters(int16_t winner, int16_t winSlots[4], int16_t loseSlots[4]);

struct CountdownRules {
  bool fireFromEitherSide = false;  // the computer's side offers the continue in VS play
  bool takesCredit = true;          // two players on one machine continue for free
  bool startShortens = true;        // not in a network game
};
// One frame of "CONTINUE" and its digit on P's record (F is P's frame): the
// end, the ticks, a fire that continues and a start that skips a digit.
void ContinueCountdown(PlayerStateRecord& p, int32_t f, const CountdownRules& rules);
