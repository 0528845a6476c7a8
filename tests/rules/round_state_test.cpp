// Countdown, ceiling, push-down, and the lose and clear checks.
#include "rules_fixture.h"
#include "state/field_state_codes.h"

namespace {
// Checks when a round warns, lowers its ceiling, pushes rows down and ends. The tests build a
// small field, set CeilingDrop, FieldState or the countdown's inputs, and then either play whole
// shots through Shoot or call a single rule such as UpdateRoundState or LowerCeiling1P. An update
// returns 0 while the round goes on, 1 when it is lost and 2 when it is cleared. In puzzle play
// CeilingDrop counts lowered rows, but in versus play it is the shift flag of row 0, which is why
// only puzzle play adds it to the lowest row.
class RoundState : public RulesTest {};

// Counts since the log was last cleared, so callers clear it where their period begins.
int CountSound(int16_t effect) {
  int n = 0;
  for (const RulesSoundRequest& r : RulesSoundLog()) n += r.effect == effect;
  return n;
}

TEST_F(RoundState, OnePlayerCeilingComesDownAfterTheCountdown) {
  Level = 2;
  BuildField(0, 0, {"1 2 3 4 5 1 2 3 4 5 1 2 3 4 5 1 2"});
  // 5 colours + 5 - level 2 = 8 shots until the descent.
  EXPECT_EQ(PlayerState[0].CeilingCountdown, 8);
  int warned = 0;
  for (int shot = 1; shot <= 8; ++shot) {
    // Cleared before each shot: the warning is therefore summed over the loop, while the count of
    // sound 8 after it covers only the eighth shot.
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
  // 5 + 5 - 2 = 8 as for the first count, and 4 more, so 12.
  EXPECT_EQ(PlayerState[0].CeilingCountdown, 5 + 5 - 2 + 4);
}

// A side's state from its field: danger from row 8 (counting the lowered
// ceiling in puzzle play), lost from row 11, cheerful with one colour left or
// the other side in danger, won on a cleared puzzle field; a state on its
// timer stays, and a round's end is final.
TEST_F(RoundState, DangerCheerfulLostAndWonRows) {
  namespace S = FieldState;
  const struct {
    const char* name;
    std::vector<std::string> rows;
    int16_t gameMode, ceilingDrop, before, timer, other, after;
  } cases[] = {
      {"lowest in row 7", Rows(8, {{0, "1 2"}, {7, " 3"}}), 0, 0, S::Normal, 0, S::Normal, S::Normal},
      {"lowest in row 8", Rows(9, {{0, "1 2"}, {8, "3"}}), 0, 0, S::Normal, 0, S::Normal, S::Danger},
      {"lowest in row 10", Rows(11, {{0, "1 2"}, {10, "3"}}), 0, 0, S::Normal, 0, S::Normal, S::Danger},
      {"row 10, ceiling down 1", Rows(11, {{0, "1 2"}, {10, "3"}}), 0, 1, S::Normal, 0, S::Normal, S::Lost},
      {"row 6, ceiling down 2", Rows(7, {{0, "1 2"}, {6, "3"}}), 0, 2, S::Normal, 0, S::Normal, S::Danger},
      {"row 6, ceiling down 1", Rows(7, {{0, "1 2"}, {6, "3"}}), 0, 1, S::Normal, 0, S::Normal, S::Normal},
      {"row 6, VS, pushed 2", Rows(7, {{0, "1 2"}, {6, "3"}}), 1, 2, S::Normal, 0, S::Normal, S::Normal},
      {"row 8, VS", Rows(9, {{0, "1 2"}, {8, "3"}}), 1, 0, S::Normal, 0, S::Normal, S::Danger},
      {"the other in danger", Rows(8, {{0, "1 2"}, {7, " 3"}}), 0, 0, S::Normal, 0, S::Danger, S::Cheerful},
      {"the other cheerful", Rows(8, {{0, "1 2"}, {7, " 3"}}), 0, 0, S::Normal, 0, S::Cheerful, S::Normal},
      {"one colour left", Rows(8, {{0, "1 1"}, {7, " 1"}}), 0, 0, S::Normal, 0, S::Normal, S::Cheerful},
      {"two colours left", Rows(8, {{0, "1 1"}, {7, " 2"}}), 0, 0, S::Normal, 0, S::Normal, S::Normal},
      {"cleared", {"."}, 0, 0, S::Normal, 0, S::Normal, S::Won},
      {"cleared, VS", {"."}, 1, 0, S::Normal, 0, S::Normal, S::Cheerful},
      {"pleased on its timer", Rows(8, {{0, "1 2"}, {7, " 3"}}), 0, 0, S::Pleased, 5, S::Normal, S::Pleased},
      {"pleased, but in row 11", Rows(11, {{0, "1 2"}, {10, "3"}}), 0, 1, S::Pleased, 5, S::Normal, S::Lost},
      {"won already", Rows(11, {{0, "1 2"}, {10, "3"}}), 0, 1, S::Won, 0, S::Normal, S::Won},
      {"lost already", {"1 2"}, 0, 0, S::Lost, 0, S::Normal, S::Lost},
  };
  for (const auto& c : cases) {
    // Runs the fixture's setup again, so that no case inherits states or sprites from the one
    // before.
    SetUp();
    BuildField(0, 0, c.rows, c.gameMode);
    PlayerStateRecord& p = PlayerState[0];
    // Written after the build, so that UpdateRoundState sees the values of the case and not those
    // of a new round.
    p.CeilingDrop = c.ceilingDrop;
    p.FieldState = c.before;
    p.FieldStateTimer = c.timer;
    PlayerState[1].FieldState = c.other;
    UpdateRoundState(0);
    EXPECT_EQ(p.FieldState, c.after) << c.name;
    // Only a loss that happens in this call must hand the win to the other side; a side that was
    // lost before keeps its state and nothing is asked of the other.
    if (c.after == S::Lost && c.before != S::Lost) {
      EXPECT_EQ(PlayerState[1].FieldState, S::Won) << c.name;
    }
  }
}

// The winner's field bursts column by column at a round's end, each bubble
// scoring one point as it goes, and once only.
TEST_F(RoundState, ReleasedBubblesScoreOnceEachColumnByColumn) {
  BuildField(0, 0, {"1 2 3", " 4 5"}, 1);
  PlayerState[0].Score = 100;
  ReleaseFieldBubbles(0);
  StepSpritesHeadless();
  EXPECT_EQ(PlayerState[0].Score, 102) << "the first column (two bubbles) at once";
  // The remaining three bubbles are done well within these steps, so a second scoring of any
  // bubble would show as more than 100 + 5.
  for (int step = 0; step < 40; ++step) StepSpritesHeadless();
  EXPECT_EQ(PlayerState[0].Score, 105);
}

TEST_F(RoundState, LoweredCeilingMakesRowEightLose) {
  BuildField(0, 0, Rows(9, {{0, "1 2"}, {8, "3"}}));
  // 8 + 2 = 10 is still danger (1); 8 + 3 = 11 reaches the losing row.
  PlayerState[0].CeilingDrop = 2;
  UpdateRoundState(CurrentPlayer);
  EXPECT_EQ(PlayerState[0].FieldState, 1);
  PlayerState[0].CeilingDrop = 3;
  UpdateRoundState(CurrentPlayer);
  EXPECT_EQ(PlayerState[0].FieldState, 5);
  EXPECT_EQ(PlayerState[1].FieldState, 6);
  EXPECT_EQ(PlayerState[0].CeilingCountdown, 100);
}

// The H leaves its cell and becomes the one sprite of behaviour 3. Only the 5 beside it ends the
// round, at row 10 + 1 = 11.
TEST_F(RoundState, HeavyBlockInTheBottomRowsFallsOff) {
  BuildField(0, 0, Rows(11, {{0, "1 2 3"}, {9, " 4"}, {10, "H 5"}}));
  LowerCeiling1P(CurrentPlayer);
  EXPECT_EQ(PlayerState[0].Grid[0][10], 0);
  EXPECT_EQ(CountBehaviour(3), 1);
  EXPECT_EQ(PlayerState[0].FieldState, 5);  // colour 5 in row 10 is now below the line
}

// The shot completes a group of three and empties the field. The clear check must come before the
// draw and the countdown, or both numbers would have moved.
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
  // The shot bursts the two 1s; the H, a and b of row 0 do not keep the round going.
  EXPECT_EQ(Shoot(31, 1), 2);
}

// The shot rests below the two 1s of row 10 and makes a group of three. Bursting has to be settled
// before row 11 is tested, or this shot would lose the round.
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
  // Limits the pushed rows to colours 1 and 2.
  MapImage.AllowedColours[0] = MapImage.AllowedColours[1] = 1;
  BuildField(2, 1, {"1 1 2 2 1 1 2 2"}, 1);
  // A shifted top row has 7 cells, an unshifted one 8.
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
        // Skips cells without a bubble, such as column 7 of a shifted row, since they have no
        // sprite to compare.
        if (PlayerState[1].Grid[col][row] == 0) continue;
        const Sprite& s = SpriteTable[PlayerState[1].GridSprite[col][row]];
        int16_t x = col, y = row;
        // Uses the shift flag as it is after the push, so the check fails if the flag turns
        // without the grid rows moving along.
        CellToPixel(x, y);
        EXPECT_EQ(s.X, x) << col << "," << row;
        EXPECT_EQ(s.Y, y) << col << "," << row;
        EXPECT_EQ(s.Row, row);
        EXPECT_TRUE(PlayerState[1].OccupiedArea.Contains(s.X, s.Y));
      }
    }
  }
  // 32 + 2 * 14 = 60.
  EXPECT_EQ(SpriteTable[PlayerState[1].GridSprite[0][2]].Y, 60);  // the map's row 0, two rows down
}

TEST_F(RoundState, VersusLoseSetsTheOtherSideWon) {
  BuildField(2, 0, Rows(12, {{0, "1"}}), 1);
  BuildField(2, 1, {"2"}, 1);
  // The last build was for side 1, while the bubble and the update below belong to side 0.
  CurrentPlayer = 0;
  // A bubble already in row 11 loses at the next update, without a shot.
  PlaceBubble(1, 3, 11, 1, 479, 0);
  EXPECT_EQ(UpdateField2P(CurrentPlayer), 1);
  EXPECT_EQ(PlayerState[0].FieldState, 5);
  EXPECT_EQ(PlayerState[1].FieldState, 6);
  // The winner's update skips its garbage step from now on.
  CurrentPlayer = 1;
  // Row 5, kind 1: the row would change if the garbage step still ran.
  PlayerState[1].RisingGarbage[0] = {5, 1};
  UpdateField2P(CurrentPlayer);
  EXPECT_EQ(PlayerState[1].RisingGarbage[0].Row, 5);
}

TEST_F(RoundState, DemonstrationKeepsTheOnePlayerCeiling) {
  ShellState.AttractActive = 1;
  BuildField(0, 0, {"1 2 3 4 5 6 7 8 1 2 3 4 5 6 7 8 1"});
  const int16_t countdown = PlayerState[0].CeilingCountdown;
  Shoot(3, 6);
  // In a normal round a shot takes one off this count.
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
  // One bubble from row 2 and two from row 1; row 0 is not grey yet.
  EXPECT_EQ(CountBehaviour(2), 3);
}
}  // namespace
