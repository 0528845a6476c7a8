// The two sides' records and the playfield model shared by the rules.
// (Grown by the rules engine; the shell only needs Command.)
#pragma once
#include <cstdint>
#include <string>

struct PlayerStateRecord {
  int16_t Command = 0;   // 0 none, 1 fire, 2 left, 3 right, 4 up, 5 down, 11 start
  int16_t GuideOn = 0;
};

extern PlayerStateRecord PlayerState[2];

// Hash of the whole game state (both sides, sprite table, random state) for
// the harness trace, and the playfield as text for the harness state file.
uint64_t HashGameState();
std::string DescribeSidesForState();
