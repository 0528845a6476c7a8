// The ranking entry screens of the two modes.
#pragma once
#include <cstdint>

struct RankingTable;

// Which table and where its columns lie.
struct RankingLayout {
  bool vsCpu;
  int32_t rankX, roundX, scoreX, nameX;
};

extern const RankingLayout PuzzleRankingLayout;
extern const RankingLayout VsCpuRankingLayout;

// The five rows of the table as the entry screen draws them, whatever the
// option file put in them.
void DrawRankingRows(const RankingTable& table, const RankingLayout& layout);
// Inserts side 0's score and the round, then shows the table and takes the
// name; saves the option file at once when the score made the table.
void RunRankingEntry(RankingTable& table, int16_t round, const RankingLayout& layout);
