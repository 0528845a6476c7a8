// The round overlay's sequencing after a loss and after a clear, frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "modes/modes.h"
#include "modes/round_overlay_parts.h"
#include "rules/rules.h"
#include "shell/config_store.h"
#include "state/game_config.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

namespace fs = std::filesystem;

class Overlay : public ::testing::Test {
 protected:
  void SetUp() override {
    // The overlay asks for effects and music; there is no device here.
    GameConfig.soundOn = 0;
    GameConfig.musicOn = 0;
    ResetShellState();
    ResetRulesState();
    RoundOver = 0;
    RoundResult = 1;
    RoundNumber = 3;
    CurrentPlayer = 0;
  }
  void TearDown() override { ResetConfig(); }
  // Runs the overlay for frames up to `last`, with side 0's command from `command`.
  template <typename Command>
  void RunTo(int32_t last, Command command) {
    PlayerStateRecord& p = PlayerState[0];
    while (p.FrameCount < last && RoundOver == 0) {
      ++p.FrameCount;
      PuzzleRoundOverlay();
      p.Command = command(p.FrameCount);
    }
  }
};

constexpr int32_t Loss = 100;  // LoseFrame

TEST_F(Overlay, NoCreditsEndsTenFramesAfterTheLoss) {
  ShellState.Credits = 0;
  PlayerState[0].LoseFrame = Loss;
  RunTo(1000, [](int32_t) { return int16_t{1}; });
  EXPECT_EQ(PlayerState[0].FrameCount, Loss + 10);
  EXPECT_EQ(PlayerState[0].ContinueEnd, 0);
  EXPECT_EQ(RoundResult, 1);
}

TEST_F(Overlay, ContinueCountdown) {
  struct Case {
    int32_t fireAt;                // 0: never
    std::vector<int32_t> startAt;  // frames after which start is pressed
    int32_t endFrame;
    int16_t result;
    int16_t creditsLeft;
    int ticks;  // one as each digit shows, one for each skip
  };
  const Case cases[] = {
      {0, {}, Loss + 149 + 10, 3, 2, 10},                     // runs out: game over
      {Loss + 20, {}, Loss + 21, 0, 1, 2},                    // fire takes a credit and replays
      {0, {Loss, Loss + 1}, Loss + 149 - 30 + 10, 3, 2, 10},  // each start skips a digit
      // Start skips while more than 15 frames are left, and no later.
      {0, {Loss + 132}, Loss + 149 - 15 + 10, 3, 2, 10},
      {0, {Loss + 133}, Loss + 149 + 10, 3, 2, 10},
      {0, {Loss + 140}, Loss + 149 + 10, 3, 2, 10},
  };
  const fs::path log = fs::path(::testing::TempDir()) / "overlay_sounds.txt";
  for (const Case& c : cases) {
    SetUp();
    ShellState.Credits = 2;
    PlayerState[0].LoseFrame = Loss;
    ASSERT_TRUE(SetSoundLogFile(log.string().c_str()));
    RunTo(1000, [&c](int32_t f) {
      if (f == c.fireAt) return int16_t{1};
      for (int32_t s : c.startAt) {
        if (f == s) return int16_t{11};
      }
      return int16_t{0};
    });
    SetSoundLogFile(nullptr);
    EXPECT_EQ(PlayerState[0].FrameCount, c.endFrame) << c.fireAt;
    EXPECT_EQ(RoundResult, c.result) << c.fireAt;
    EXPECT_EQ(ShellState.Credits, c.creditsLeft) << c.fireAt;
    EXPECT_EQ(ShellState.StartKeyActive, 1);
    std::ifstream sounds(log);
    int ticks = 0;
    for (std::string frame, kind, number; sounds >> frame >> kind >> number;)
      ticks += kind == "effect" && number == std::to_string(Effect::Tick);
    EXPECT_EQ(ticks, c.ticks) << c.fireAt << " " << (c.startAt.empty() ? 0 : c.startAt[0]);
  }
  fs::remove(log);
}

// An effect the rules schedule sounds at its frame, once.
TEST_F(Overlay, AScheduledEffectSoundsAtItsFrameOnce) {
  const fs::path log = fs::path(::testing::TempDir()) / "scheduled_sounds.txt";
  PlayerStateRecord& p = PlayerState[0];
  p.FrameCount = 10;
  ScheduleSound(0, 5, Effect::Tick);
  const auto ticks = [&log] {
    std::ifstream sounds(log);
    int n = 0;
    for (std::string frame, kind, number; sounds >> frame >> kind >> number;)
      n += kind == "effect" && number == std::to_string(Effect::Tick);
    return n;
  };
  ASSERT_TRUE(SetSoundLogFile(log.string().c_str()));
  for (int32_t f = 10; f < 15; ++f) PlayDelayedSound(p, f);
  SetSoundLogFile(nullptr);
  EXPECT_EQ(ticks(), 0);
  ASSERT_TRUE(SetSoundLogFile(log.string().c_str()));
  for (int32_t f = 15; f < 40; ++f) PlayDelayedSound(p, f);
  SetSoundLogFile(nullptr);
  EXPECT_EQ(ticks(), 1);
  fs::remove(log);
}

TEST_F(Overlay, ClearAddsTheBonusAndEndsTheRound) {
  struct Case {
    int16_t round;
    int32_t bonus;
    int32_t score;
    int32_t end;
  };
  const Case cases[] = {
      {3, 700, 1700, 80},        // an ordinary clear
      {3, -40, 1000, 80},        // no points taken for a slow clear
      {30, 700, 1700, 80 + 50},  // the last round's clear runs longer
  };
  for (const Case& c : cases) {
    SetUp();
    RoundNumber = c.round;
    PlayerStateRecord& p = PlayerState[0];
    p.Score = 1000;
    p.TimeBonus = c.bonus;
    p.ClearFrame = 40;
    p.RoundEndFrame = 80;
    RunTo(1000, [](int32_t) { return int16_t{0}; });
    EXPECT_EQ(p.Score, c.score) << c.round;
    EXPECT_EQ(p.FrameCount, c.end) << c.round;
    EXPECT_EQ(p.FieldState, 6);
    EXPECT_EQ(p.ClearFrame, c.end + 1) << "the clear texts run on every frame after ClearFrame";
  }
}

}  // namespace
