// The fields as the harness's state file shows them, and the state hash.
#include <sstream>

#include "rules_fixture.h"

namespace {
// Pins down the state text word by word and checks that the hash reacts to changes. The tests set
// fields by hand, then read the output of DescribeSidesForState and DescribeRandomTable back
// through string streams, so a changed order or count of values fails.
class GameStateText : public RulesTest {};

TEST_F(GameStateText, TwoSidesWithThirteenRowsOfSeventeenCells) {
  BuildField(1, 0, {"1 2 . 4"});
  std::istringstream text(DescribeSidesForState());
  std::string line;
  int sides = 0, rows = 0;
  while (std::getline(text, line)) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "side") {
      ++sides;
      // rfind with position 0 tests only the start of the line. The loaded kind that follows is
      // left open.
      EXPECT_EQ(line.rfind(sides == 1 ? "side 0 score 0 angle 31 loaded " : "side 1 score 0 angle 31 loaded ", 0), 0u)
          << line;
      // The one-player field places only side 0's launcher; side 1 keeps zeros.
      EXPECT_NE(line.find(" launcher " + std::string(sides == 1 ? "160 192" : "0 0") + " bounds "), std::string::npos);
    } else {
      ASSERT_EQ(word, "row");
      int r = -1, cells = 0, kind = 0;
      words >> r;
      // Row numbers start again for each side: the 14th row line, with rows at 13, must be row 0.
      EXPECT_EQ(r, rows % 13);
      std::vector<int> kinds;
      while (words >> kind) {
        kinds.push_back(kind);
        ++cells;
      }
      EXPECT_EQ(cells, 17);
      if (rows == 0) {
        EXPECT_EQ(kinds, (std::vector<int>{1, 2, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
      }
      ++rows;
    }
  }
  EXPECT_EQ(sides, 2);
  EXPECT_EQ(rows, 26);
}

TEST_F(GameStateText, SideLineEndsWithTheAttacksTheRisingGarbageAndTheCursors) {
  BuildField(2, 0, {"1 2"});
  PlayerState[1].IncomingAttack = 9;
  PlayerState[1].OutgoingAttack = 4;
  PlayerState[1].AttackHalf = 1;
  PlayerState[1].RisingGarbage[0] = {11, 3};
  PlayerState[1].RisingGarbage[6] = {7, 8};
  PlayerState[1].TableCursorUp = 17;
  PlayerState[1].TableCursorDown = 200;
  PlayerState[1].Character = 14;
  std::istringstream text(DescribeSidesForState());
  std::string line, side1;
  while (std::getline(text, line))
    if (line.rfind("side 1 ", 0) == 0) side1 = line;
  const size_t at = side1.find(" count ");
  ASSERT_NE(at, std::string::npos) << side1;
  std::istringstream rest(side1.substr(at));
  std::string word;
  int count = -1;
  // The count is read and dropped, so its value is not checked; the tail keeps its leading space.
  rest >> word >> count;
  std::string tail;
  std::getline(rest, tail);
  // Rising garbage is written as row and kind for each column: 11 3 for column 0, five empty
  // pairs, then 7 8 for column 6.
  EXPECT_EQ(tail, " attack 9 4 half 1 rising 11 3 0 0 0 0 0 0 0 0 0 0 7 8 cursors 17 200 character 14");
}

TEST_F(GameStateText, TableLineHoldsAllEntriesInOrder) {
  for (int i = 0; i < RandomTableSize; ++i) RandomTable[i] = static_cast<int16_t>(i * 100);
  std::istringstream text(DescribeRandomTable());
  std::string word;
  text >> word;
  EXPECT_EQ(word, "table");
  std::vector<int> entries;
  for (int v; text >> v;) entries.push_back(v);
  ASSERT_EQ(entries.size(), 256u);
  EXPECT_EQ(entries[0], 0);
  EXPECT_EQ(entries[255], 25500);
}

TEST_F(GameStateText, HashFollowsTheState) {
  BuildField(1, 0, {"1 2 3"});
  const uint64_t first = HashGameState();
  EXPECT_EQ(HashGameState(), first);
  // A draw changes no cell, so this shows that the hash covers the random state too.
  RuntimeRand();
  const uint64_t drawn = HashGameState();
  EXPECT_NE(drawn, first);
  PlayerState[1].Grid[5][5] = 1;
  EXPECT_NE(HashGameState(), drawn);
}
}  // namespace
