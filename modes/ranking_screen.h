// The ranking entry screens of the two modes.
#pragma once
#include <cstdint>

struct RankingTable;

// Which table and where its columns lie.
struct RankingLayout {
  bool vsCpu;
  int32_t rankX, roundX, scoreX, nameX;
};

// Inserts side 0's score and the round, then shows the table and takes the
// name; saves the option file at once when the score made the table.
void RunRankingEntry(RankingTable& table, int16_t round, const RankingLayout& layout);
