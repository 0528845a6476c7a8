// The whole rules state at once: its reset, its hash and its text.
//
// rules_reset.cpp: the reset.
// game_state.cpp: the hash and the text.
#pragma once
#include <cstdint>
#include <string>

// Puts every rules record back to its start-up state (tests).
void ResetRulesState();
// Hash of the whole game state (both sides, sprite table, random state) for
// the harness trace, and the playfield as text for the harness state file.
uint64_t HashGameState();
std::string DescribeSidesForState();
// The random table's 256 entries on one line, as the state file shows it
// the frame a round starts.
std::string DescribeRandomTable();
