// The best-five tables and the three-letter name: where a score goes, and
// how the selection and the places move.
#include "modes/modes.h"
#include "state/game_config.h"

const char NameAlphabet[NameAlphabetSize + 1] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ;<>";

namespace {
constexpr int FirstLetter = 10;  // 'A'
constexpr int StepBack = 37;     // '<'
constexpr int EndName = 38;      // '>'
}  // namespace

int InsertRankingEntry(RankingTable& table, int32_t score, int16_t round) {
  if (score < table.rows[4].score) return -1;
  const RankingEntry entry{score, {' ', ' ', ' ', 0}, round, 0};
  table.rows[4] = entry;
  int row = 4;
  for (int r = 3; r >= 0; --r) {
    if (score < table.rows[r].score) break;
    table.rows[r + 1] = table.rows[r];
    table.rows[r] = entry;
    row = r;
  }
  return row;
}

void NameEntryFire(NameEntryState& entry) {
  if (entry.done()) return;
  const int selected = entry.selection;
  entry.selection = FirstLetter;
  if (selected == StepBack) {
    if (entry.position > 0) --entry.position;
    entry.name[entry.position] = ' ';
  } else if (selected == EndName) {
    entry.position = 5;
  } else {
    entry.name[entry.position] = NameAlphabet[selected];
    ++entry.position;
  }
}

void NameEntryStep(NameEntryState& entry, int direction) {
  entry.selection = ((entry.selection + direction) % NameAlphabetSize + NameAlphabetSize) % NameAlphabetSize;
}
