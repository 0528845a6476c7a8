// Two copies of the game on one home share the option file: whoever saves
// last must not write its old best-five tables over the other's.
#pragma once
#include "state/game_config.h"

// The table to save: the one on disk now, less the rows this copy removed
// since `known` (the table as this copy last read or wrote it) and with the
// rows it added, best first, cut to five. An equal score counts as the
// newer: this copy's rows stand above the disk's equal ones, as a new entry
// stands above an equal one. Rows are the same when score, name and round
// are; each is counted, so the same row twice stays twice and no merge
// makes one row two.
RankingTable MergeRankingTable(const RankingTable& mine, const RankingTable& known, const RankingTable& onDisk);
