// The choice of the next bubble and the colour census.
#include "rules_fixture.h"

namespace {
class NextBubble : public RulesTest {};

TEST_F(NextBubble, NothingReachableRepeatsTheLastDrawnColour) {
  // A sealed bottom row of blocks hides every colour from the open space.
  std::vector<std::string> rows(11, ".");
  rows[0] = "1 2 3 4 5 6 7 8";
  rows[10] = "B B B B B B B B";
  BuildField(1, 0, rows);
  EXPECT_EQ(PlayerState[0].LoadedKind, 5);
  EXPECT_EQ(PlayerState[0].NextKind, 5);
  EXPECT_EQ(PlayerState[0].DrawCount, 2);
}

TEST_F(NextBubble, OnlyColoursBorderingTheOpenSpaceAreDrawn) {
  std::vector<std::string> rows = {"1 1 1 1 1 1 1 1", " 2 2 2 2 2 2 2"};
  BuildField(1, 0, rows);
  for (int i = 0; i < 50; ++i) {
    ASSERT_EQ(NextBubbleKind(), 2);
  }
  EXPECT_EQ(ReachableColours(), 1);
  EXPECT_EQ(CountColours(8), 2);
}

TEST_F(NextBubble, ForcedEntriesByDrawNumber) {
  BuildField(1, 0, {"1 2 3"});
  PlayerStateRecord& side = PlayerState[0];
  side.DrawCount = 0;
  side.LastDrawnKind = 5;
  side.ForcedKinds[0] = {9, 2};
  side.ForcedKinds[1] = {10, -1};  // matches every draw not matched before it
  side.ForcedKinds[2] = {11, 3};   // never reached
  const int16_t expected[] = {10, 9, 10, 10};
  for (int16_t kind : expected) {
    EXPECT_EQ(NextBubbleKind(), kind);
  }
  EXPECT_EQ(side.LastDrawnKind, 5);  // forced kinds are not remembered
}

TEST_F(NextBubble, ForcedRandomColourUsesTheAllowedColours) {
  BuildField(1, 0, {"1 2 3"});
  PlayerStateRecord& side = PlayerState[0];
  for (int32_t& flag : side.AllowedColours) flag = 0;
  side.AllowedColours[6] = 1;
  side.ForcedKinds[0] = {13, -1};
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(NextBubbleKind(), 7);
  }
  side.AllowedColours[6] = 0;
  EXPECT_EQ(NextBubbleKind(), 1);  // no colour allowed at all: colour 1
}

TEST_F(NextBubble, VersusDrawsComeFromTheTable) {
  FillRandomTable();
  BuildField(2, 0, {"1 2 3 4"}, 1);
  const int16_t cursor = PlayerState[0].TableCursorUp;
  const uint32_t seed = RandomState.Seed;
  const int16_t k = NextBubbleKind();
  EXPECT_GE(k, 1);
  EXPECT_LE(k, 4);
  EXPECT_GT(PlayerState[0].TableCursorUp, cursor);
  EXPECT_EQ(RandomState.Seed, seed);  // rand() untouched
}

TEST_F(NextBubble, HostileTableCannotHangTheDraw) {
  BuildField(2, 0, {"3 3"}, 1);
  for (int16_t& v : RandomTable) v = 0;  // every draw is colour 1, which is not present
  EXPECT_EQ(NextBubbleKind(), 3);
}
}  // namespace
