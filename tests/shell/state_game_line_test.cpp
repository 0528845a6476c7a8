// The game line of the state file: what a checker of a run cannot read from
// the sides, in the order and the words other tools parse.
#include <gtest/gtest.h>

#include "network/net_state.h"
#include "rules/rules.h"
#include "shell/state_game_line.h"
#include "state/game_config.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

class StateGameLine : public ::testing::Test {
 protected:
  void SetUp() override {
    kept_ = GameConfig;
    Reset();
  }
  void TearDown() override {
    Reset();
    GameConfig = kept_;
  }
  static void Reset() {
    ResetShellState();
    ResetRulesState();
    ResetNetworkState();
    RoundResult = 0;
    MatchPointTarget = 0;
  }
  GameConfigRecord kept_{};
};

TEST_F(StateGameLine, BeforeAnyRoundNoMapIsNamed) {
  GameConfig.handicap1P = 3;
  GameConfig.handicap2P = 3;
  EXPECT_EQ(DescribeGameForState(),
            "game credits 0 course 0 level 2 rules 0 handicap 3 3 matchpoint 0 map - 0 rounds 0 0 matches 0 0 "
            "result 0 network none\n");
}

TEST_F(StateGameLine, EachWordInItsPlace) {
  ShellState.Credits = 5;
  ShellState.CourseChoice = 3;
  ShellState.RuleSet = 2;
  Level = 4;
  GameConfig.handicap1P = 5;
  GameConfig.handicap2P = 1;
  MatchPointTarget = 3;
  ReadStageMap("\\VS\\", 117, 2);  // the map need not exist: the line names what the round asked for
  PlayerState[0].RoundsWon = 2;
  PlayerState[1].RoundsWon = 1;
  PlayerState[0].MatchesWon = 7;
  PlayerState[1].MatchesWon = 6;
  RoundResult = 2;
  EXPECT_EQ(DescribeGameForState(),
            "game credits 5 course 3 level 4 rules 2 handicap 5 1 matchpoint 3 map VS 117 rounds 2 1 matches 7 6 "
            "result 2 network none\n");
}

}  // namespace
