// The two-player mode played whole, in-process on an archive of one-pixel
// pictures and the shipped VS maps: the computer plays both sides until a
// match is won, then a person decides at the countdown. Fire starts a new
// match with both round counts at 0, the scores kept and the round counter
// going on; a countdown left alone ends the game with the game-over scene
// and writes no ranking. The match point is read when the mode starts.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "frame/frame_service.h"
#include "frame/frame_service_hooks.h"
#include "modes/modes.h"
#include "platform/backend.h"
#include "rules/rules.h"
#include "shell/config_store.h"
#include "shell/pause.h"
#include "shell/window_proc.h"
#include "state/game_config.h"
#include "state/round_words.h"
#include "state/shell_state.h"
#include "tests/modes/numbered_run.h"

namespace {

constexpr int KeySpace = 32;

// What the keyboard hook saw, and what it is asked to do at the countdowns.
struct Watch {
  int countdowns = 0;
  int firesAtCountdown = 0;  // countdowns that a fire answers (the first ones)
  int32_t fireFrom = -1;     // side 0's frame the held fire starts in
  int16_t lastRound = 0;
  std::vector<int16_t> rounds;  // RoundNumber of each round seen
  std::vector<int16_t> roundsWonAtStart[2];
  std::vector<int32_t> scoresAtStart[2];
  std::vector<int32_t> scoresAtCountdown[2];
  int16_t matchPointSeen = 0;
  int16_t menuMatchPoint = 0;  // chosen during the first round, when set
  bool inCountdown = false;
};
Watch W;

void Observe(uint8_t state[256]) {
  std::memset(state, 0, 256);
  if (RoundNumber != W.lastRound) {
    W.lastRound = RoundNumber;
    W.rounds.push_back(RoundNumber);
    W.matchPointSeen = MatchPointTarget;
    for (int i = 0; i < 2; ++i) {
      W.roundsWonAtStart[i].push_back(PlayerState[i].RoundsWon);
      W.scoresAtStart[i].push_back(PlayerState[i].Score);
    }
    if (W.menuMatchPoint != 0) GameConfig.matchPoint = W.menuMatchPoint;
    // The people play again.
    AutoplayP1 = AutoplayP2 = 1;
  }
  const bool countdown = ShellState.StartKeyActive != 0;
  if (countdown && !W.inCountdown) {
    ++W.countdowns;
    for (int i = 0; i < 2; ++i) W.scoresAtCountdown[i].push_back(PlayerState[i].Score);
    AutoplayP1 = AutoplayP2 = 0;  // the person at the keys decides
    if (W.countdowns <= W.firesAtCountdown) W.fireFrom = PlayerState[0].FrameCount + 20;
  }
  W.inCountdown = countdown;
  // Fire is held for a few frames after a look at the digits.
  const int32_t f = PlayerState[0].FrameCount;
  if (countdown && W.fireFrom >= 0 && f >= W.fireFrom && f < W.fireFrom + 4) state[KeySpace] = 0x80;
}

// Both people at one keyboard, each with the keys of their own set: player 1
// turns right with the right arrow and fires with space, player 2 turns left
// with pad 1 and fires with pad 0.
struct KeyWatch {
  int16_t anglesBefore[2] = {}, anglesAfter[2] = {};
  int32_t shotsBefore[2] = {}, shotsAfter[2] = {};
};
KeyWatch K;

void PlayBothSidesFromTheKeys(uint8_t state[256]) {
  std::memset(state, 0, 256);
  if (RoundNumber != 1) return;
  const int32_t f = PlayerState[0].FrameCount;
  for (int i = 0; i < 2; ++i) {
    if (f == 39) K.anglesBefore[i] = PlayerState[i].Angle;
    if (f == 61) K.anglesAfter[i] = PlayerState[i].Angle;
    if (f == 69) K.shotsBefore[i] = PlayerState[i].DrawCount;
    if (f == 90) K.shotsAfter[i] = PlayerState[i].DrawCount;
  }
  if (f >= 40 && f < 60) {
    state[39] = 0x80;  // player 1: right arrow
    state[97] = 0x80;  // player 2: pad 1, left
  }
  if (f >= 70 && f < 74) {
    state[32] = 0x80;  // player 1: space
    state[96] = 0x80;  // player 2: pad 0
  }
}

class TwoPlayerGame : public NumberedRun {
 protected:
  void SetUp() override {
    NumberedRun::SetUp();
    ShellState.DataRoot = TIDEPOP_BINARY_DIR;  // the shipped VS maps; the archive stays open
    ShellState.GameMode = 2;
    ShellState.RuleSet = 1;
    ShellState.CourseChoice = 2;
    W = Watch{};
    SetFrameServiceHooks({Observe, PauseGame, WindowProc});
  }
  void TearDown() override {
    ResetFrameServiceHooks();
    AutoplayP1 = AutoplayP2 = 0;
    NumberedRun::TearDown();
    ResetConfig();
  }
};

TEST_F(TwoPlayerGame, FireAtTheCountdownStartsANewMatchThenTheCountdownRunsOut) {
  GameConfig.matchPoint = 1;
  W.firesAtCountdown = 1;
  const RankingTable puzzle = GameConfig.puzzleRanking, vsCpu = GameConfig.vsCpuRanking;
  VsTwoPlayerMode();
  EXPECT_EQ(ShellState.ScreenName, std::string("gameover"));
  ASSERT_EQ(W.countdowns, 2);
  ASSERT_EQ(W.rounds, (std::vector<int16_t>{1, 2}));  // one round per match at match point 1
  // The new match: both round counts back to 0, the scores as they were.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(W.roundsWonAtStart[i][1], 0) << i;
    EXPECT_EQ(W.scoresAtStart[i][1], W.scoresAtCountdown[i][0]) << i;
    EXPECT_EQ(W.scoresAtStart[i][0], 0) << i;
  }
  EXPECT_EQ(PlayerState[0].MatchesWon + PlayerState[1].MatchesWon, 2);
  EXPECT_GT(W.scoresAtStart[0][1] + W.scoresAtStart[1][1], 0);
  EXPECT_EQ(std::memcmp(&puzzle, &GameConfig.puzzleRanking, sizeof puzzle), 0);
  EXPECT_EQ(std::memcmp(&vsCpu, &GameConfig.vsCpuRanking, sizeof vsCpu), 0);
}

TEST_F(TwoPlayerGame, MatchPointChosenDuringTheModeWaitsForTheNextMode) {
  GameConfig.matchPoint = 1;
  W.menuMatchPoint = 3;
  VsTwoPlayerMode();
  EXPECT_EQ(W.matchPointSeen, 1);
  EXPECT_EQ(W.rounds.size(), 1u);  // the match still ended after one win
  EXPECT_EQ(W.countdowns, 1);
  EXPECT_EQ(GameConfig.matchPoint, 3);
}

TEST_F(TwoPlayerGame, EachPlayerDrivesTheirOwnSideFromTheirOwnKeys) {
  GameConfig.matchPoint = 1;
  K = KeyWatch{};
  SetFrameServiceHooks({PlayBothSidesFromTheKeys, PauseGame, WindowProc});
  VsTwoPlayerMode();  // left alone after the first shots, the round and the countdown run out
  EXPECT_LT(K.anglesAfter[0], K.anglesBefore[0]);  // turned right: lower angles
  EXPECT_GT(K.anglesAfter[1], K.anglesBefore[1]);
  EXPECT_EQ(K.shotsAfter[0], K.shotsBefore[0] + 1);  // one shot each: the cooldown holds the rest back
  EXPECT_EQ(K.shotsAfter[1], K.shotsBefore[1] + 1);
  EXPECT_EQ(ShellState.ScreenName, std::string("gameover"));
}

}  // namespace
