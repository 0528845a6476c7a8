#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "modes/modes.h"
#include "modes/ranking_roll.h"
#include "state/game_config.h"

namespace {

RankingTable Defaults() {
  return RankingTable{
      {{1000, "ABC", 5, 0}, {500, "DEF", 4, 0}, {100, "GHI", 3, 0}, {50, "JKL", 2, 0}, {10, "MNO", 1, 0}}};
}

std::string Names(const RankingTable& table) {
  std::string names;
  for (const RankingEntry& row : table.rows) names += std::string(row.name, 3) + "|";
  return names;
}

TEST(RankingInsert, WhereAScoreGoes) {
  struct Case {
    int32_t score;
    int expectedRow;
    const char* names;
  };
  const Case cases[] = {
      {9, -1, "ABC|DEF|GHI|JKL|MNO|"},                                         // below the fifth: no entry
      {10, 4, "ABC|DEF|GHI|JKL|   |"},                                         // equal to the fifth takes its place
      {51, 3, "ABC|DEF|GHI|   |JKL|"},     {1000, 0, "   |ABC|DEF|GHI|JKL|"},  // a tie goes above
      {999999, 0, "   |ABC|DEF|GHI|JKL|"},
  };
  for (const Case& c : cases) {
    RankingTable table = Defaults();
    EXPECT_EQ(InsertRankingEntry(table, c.score, 7), c.expectedRow) << c.score;
    EXPECT_EQ(Names(table), c.names) << c.score;
    if (c.expectedRow < 0) continue;
    const RankingEntry& row = table.rows[c.expectedRow];
    EXPECT_EQ(row.score, c.score);
    EXPECT_EQ(row.round, 7);
    EXPECT_EQ(row.name[3], 0);
  }
}

struct NameCase {
  const char* keys;  // f fire, < one step down, > one step up
  const char* name;
  int position;
};

TEST(NameEntry, PicksStepsBackAndEnds) {
  const NameCase cases[] = {
      {"fff", "AAA", 3},
      {">f>>f>f", "BCB", 3},
      {"<<<<<<<<<<f", "0  ", 1},      // ten down from 'A' is '0'
      {"<<<<<<<<<<<f", "   ", 5},     // one more wraps to '>': ends the entry
      {"<<<<<<<<<<<<f", "   ", 0},    // '<' at the first place blanks it and stays
      {"ff<<<<<<<<<<<<f", "A  ", 1},  // '<' steps back and blanks the second A
      {"ffffff", "AAA", 3},           // fire after the third place changes nothing
  };
  for (const NameCase& c : cases) {
    NameEntryState entry;
    for (const char* k = c.keys; *k; ++k) {
      if (*k == 'f') NameEntryFire(entry);
      if (*k == '<') NameEntryStep(entry, -1);
      if (*k == '>') NameEntryStep(entry, 1);
    }
    EXPECT_EQ(std::string(entry.name), c.name) << c.keys;
    EXPECT_EQ(entry.position, c.position) << c.keys;
    EXPECT_EQ(entry.selection, 10) << c.keys;  // back on 'A' after every fire
  }
}

TEST(NameEntry, TypedLettersAndDigitsEnterAtOnce) {
  struct TypedCase {
    const char* typed;
    const char* name;
    int position;
  };
  const TypedCase cases[] = {
      {"abc", "ABC", 3},                        // lower case is entered as capitals
      {"Z9", "Z9 ", 2},   {"ab\bc", "AC ", 2},  // Backspace steps back and blanks
      {"\bq", "Q  ", 1},                        // Backspace at the first place stays there
      {"x\r", "X  ", 5},                        // Enter ends with the rest blank
      {"a-!b", "AB ", 2},                       // other characters are not part of a name
      {"abcd", "ABC", 3},                       // nothing after the third place
  };
  for (const TypedCase& c : cases) {
    NameEntryState entry;
    entry.selection = 20;  // typing does not depend on what is selected
    for (const char* k = c.typed; *k; ++k) NameEntryType(entry, *k);
    EXPECT_EQ(std::string(entry.name), c.name) << c.typed;
    EXPECT_EQ(entry.position, c.position) << c.typed;
  }
  NameEntryState entry;
  EXPECT_FALSE(NameEntryType(entry, '-'));
  EXPECT_TRUE(NameEntryType(entry, 'k'));
}

TEST(NameEntry, SelectionWrapsBothWays) {
  NameEntryState entry;
  entry.selection = 0;
  NameEntryStep(entry, -1);
  EXPECT_EQ(NameAlphabet[entry.selection], '>');
  NameEntryStep(entry, 1);
  EXPECT_EQ(NameAlphabet[entry.selection], '0');
}

TEST(RankingRoll, RowsAsRolled) {
  struct Case {
    RankingEntry entry;
    bool vsCpu;
    const char* row;
  };
  const Case cases[] = {
      {{1000, "ABC", 5, 0}, false, "   1      10000  ABC      5"},
      {{0, "A  ", 0, 0}, false, "   1         00  A      ALL"},
      {{120, "XYZ", 14, 0}, true, "   1       1200  XYZ      2"},  // short course: 13..15 roll as 1..3
      {{120, "XYZ", 12, 0}, true, "   1       1200  XYZ     12"},
      {{120, {'Q', 'R', 'S', 'T'}, 3, 0}, false, "   1       1200  QRS      3"},  // no terminator in the file
  };
  for (const Case& c : cases) EXPECT_EQ(RankingRollRow(1, c.entry, c.vsCpu), c.row);
}

}  // namespace
