#include <gtest/gtest.h>

#include "modes/modes.h"
#include "modes/puzzle_round.h"

namespace {

TEST(PuzzleMaps, MapOfNodeAndStage) {
  struct Case {
    int16_t node, stage, ruleSet, course;
    int32_t map;
  };
  const Case cases[] = {
      {1, 0, 1, 2, 0},                                            // the first round of the Tidemere rules: 000.map
      {20, 4, 1, 3, 99},                                          // the course is not read under rule set 1
      {27, 4, 1, 1, 134}, {1, 0, 2, 1, 150},  {1, 4, 2, 1, 154},  // the short course
      {1, 0, 2, 2, 200},  {27, 4, 2, 2, 334}, {21, 2, 2, 3, 502}, {27, 0, 2, 3, 530},  // the two slow-ceiling maps
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PuzzleMapNumber(c.node, c.stage, c.ruleSet, c.course), c.map) << c.node << "/" << c.stage;
  }
}

// Every branch climbs one level of the route map: 56 up, 56 to its side;
// the sixth level is final.
TEST(PuzzleRoute, EveryBranchClimbsOneStep) {
  for (int16_t n = 0; n <= 20; ++n) {
    const RouteNodeRow& from = RouteGraph[n];
    ASSERT_GT(from.left, n);
    ASSERT_GT(from.right, n);
    ASSERT_LT(from.left, RouteNodeCount);
    ASSERT_LT(from.right, RouteNodeCount);
    EXPECT_EQ(RouteGraph[from.left].x, from.x - 56) << n;
    EXPECT_EQ(RouteGraph[from.right].x, from.x + 56) << n;
    EXPECT_EQ(RouteGraph[from.left].y, from.y - 56) << n;
    EXPECT_EQ(RouteGraph[from.right].y, from.y - 56) << n;
  }
  for (int16_t n = 21; n < RouteNodeCount; ++n) EXPECT_EQ(RouteGraph[n].y, 88) << n;
  EXPECT_EQ(RouteGraph[17].right, 27);
  EXPECT_EQ(RouteGraph[18].left, 27);
}

TEST(PuzzleClear, TimeBonus) {
  struct Case {
    int64_t elapsed;
    int32_t bonus;
  };
  const Case cases[] = {
      {0, 50000}, {300, 50000}, {301, 49980}, {2799, 20}, {2800, 0}, {2801, -20}, {int64_t{1} << 40, INT32_MIN}};
  for (const Case& c : cases) EXPECT_EQ(TimeBonusFor(c.elapsed), c.bonus) << c.elapsed;
}

}  // namespace
