// Shots coming to rest: bursts, stars, fire bubbles and drops, with their
// points and the sounds they ask for.
#include "rules_fixture.h"

namespace {
class Attach : public RulesTest {};

int CountKind(int16_t kind) {
  int n = 0;
  for (int c = 0; c < GridColumns; ++c)
    for (int r = 0; r < GridRows; ++r) n += PlayerState[0].Grid[c][r] == kind;
  return n;
}

int Occupied() {
  int n = 0;
  for (int c = 0; c < GridColumns; ++c)
    for (int r = 0; r < GridRows; ++r) n += PlayerState[0].Grid[c][r] != 0;
  return n;
}

TEST_F(Attach, BurstThreeDropEighteenOnTestMaps) {
  const struct {
    int32_t map;
    int16_t angle;
    int32_t score;
    int16_t column;
  } cases[] = {
      {1, 34, 3 + 262144, 2},  // a group of three lifts the drop cap to 20
      {2, 32, 4 + 131072, 3},  // any other group caps the drop at 17
  };
  for (const auto& c : cases) {
    ResetRulesState();
    LoadPuzzleMap(c.map);
    ASSERT_EQ(Occupied(), (c.map == 1 ? 2 : 3) + 18) << "map " << c.map;
    RulesSoundLog().clear();
    Shoot(c.angle, 1);
    EXPECT_EQ(PlayerState[0].AttachColumn, c.column) << "map " << c.map;
    EXPECT_EQ(PlayerState[0].AttachRow, 0) << "map " << c.map;
    EXPECT_EQ(PlayerState[0].Score, c.score) << "map " << c.map;
    EXPECT_EQ(Occupied(), 0) << "map " << c.map;
    EXPECT_EQ(CountBehaviour(3), 18) << "map " << c.map;
    EXPECT_EQ(PlayerState[0].FieldState, 3);
    EXPECT_EQ(PlayerState[0].DelayedSound, 10);
    const std::vector<int16_t> sounds = Sounds();
    EXPECT_EQ(sounds.front(), 1);  // the launch
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), 5), sounds.end());
    EXPECT_EQ(std::find(sounds.begin(), sounds.end(), 9), sounds.end());
  }
}

TEST_F(Attach, JoiningTwoBurstsJoiningOneSticks) {
  const struct {
    std::vector<std::string> rows;
    int32_t score;
    int occupied;
    bool burstSound;
  } cases[] = {
      {{". . . . 1 1"}, 3, 0, true},
      {{". . . . . 1"}, 0, 2, false},
  };
  for (const auto& c : cases) {
    ResetRulesState();
    BuildField(1, 0, c.rows);
    RulesSoundLog().clear();
    Shoot(31, 1);  // straight up at x 160, beside the bubble in (4, 0) or under the ceiling
    EXPECT_EQ(PlayerState[0].Score, c.score);
    EXPECT_EQ(Occupied(), c.occupied);
    const std::vector<int16_t> sounds = Sounds();
    EXPECT_EQ(std::find(sounds.begin(), sounds.end(), 9) != sounds.end(), c.burstSound);
    if (!c.burstSound) {
      EXPECT_EQ(sounds, (std::vector<int16_t>{1}));  // only the launch
    }
  }
}

TEST_F(Attach, StarShotClearsTheTouchedColourWithoutPoints) {
  BuildField(1, 0, {"2 2 4 . 4 2 2 4", " . . 4 4 2 2"});
  Shoot(31, 9);
  EXPECT_EQ(CountKind(4), 0);
  EXPECT_EQ(CountKind(9), 0);
  EXPECT_EQ(PlayerState[0].Score, 0);  // nothing hung from the cleared bubbles alone
  EXPECT_EQ(CountKind(2), 6);
  EXPECT_EQ(Sounds().back(), 23);
}

TEST_F(Attach, ColourNextToAFieldStarClearsThatColour) {
  ASSERT_NO_FATAL_FAILURE(LoadPuzzleMap(5));
  ASSERT_EQ(CountKind(9), 1);
  Shoot(31, 3);  // rests in (4, 0) under the ceiling: the star in (4, 1) is near, not touched
  EXPECT_EQ(CountKind(3), 0);
  EXPECT_EQ(CountKind(9), 0);
  EXPECT_EQ(CountKind(4), 6);
}

TEST_F(Attach, FireBubbleBurnsThroughToTheCeiling) {
  BuildField(1, 0, {"2 2 2 1 2 2 2 2", " 2 2 1 2 2 2 2", "2 2 2 3 2 2 2 2", " 2 2 4 2 2 2 2"});
  Shoot(31, 10);
  // The column above the launcher is burnt away; the fire bubble pops at the
  // ceiling and takes nothing else, so no points.
  EXPECT_EQ(PlayerState[0].Score, 0);
  EXPECT_EQ(PlayerState[0].AttachRow, 0);
  EXPECT_EQ(CountKind(10), 0);
  EXPECT_LT(Occupied(), 30);
  EXPECT_EQ(CountBehaviour(12), 1);  // the fire bubble's pop
}

TEST_F(Attach, FireBubbleStopsAtAHeavyBlock) {
  BuildField(1, 0, {"2 2 2 H 2 2 2 2", " 2 2 1 2 2 2 2", "2 2 2 3 2 2 2 2"});
  Shoot(31, 10);
  EXPECT_EQ(CountKind(12), 1);
  EXPECT_GE(PlayerState[0].AttachRow, 1);
}

TEST_F(Attach, AttachCellInRowElevenJoinsItsGroup) {
  std::vector<std::string> rows(11, ".");
  rows[10] = ". . . 1 1";
  BuildField(1, 0, rows);
  PlayerState[0].LoadedKind = 1;
  PlayerState[0].AttachColumn = 3;
  PlayerState[0].AttachRow = 11;
  PlaceBubble(1, 3, 11, 4, 280, 0);
  EXPECT_EQ(ResolveMatch(), 3);
  // A same-colour bubble in row 11 does not join a group from row 10.
  ResetRulesState();
  rows[10] = ". . . 1";
  BuildField(1, 0, rows);
  PlaceBubble(1, 3, 11, 1, 280, 0);
  PlaceBubble(1, 4, 10, 4, 280, 0);
  PlayerState[0].LoadedKind = 1;
  PlayerState[0].AttachColumn = 4;
  PlayerState[0].AttachRow = 10;
  EXPECT_EQ(ResolveMatch(), 0);
}

TEST_F(Attach, NoDropNoPointsNoText) {
  BuildField(1, 0, {"1 1 2 2"});
  const int busy = [] {
    int n = 0;
    for (const Sprite& s : SpriteTable) n += s.Kind != 0;
    return n;
  }();
  SetFieldBounds();
  RulesScratch.MatchCount = 3;
  EXPECT_EQ(DropUnsupported(), 0);
  EXPECT_EQ(PlayerState[0].Score, 0);
  const int after = [] {
    int n = 0;
    for (const Sprite& s : SpriteTable) n += s.Kind != 0;
    return n;
  }();
  EXPECT_EQ(after, busy);
}

TEST_F(Attach, FallingBubblesStartWithTheirSpeedsInTurn) {
  BuildField(1, 0, {". 1", " 2 2 2 2 2 2", "2 2 2 2 2 2 2 2"});
  // Take the one support away by hand.
  CurrentPlayer = 0;
  TakeFromGrid(1, 0);
  SetFieldBounds();
  RulesScratch.MatchCount = 0;
  EXPECT_EQ(DropUnsupported(), 14);
  std::vector<int16_t> speeds;
  for (const Sprite& s : SpriteTable)
    if (s.Kind != 0 && s.Behaviour == 3) speeds.push_back(s.VelY);
  ASSERT_EQ(speeds.size(), 14u);
  const std::vector<int16_t> expected = {-3, -2, -1, 0, 1, 2, 3, 4, -3, -2, -1, 0, 1, 2};
  // Sprites are numbered in placing order, the drop runs row by row.
  EXPECT_EQ(speeds, expected);
  EXPECT_EQ(PlayerState[0].Score, 16384);
}

TEST_F(Attach, StarShotOnAFieldStarClearsEveryStar) {
  BuildField(1, 0, {". . . . * . * .", " . . . . 2"});
  Shoot(31, 9);
  EXPECT_EQ(CountKind(9), 0);
}
}  // namespace
