// The best-five tables rolling up the screen over floating bubbles.
#pragma once
#include <string>

struct RankingEntry;

// One row of a rolled table: rank, score, name and round (" ALL" for a
// finished game); VS CPU rounds of the short course are shown as 1..3.
std::string RankingRollRow(int rank, const RankingEntry& entry, bool vsCpu);
// Runs both rolls; returns early when the player ends the display.
void RunRankingRolls();
