// The best-five tables and the three-letter name: where a score goes, and
// how the selection and the places move.
#include "modes/modes.h"
#include "state/game_config.h"

const char NameAlphabet[NameAlphabetSize + 1] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ;<>";

namespace {
// These three are positions in NameAlphabet, so a change to the order of that string must be
// matched here.
constexpr int FirstLetter = 10;  // 'A'
constexpr int StepBack = 37;     // '<'
constexpr int EndName = 38;      // '>'
}  // namespace

// The rows must already run from high to low. A new score passes an equal older one: 30 into 50,
// 40, 30, 20, 10 replaces the 10, climbs past 20 and the old 30, stops at 40 and returns 2.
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
  // Read before the reset below, which puts the selection back on A for the next place.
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

bool NameEntryType(NameEntryState& entry, char typed) {
  int index = -1;
  if (typed == '\b') {
    index = StepBack;
  } else if (typed == '\r' || typed == '\n') {
    index = EndName;
  } else if (typed >= '0' && typed <= '9') {
    index = typed - '0';
  } else if (typed >= 'A' && typed <= 'Z') {
    index = FirstLetter + typed - 'A';
  } else if (typed >= 'a' && typed <= 'z') {
    index = FirstLetter + typed - 'a';
  }
  if (index < 0) return false;
  entry.selection = index;
  NameEntryFire(entry);
  return true;
}

void NameEntryStep(NameEntryState& entry, int direction) {
  // The inner remainder can be negative in C++: one step back from 0 gives -1, which adding the
  // size turns into the last index.
  entry.selection = ((entry.selection + direction) % NameAlphabetSize + NameAlphabetSize) % NameAlphabetSize;
}
