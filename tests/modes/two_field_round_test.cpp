// The two-field frame: one loss per round, handled with the winner stopped
// before its bubbles go, and a held fire let through on each filtered side.
#include <gtest/gtest.h>

#include <string>

#include "frame/frame_service.h"
#include "frame/frame_service_hooks.h"
#include "modes/modes.h"
#include "modes/two_field_round.h"
#include "platform/backend.h"
#include "platform/events.h"
#include "rules/rules.h"
#include "shell/config_store.h"
#include "state/game_config.h"
#include "state/round_end_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"
#include "tests/rules/vs_round.h"

namespace {

class TwoFieldRound : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    ResetRulesState();
    GameConfig.soundOn = 0;
    GameConfig.musicOn = 0;
    ShellState.DataRoot = std::string(TIDEPOP_BINARY_DIR) + "/test_maps";
  }
  void TearDown() override {
    HoldFrameTicks(false);
    ResetConfig();
  }
};

int LossCalls = 0;
void (*OwnLoss)(int16_t loser) = nullptr;
int16_t LastLoser = -1;
int32_t WinnerActiveAtHook = -1;

TEST_F(TwoFieldRound, LossStopsBothSidesAndTimesThemFromTheirStart) {
  // The clock stands still through the loss, wherever earlier runs left it:
  // each side's time is then exactly the ticks since its own start.
  HoldFrameTicks(true);
  const int32_t now = static_cast<int32_t>(FrameTicks());
  const int32_t startedAgo[2] = {7, 3};
  for (int16_t loser = 0; loser < 2; ++loser) {
    ResetRulesState();
    for (int i = 0; i < 2; ++i) {
      PlayerState[i].FrameCount = 200;
      PlayerState[i].Active = 1;
      PlayerState[i].StartTick = now - startedAgo[i];
    }
    WinnerActiveAtHook = -1;
    TwoFieldLoss(loser, 60, 100, [](int16_t winner) {
      WinnerActiveAtHook = PlayerState[winner].Active;
      EXPECT_EQ(CurrentPlayer, winner);
    });
    const PlayerStateRecord& lost = PlayerState[loser];
    const PlayerStateRecord& won = PlayerState[1 - loser];
    EXPECT_EQ(WinnerActiveAtHook, 0);
    EXPECT_EQ(lost.Active, 0);
    EXPECT_EQ(won.Active, 0);
    EXPECT_EQ(lost.LoseFrame, 260);
    EXPECT_EQ(won.ClearFrame, 300);
    EXPECT_EQ(lost.ClearFrame, 0);
    EXPECT_EQ(won.LoseFrame, 0);
    EXPECT_EQ(lost.StartTick, startedAgo[loser]);
    EXPECT_EQ(won.StartTick, startedAgo[1 - loser]);
    EXPECT_EQ(CurrentPlayer, loser);
    EXPECT_EQ(RoundResult, 1);
  }
  HoldFrameTicks(false);
}

TEST_F(TwoFieldRound, ARoundHasOneLossWhileItsFieldsRunOn) {
  StartVsRound("\\COM\\", 1);
  LossCalls = 0;
  RoundResult = RoundEnd::PlayOn;
  // The computer round's own loss, counted.
  TwoFieldRoundPlan plan = vsround::Plan();
  OwnLoss = plan.loss;
  plan.loss = [](int16_t loser) {
    ++LossCalls;
    LastLoser = loser;
    OwnLoss(loser);
  };
  int32_t lossFrame = 0;
  for (int32_t frame = 1; frame <= 20000 && (lossFrame == 0 || frame < lossFrame + 150); ++frame) {
    TwoFieldFrame(plan);
    TwoFieldAfterWait(plan);
    if (LossCalls == 1 && lossFrame == 0) lossFrame = frame;
  }
  ASSERT_GT(lossFrame, 30);
  EXPECT_EQ(LossCalls, 1);
  EXPECT_EQ(PlayerState[0].FrameCount, PlayerState[1].FrameCount);
  // The commands come last in the frame: a stopped field is given none to act on.
  for (const PlayerStateRecord& side : PlayerState) EXPECT_EQ(side.Active, 0);
  // The loss decides the round, and the winner's bubbles have left its field.
  EXPECT_EQ(RoundResult, RoundEnd::Decided);
  ASSERT_TRUE(LastLoser == 0 || LastLoser == 1);
  const PlayerStateRecord& winner = PlayerState[1 - LastLoser];
  int32_t left = 0;
  for (const auto& column : winner.Grid)
    for (const int16_t kind : column) left += kind != 0;
  EXPECT_EQ(left, 0);
}

constexpr int Space = 32, Pad0 = 96;
// The high bit, 0x80, marks a key as down.
void BothFiresHeld(uint8_t state[256]) {
  for (int i = 0; i < 256; ++i) state[i] = 0;
  state[Space] = state[Pad0] = 0x80;
}
int32_t NoMessages(const plat::Message&) { return 0; }
void NoPause() {}

TEST_F(TwoFieldRound, FireFilterOnTheSidesThePlanNames) {
  if (!plat::IsHeadless()) {
    ASSERT_TRUE(plat::Start({plat::Backend::Headless, ""}));
  }
  ResetConfig();
  GameConfig.soundOn = 0;
  SetFrameServiceHooks({BothFiresHeld, NoPause, NoMessages});
  for (int16_t filtered = 1; filtered <= 2; ++filtered) {
    TwoFieldRoundPlan plan;
    plan.filteredSides = filtered;
    std::string seen[2];
    // The previous pass ends partway through a cooldown, which would delay the first fire of this
    // one.
    for (PlayerStateRecord& side : PlayerState) side.FireCooldown = 0;
    for (int frame = 0; frame < 12; ++frame) {
      ASSERT_TRUE(TwoFieldWait(plan, FrameTicks() + FramePeriod));
      for (int i = 0; i < 2; ++i) seen[i] += PlayerState[i].Command == 1 ? '1' : '.';
      TwoFieldAfterWait(plan);
    }
    EXPECT_EQ(seen[0], "1.........1.") << filtered;
    // With one filtered side, side 1 sees the held fire in all 12 frames; with two, only in frames
    // 0 and 10.
    EXPECT_EQ(seen[1], filtered == 2 ? "1.........1." : "111111111111") << filtered;
  }
  ResetFrameServiceHooks();
}

}  // namespace
