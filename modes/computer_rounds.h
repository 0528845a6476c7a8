// Rounds the computer plays alone, in the modes' own frame order, nothing
// presented and nothing waited for: a puzzle round with side 0 in its hands,
// and a two-field round with the computer on both sides. The content checks
// of the shipped maps, the map editor's check and the benchmarks play them.
// Whatever pictures are loaded are drawn; with none loaded (or under
// UnseenDrawing) nothing is drawn and the rules run exactly as on screen.
#pragma once
#include <cstdint>

#include "modes/two_field_round.h"
#include "state/map_format.h"

// --- puzzle rounds ---------------------------------------------------------------
// Sets up a round on `image` as the puzzle mode does at level 2 for the
// puzzle map `map` (its rule set, course and slow ceiling); `round` is the
// route round the computer is told and the guide follows. Every rules
// record starts afresh.
void StartComputerPuzzleRound(MapImageRecord image, int32_t map, int16_t round);
// One frame: the field update, the side drawing, the sprite pass with its
// random draws, READY and GO, then the computer's command. Returns the field
// update's result (0 playing, 1 lost, 2 cleared).
int16_t PlayComputerPuzzleFrame();

struct PuzzlePlayResult {
  bool cleared = false;
  bool lost = false;
  int32_t shots = 0;  // shots fired until the round ended (or a bound was met)
  int16_t drops = 0;  // rows the ceiling came down
  int32_t frames = 0;
};
// Plays the round started last until it ends, frameBound frames have passed
// or more than shotBound shots were fired.
PuzzlePlayResult PlayComputerPuzzleRound(int32_t frameBound, int32_t shotBound);

// --- two-field rounds --------------------------------------------------------------
struct VsRoundResult {
  int16_t loser = -1;  // -1: nobody lost within the frame limit
  int32_t frames = 0;
  int32_t shots[2] = {};
  uint64_t hash = 0;
};

// Sets up a VS round on `image` at level 2 from a freshly filled random
// table; the rest of the rules state goes on from where it is.
void StartComputerVsRound(MapImageRecord image);
// One frame with the computer at `skill` for `round` on both sides; returns
// the side that lost in it, or -1.
int16_t PlayComputerVsFrame(int16_t skill, int16_t round, VsRoundResult& result);
// The plan of those frames: the computer at `skill` for `round` on both
// sides, READY and GO, and the loss of a VS round.
TwoFieldRoundPlan ComputerVsRoundPlan(int16_t skill, int16_t round);
// Plays the round started last until a side loses or frameLimit frames have passed.
VsRoundResult PlayComputerVsRound(int16_t skill, int16_t round, int32_t frameLimit);
