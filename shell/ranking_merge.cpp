#include "shell/ranking_merge.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool SameRow(const RankingEntry& a, const RankingEntry& b) {
  return a.score == b.score && a.round == b.round && std::memcmp(a.name, b.name, sizeof a.name) == 0;
}

// from less the rows of what, each row of what taking away one equal row.
std::vector<RankingEntry> Without(std::vector<RankingEntry> from, const std::vector<RankingEntry>& what) {
  for (const RankingEntry& row : what) {
    const auto found = std::find_if(from.begin(), from.end(), [&](const RankingEntry& r) { return SameRow(r, row); });
    if (found != from.end()) from.erase(found);
  }
  return from;
}

std::vector<RankingEntry> Rows(const RankingTable& table) { return {std::begin(table.rows), std::end(table.rows)}; }

}  // namespace

RankingTable MergeRankingTable(const RankingTable& mine, const RankingTable& known, const RankingTable& onDisk) {
  const std::vector<RankingEntry> removed = Without(Rows(known), Rows(mine));
  const std::vector<RankingEntry> added = Without(Rows(mine), Rows(known));
  std::vector<RankingEntry> merged = Without(Rows(onDisk), removed);
  // From the worst up, so that added rows of one score keep their order.
  for (auto row = added.rbegin(); row != added.rend(); ++row) {
    const auto place =
        std::find_if(merged.begin(), merged.end(), [&](const RankingEntry& r) { return row->score >= r.score; });
    merged.insert(place, *row);
  }
  RankingTable table = mine;
  for (size_t n = 0; n < std::size(table.rows) && n < merged.size(); ++n) table.rows[n] = merged[n];
  return table;
}
