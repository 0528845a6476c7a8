// Countdown, ceiling, push-down, and the lose and clear checks.
#include "rules_fixture.h"

namespace {
class RoundState : public RulesTest {};

int CountSound(int16_t effect) {
  int n = 0;
  for (const RulesSoundRequest& r : RulesSoundLog()) n += r.effect == effect;
  return n;
}

TEST_F(RoundState, OnePlayerCeilingComesDownAfterTheCountdown) {
  Level = 2;
  BuildField(0, 0, {"1 2 3 4 5 1 2 3 4 5 1 2 3 4 5 1 2"});
  EXPECT_EQ(PlayerState[0].CeilingCountdown, 8);
  int warned = 0;
  for (int shot = 1; shot <= 8; ++shot) {
    RulesSoundLog().clear();
    // Shots at the far walls stick without bursting anything.
    Shoot(shot % 2 ? 3 : 59, static_cast<int16_t>(6 + shot % 2));
    warned += CountSound(7);
    if (shot < 8) {
      EXPECT_EQ(PlayerState[0].CeilingDrop, 0) << "shot " << shot;
    }
  }
  EXPECT_EQ(warned, 1);
  EXPECT_EQ(PlayerState[0].CeilingDrop, 1);
  EXPECT_EQ(CountSound(8), 1);
  EXPECT_EQ(PlayerState[0].CeilingCountdown, CountColours(8) + 3);
}

TEST_F(RoundState, SlowCeilingAddsFourAfterADescent) {
  Level = 2;
  SlowCeilingMap = 1;
  BuildField(0, 0, {"1 2 3 4 5"});
  EXPECT_EQ(PlayerState[0].CeilingCountdown, 8);  // the first count is not longer
  LowerCeiling1P(CurrentPlayer);
  EXPECT_EQ(PlayerState[0].CeilingCountdown, 5 + 5 - 2 + 4);
}

TEST_F(RoundState, LoweredCeilingMakesRowEightLose) {
  BuildField(0, 0, Rows(9, {{0, "1 2"}, {8, "3"}}));
  PlayerState[0].CeilingDrop = 2;
  UpdateRoundState(CurrentPlayer);
  EXPECT_EQ(PlayerState[0].FieldState, 1);
  PlayerState[0].CeilingDrop = 3;
  UpdateRoundState(CurrentPlayer);
  EXPECT_EQ(PlayerState[0].FieldState, 5);
  EXPECT_EQ(PlayerState[1].FieldState, 6);
  EXPECT_EQ(PlayerState[0].CeilingCountdown, 100);
}

TEST_F(RoundState, HeavyBlockInTheBottomRowsFallsOff) {
  BuildField(0, 0, Rows(11, {{0, "1 2 3"}, {9, " 4"}, {10, "H 5"}}));
  LowerCeiling1P(CurrentPlayer);
  EXPECT_EQ(PlayerState[0].Grid[0][10], 0);
  EXPECT_EQ(CountBehaviour(3), 1);
  EXPECT_EQ(PlayerState[0].FieldState, 5);  // colour 5 in row 10 is now below the line
}

TEST_F(RoundState, ClearingTheFieldEndsBeforeTheNextDraw) {
  BuildField(1, 0, {". . . . 1 1"});
  const int16_t draws = PlayerState[0].DrawCount;
  const int16_t countdown = PlayerState[0].CeilingCountdown;
  EXPECT_EQ(Shoot(31, 1), 2);
  EXPECT_EQ(PlayerState[0].DrawCount, draws);
  EXPECT_EQ(PlayerState[0].CeilingCountdown, countdown);
}

TEST_F(RoundState, OnlyBlocksAndPiecesLeftCountsAsCleared) {
  BuildField(1, 0, {"H a b", " . . 1 1"});
  EXPECT_EQ(Shoot(31, 1), 2);
}

TEST_F(RoundState, RestInRowElevenThatBurstsDoesNotLose) {
  std::vector<std::string> rows;
  for (int r = 0; r < 10; ++r) rows.emplace_back(r % 2 ? " 2 2 . . 2 2 2" : "2 2 2 . . 2 2 2");
  rows.emplace_back("2 2 2 1 1 2 2 2");
  BuildField(1, 0, rows);
  // Straight up from the launcher the shot touches row 10 and rests in row 11.
  EXPECT_EQ(Shoot(31, 1), 0);
  EXPECT_EQ(PlayerState[0].AttachRow, 11);
  EXPECT_NE(PlayerState[0].FieldState, 5);
}

TEST_F(RoundState, PushDownAddsATopRowByShift) {
  FillRandomTable();
  MapImage.AllowedColours[0] = MapImage.AllowedColours[1] = 1;
  BuildField(2, 1, {"1 1 2 2 1 1 2 2"}, 1);
  const int expectedTop[] = {7, 8};  // the shift flag becomes 1, then 0 again
  for (int push = 0; push < 2; ++push) {
    PushDown2P(CurrentPlayer);
    EXPECT_EQ(PlayerState[1].CeilingDrop, 1 - push);
    int top = 0;
    for (int col = 0; col < 8; ++col) top += PlayerState[1].Grid[col][0] != 0;
    EXPECT_EQ(top, expectedTop[push]);
    // Every row keeps its pixels and its shift; cells and sprites still agree.
    for (int16_t col = 0; col < 8; ++col) {
      for (int16_t row = 0; row <= 2; ++row) {
        if (PlayerState[1].Grid[col][row] == 0) continue;
        const Sprite& s = SpriteTable[PlayerState[1].GridSprite[col][row]];
        int16_t x = col, y = row;
        CellToPixel(x, y);
        EXPECT_EQ(s.X, x) << col << "," << row;
        EXPECT_EQ(s.Y, y) << col << "," << row;
        EXPECT_EQ(s.Row, row);
        EXPECT_TRUE(PlayerState[1].OccupiedArea.Contains(s.X, s.Y));
      }
    }
  }
  EXPECT_EQ(SpriteTable[PlayerState[1].GridSprite[0][2]].Y, 60);  // the map's row 0, two rows down
}

TEST_F(RoundState, VersusLoseSetsTheOtherSideWon) {
  BuildField(2, 0, Rows(12, {{0, "1"}}), 1);
  BuildField(2, 1, {"2"}, 1);
  CurrentPlayer = 0;
  PlaceBubble(1, 3, 11, 1, 479, 0);
  EXPECT_EQ(UpdateField2P(CurrentPlayer), 1);
  EXPECT_EQ(PlayerState[0].FieldState, 5);
  EXPECT_EQ(PlayerState[1].FieldState, 6);
  // The winner's update skips its garbage step from now on.
  CurrentPlayer = 1;
  PlayerState[1].RisingGarbage[0] = {5, 1};
  UpdateField2P(CurrentPlayer);
  EXPECT_EQ(PlayerState[1].RisingGarbage[0].Row, 5);
}

TEST_F(RoundState, DemonstrationKeepsTheOnePlayerCeiling) {
  ShellState.AttractActive = 1;
  BuildField(0, 0, {"1 2 3 4 5 6 7 8 1 2 3 4 5 6 7 8 1"});
  const int16_t countdown = PlayerState[0].CeilingCountdown;
  Shoot(3, 6);
  EXPECT_EQ(PlayerState[0].CeilingCountdown, countdown);
}

TEST_F(RoundState, GreyingTakesOneRowPerCallFromTheBottom) {
  BuildField(1, 0, {"1 2 3", " 4 5", "6"});
  const int areaBefore = PlayerState[0].OccupiedArea.Count();
  GreyNextRow(CurrentPlayer);
  EXPECT_EQ(PlayerState[0].Grid[0][2], 0);
  EXPECT_NE(PlayerState[0].Grid[0][1], 0);
  GreyNextRow(CurrentPlayer);
  EXPECT_EQ(PlayerState[0].Grid[0][1], 0);
  EXPECT_NE(PlayerState[0].Grid[0][0], 0);
  EXPECT_EQ(PlayerState[0].OccupiedArea.Count(), areaBefore);  // the squares stay
  EXPECT_EQ(CountBehaviour(2), 3);
}
}  // namespace
