// Playing one shipped puzzle map headless: the computer opponent aims and
// fires for side 0 while the rules run as in a real round at level 2, the
// ceiling coming down after every countdown, in the puzzle mode's frame
// order with the real sprite pass (modes/computer_rounds.h).
#pragma once
#include <cstdint>

#include "modes/computer_rounds.h"

struct StagePlayResult : PuzzlePlayResult {
  bool loaded = false;  // the map file was there and whole
};

// round is what the computer is told (the stage's round along the route).
StagePlayResult PlayStage(int32_t map, int16_t round, int32_t shotBound);

// The route round (1..30) a puzzle map is played in: its node's level and
// its place in the group; course 1 and the demonstration maps count from 1.
int16_t RouteRoundOfMap(int32_t map);

// Reads the shipped puzzle map and starts the computer's round on it.
void StartStageRound(int32_t map, int16_t round);
