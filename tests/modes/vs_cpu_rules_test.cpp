// The VS CPU mode's stages and its round overlay, frame by frame: who is met
// where, how well the computer plays, and what follows a win or a loss.
#include <gtest/gtest.h>

#include <vector>

#include "audio/audio.h"
#include "modes/modes.h"
#include "modes/two_field_round.h"
#include "modes/vs_cpu.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "rules/rules.h"
#include "shell/config_store.h"
#include "state/command_codes.h"
#include "state/field_state_codes.h"
#include "state/game_config.h"
#include "state/round_end_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

class VsCpuRules : public ::testing::Test {
 protected:
  void SetUp() override {
    GameConfig.soundOn = 0;
    GameConfig.musicOn = 0;
    ResetShellState();
    ResetRulesState();
    RoundOver = 0;
    RoundResult = 0;
    RoundNumber = 3;
    ShellState.CourseChoice = 2;
    PlayerState[0].LauncherX = 88;
    PlayerState[1].LauncherX = 232;
    for (PlayerStateRecord& side : PlayerState) side.LauncherY = 192;
  }
  void TearDown() override { ResetConfig(); }

  // Frames of the overlay alone, both sides counting, with both commands set
  // by `command` after each frame; stops when the round is over.
  template <typename Command>
  void RunTo(int32_t last, Command command) {
    while (PlayerState[0].FrameCount < last && RoundOver == 0) {
      for (PlayerStateRecord& side : PlayerState) ++side.FrameCount;
      VsRoundOverlay();
      command(PlayerState[0].FrameCount);
    }
  }
  // Side `loser` loses at frame `at`, as the round's loss handling marks it.
  void LoseAt(int16_t loser, int32_t at) {
    RunTo(at - 1, [](int32_t) {});
    for (PlayerStateRecord& side : PlayerState) {
      side.FrameCount = at;
      side.Active = 1;
    }
    VsCpuLoss(loser);
  }
  static int32_t Letters() {
    int32_t n = 0;
    for (const Sprite& s : SpriteTable) n += s.Kind != 0 && s.Picture >= 724 && s.Picture <= 731;
    return n;
  }
};

TEST_F(VsCpuRules, StagesOpponentsAndLevelsPerCourse) {
  struct Case {
    int16_t course, round, index, opponent, level;
  };
  const Case cases[] = {
      {1, 1, 13, 10, 1}, {1, 2, 14, 13, 2},   {1, 3, 15, 2, 3},     // the short course
      {2, 1, 1, 2, 3},   {2, 11, 11, 14, 13}, {2, 12, 12, 15, 14},  // stage 12: the final opponent
      {3, 5, 5, 8, 9},   {3, 12, 12, 15, 16},
  };
  for (const Case& c : cases) {
    ShellState.CourseChoice = c.course;
    RoundNumber = c.round;
    EXPECT_EQ(VsStageIndex(), c.index) << c.course << "/" << c.round;
    EXPECT_EQ(VsStageOpponent(), c.opponent) << c.course << "/" << c.round;
    EXPECT_EQ(VsCpuLevel(), c.level) << c.course << "/" << c.round;
  }
}

TEST_F(VsCpuRules, FinalWinIsTheCoursesLastStageOutsideTheAttractCycle) {
  struct Case {
    int16_t course, round, attract;
    bool final;
  };
  const Case cases[] = {{1, 2, 0, false}, {1, 3, 0, true},  {2, 11, 0, false},
                        {2, 12, 0, true}, {3, 12, 0, true}, {1, 3, 1, false}};
  for (const Case& c : cases) {
    ShellState.CourseChoice = c.course;
    ShellState.AttractActive = c.attract;
    RoundNumber = c.round;
    EXPECT_EQ(VsFinalWin(), c.final) << c.course << "/" << c.round << "/" << c.attract;
  }
}

TEST_F(VsCpuRules, PlayersWinShowsLettersAndBonusAndEndsEightySixFramesLater) {
  constexpr int32_t W = 300;
  PlayerState[0].Score = 1000;
  LoseAt(1, W);
  EXPECT_EQ(PlayerState[0].ClearFrame, W + 100);
  EXPECT_EQ(PlayerState[1].LoseFrame, W + 100);
  EXPECT_EQ(PlayerState[0].TimeBonus, 50000);  // no tick has passed: the quickest clear
  RunTo(W + 19, [](int32_t) {});
  EXPECT_EQ(Letters(), 0);
  RunTo(W + 20, [](int32_t) {});
  EXPECT_EQ(Letters(), 8);
  EXPECT_EQ(PlayerState[0].FieldState, FieldState::Won);
  EXPECT_EQ(PlayerState[0].Score, 51000);
  RunTo(W + 200, [](int32_t) {});
  EXPECT_EQ(PlayerState[0].FrameCount, W + 86);
  EXPECT_EQ(RoundResult, 1);
  EXPECT_EQ(PlayerState[1].ContinueEnd, 0);
}

// The course's last win holds the round until the congratulations have
// played out, then ends it as any win does.
TEST_F(VsCpuRules, FinalWinWaitsForTheCongratulationsToEnd) {
  if (!plat::IsHeadless()) {
    ASSERT_TRUE(plat::Start({plat::Backend::Headless, ""}));
  }
  ShellState.DataRoot = TIDEPOP_BINARY_DIR;  // the shipped music
  GameConfig.musicOn = 1;
  RoundNumber = 12;
  ASSERT_TRUE(VsFinalWin());
  constexpr int32_t W = 300;
  LoseAt(1, W);
  RunTo(W + 150, [](int32_t) {});
  EXPECT_TRUE(IsMusicPlaying());
  EXPECT_EQ(RoundOver, 0);
  EXPECT_EQ(PlayerState[0].FrameCount, W + 150);
  EXPECT_EQ(PlayerState[0].RoundEndFrame, 0);
  // The music ends (its track is under ten seconds): the round ends as a
  // win, 11 frames after the next.
  plat::AdvanceVirtualClockTo(plat::ClockMs() + 10000);
  RunTo(W + 400, [](int32_t) {});
  EXPECT_EQ(PlayerState[0].FrameCount, W + 150 + 1 + 11);
  EXPECT_EQ(RoundResult, RoundEnd::Decided);
  StopMusic();
  ResetAudioState();
}

TEST_F(VsCpuRules, ComputersWinOffersTheContinueFiftyFramesLater) {
  constexpr int32_t L = 200;
  ShellState.Credits = 2;
  PlayerState[0].GuideOn = 1;
  LoseAt(0, L);
  EXPECT_EQ(PlayerState[0].GuideOn, 0);
  EXPECT_EQ(PlayerState[1].ClearFrame, L + 60);
  RunTo(L + 49, [](int32_t) {});
  EXPECT_EQ(PlayerState[1].ContinueEnd, 0);
  RunTo(L + 50, [](int32_t) {});
  EXPECT_EQ(PlayerState[1].ContinueEnd, L + 50 + 149);
  EXPECT_EQ(ShellState.StartKeyActive, 1);
  // The player's fire (side 0) takes the continue the computer's side offers.
  RunTo(L + 400, [](int32_t f) { PlayerState[0].Command = f == L + 70 ? Command::Fire : Command::None; });
  EXPECT_EQ(PlayerState[0].FrameCount, L + 71);
  EXPECT_EQ(RoundResult, 0);
  EXPECT_EQ(ShellState.Credits, 1);
}

TEST_F(VsCpuRules, ComputersWinWithoutCreditsEndsTheGameSixtyFramesLater) {
  constexpr int32_t L = 200;
  ShellState.Credits = 0;
  LoseAt(0, L);
  RunTo(L + 400, [](int32_t) {});
  EXPECT_EQ(PlayerState[0].FrameCount, L + 60);
  EXPECT_EQ(RoundResult, 3);
}

TEST_F(VsCpuRules, StartShortensTheCountdownButNotItsLastDigit) {
  constexpr int32_t L = 200;
  ShellState.Credits = 2;
  LoseAt(0, L);
  RunTo(L + 50, [](int32_t) {});
  // Start held on every frame: each takes 15 frames off while more than 15 are left.
  RunTo(L + 400, [](int32_t) { PlayerState[0].Command = Command::Start; });
  EXPECT_EQ(RoundResult, 3);
  EXPECT_LT(PlayerState[0].FrameCount, L + 50 + 149);
}

}  // namespace
