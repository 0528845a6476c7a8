// One puzzle round played headless in the puzzle mode's frame order, side 0
// in the computer opponent's hands: the map loaded as a round starts, READY
// and GO, then every frame the field update, the side drawing, the sprite
// pass (with its random draws) and the computer's command after the wait.
// Whatever pictures are loaded are drawn; with none loaded nothing is drawn
// and the rules run exactly as they would on screen.
#pragma once
#include <cstdint>

// Sets up the round on puzzle map `map` as the puzzle mode does at level 2;
// `round` is the route round the computer is told and the stage shown.
void StartPuzzleRound(int32_t map, int16_t round);

// One frame; returns the field update's result (0 playing, 1 lost,
// 2 cleared). The round is over once it is not 0.
int16_t PlayPuzzleFrame();
