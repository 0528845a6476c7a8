// The synctest's frame check and the game snapshot under it: a frame that
// keeps state outside the lists is caught with the field it changed; one
// that does not, is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/frame_service.h"
#include "modes/game_snapshot.h"
#include "modes/synctest.h"
#include "rules/rules.h"
#include "shell/config_store.h"
#include "state/game_config.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

class Synctest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRulesState();
    ResetShellState();
    RoundNumber = 0;  // the round words outlive the rules' reset
    SetSynctest(true);
  }
  void TearDown() override {
    SetSynctest(false);
    ResetRulesState();
    ResetShellState();
    ResetConfig();
  }
};

int Unlisted = 0;

TEST_F(Synctest, AFrameOnListedStateRunsTwiceAlike) {
  for (int frame = 0; frame < 3; ++frame) {
    RunRoundFrame([] {
      PlayerState[0].Score += 10;
      SpriteTable[4].X = static_cast<int16_t>(SpriteTable[4].X + RuntimeRand() % 7);
      RoundNumber = static_cast<int16_t>(RoundNumber + 1);
      ShellState.Credits = static_cast<int16_t>(ShellState.Credits + 1);
      // Two reads of the clock in one frame give one tick.
      PlayerState[1].StartTick = static_cast<int32_t>(FrameTicks());
      PlayerState[1].LastShotFrame = static_cast<int32_t>(FrameTicks());
    });
  }
  EXPECT_EQ(SynctestFault(), "");
  EXPECT_EQ(PlayerState[0].Score, 30);
  EXPECT_EQ(RoundNumber, 3);
  EXPECT_EQ(PlayerState[1].StartTick, PlayerState[1].LastShotFrame);
}

TEST_F(Synctest, StateKeptOutsideTheListsIsNamed) {
  RunRoundFrame([] { PlayerState[1].Angle = static_cast<int16_t>(++Unlisted); });
  EXPECT_NE(SynctestFault().find("PlayerState[1].Angle: "), std::string::npos) << SynctestFault();
  // The first fault is the one kept.
  const std::string first = SynctestFault();
  RunRoundFrame([] { ShellState.Credits = static_cast<int16_t>(++Unlisted); });
  EXPECT_EQ(SynctestFault(), first);
}

TEST_F(Synctest, TheGameSnapshotNamesTheWordsOutsideTheRules) {
  struct Case {
    void (*change)();
    const char* named;
  };
  const Case cases[] = {
      {[] { ShellState.Credits = 2; }, "Credits: 0, then 2"},
      {[] { RoundOver = 1; }, "RoundOver: 0, then 1"},
      {[] { GameConfig.level = 3; }, "GameConfig byte 2: 2, then 3"},
      {[] { PlayerState[0].Score = 1; }, "PlayerState[0].Score: 0, then 1"},
  };
  for (const Case& c : cases) {
    ResetConfig();
    ResetShellState();
    ResetRulesState();
    RoundOver = 0;
    const std::vector<uint8_t> before = TakeGameSnapshot();
    c.change();
    const std::vector<uint8_t> after = TakeGameSnapshot();
    EXPECT_EQ(FirstGameDifference(before, after), c.named);
    ASSERT_TRUE(RestoreGameSnapshot(before));
    EXPECT_EQ(TakeGameSnapshot(), before) << c.named;
  }
  std::vector<uint8_t> broken = TakeGameSnapshot();
  broken.pop_back();
  EXPECT_FALSE(RestoreGameSnapshot(broken));
}

}  // namespace
