// The round sequencer of the games between two people, on one machine and
// over the network: TwoPlayerOverlay (modes.h) runs once a frame after the
// sprite pass and before the present.
#pragma once
#include <cstdint>

// Slots of the sprites the overlay takes away again: the eight letters of a
// round win when the match is won, and the three banner sprites when the
// countdown starts (-1: none). Each round writes them before it reads them,
// so a mode loop need not reset the record between rounds.
struct TwoPlayerOverlayRecord {
  int16_t winLetters[4] = {-1, -1, -1, -1};
  int16_t loseLetters[4] = {-1, -1, -1, -1};
  int16_t banner[3] = {-1, -1, -1};
  int16_t bannerSide = 0;
};
extern TwoPlayerOverlayRecord TwoPlayerOverlayState;
