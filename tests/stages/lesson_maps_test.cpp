// The attract cycle's maps: the how-to-play rounds shoot a fixed script, and
// each shot has to do what the caption above it says; the demonstration has
// to keep the computer busy without ending early.
#include <gtest/gtest.h>

#include <cstddef>  // before the display headers, which use size_t
#include <vector>

#include "graphics/pictures.h"
#include "modes/modes.h"
#include "rules/rules.h"
#include "stage_play.h"
#include "state/game_config.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {
struct AimStep {
  int32_t frame;
  int16_t angle;
};

struct ShotRecord {
  int32_t frame = 0;     // frame in which the shot came to rest
  int32_t bubbles = 0;   // bubbles left in the field afterwards
  int32_t bursting = 0;  // sprites bursting right after the rest
  int32_t falling = 0;   // sprites falling right after the rest
};

int32_t FieldBubbles() {
  int32_t n = 0;
  for (const auto& column : PlayerState[0].Grid)
    for (int16_t kind : column) n += kind >= 1 && kind <= 11;
  return n;
}

int32_t SpritesWithBehaviour(int16_t behaviour) {
  int32_t n = 0;
  for (const Sprite& s : SpriteTable) n += s.Kind != 0 && s.Behaviour == behaviour;
  return n;
}

class LessonMaps : public ::testing::Test {
 protected:
  // The rounds run in the attract cycle's frame order with the real side
  // drawing and sprite pass; with no pictures loaded nothing is drawn.
  void SetUp() override {
    ResetGraphicsState();
    ResetRulesState();
    GameConfig.soundOn = 0;
    ShellState.DataRoot = TIDEPOP_BINARY_DIR;
    ShellState.GameMode = 0;
    ShellState.AttractActive = 1;
    Level = 2;
    RoundNumber = 1;
  }
  void TearDown() override { ShellState.AttractActive = 0; }

  // Plays the map as the how-to-play round does: the launcher turns one
  // step a frame towards the script's angle, and fires at the given frames.
  std::vector<ShotRecord> PlayScript(int32_t map, const std::vector<AimStep>& aims, const std::vector<int32_t>& fires,
                                     int32_t frames) {
    EXPECT_TRUE(ReadStageMap("\\MAP\\", map, 2));
    BuildPuzzleField();
    PlayerStateRecord& side = PlayerState[0];
    side.Active = 1;
    side.GuideOn = 1;
    std::vector<ShotRecord> shots;
    int16_t target = 31;
    while (side.FrameCount < frames) {
      ++side.FrameCount;
      const int16_t draws = side.DrawCount;
      const int16_t outcome = clearedAt_ == 0 && lostAt_ == 0 ? UpdateField1P(CurrentPlayer) : 0;
      if (outcome == 1) lostAt_ = side.FrameCount;
      if (outcome == 2) {
        side.Active = 0;
        clearedAt_ = side.FrameCount;
      }
      if (side.DrawCount != draws || outcome == 2)
        shots.push_back({side.FrameCount, FieldBubbles(), SpritesWithBehaviour(5), SpritesWithBehaviour(3)});
      DrawPlayerSide(CurrentPlayer);
      AnimateSprites1P();
      for (const AimStep& aim : aims)
        if (aim.frame == side.FrameCount) target = aim.angle;
      side.Command = target < side.Angle ? 3 : target > side.Angle ? 2 : 0;
      for (int32_t fire : fires)
        if (fire == side.FrameCount) side.Command = 1;
    }
    return shots;
  }
  int32_t clearedAt_ = 0, lostAt_ = 0;  // frames of the round's end
};

TEST_F(LessonMaps, FirstRoundSticksBurstsDropsAndClears) {
  const std::vector<ShotRecord> shots = PlayScript(
      136, {{1, 31}, {15, 10}, {25, 50}, {43, 26}, {115, 36}, {180, 31}, {250, 36}}, {60, 135, 195, 262}, 284);
  ASSERT_EQ(shots.size(), 4u);
  const int32_t start = shots[0].bubbles - 1;
  EXPECT_EQ(shots[0].bursting + shots[0].falling, 0) << "the first shot only sticks";
  EXPECT_GT(shots[1].bursting, 0) << "the second shot bursts a group";
  EXPECT_EQ(shots[1].falling, 0);
  EXPECT_GT(shots[2].bursting, 0) << "the third shot bursts";
  EXPECT_GT(shots[2].falling, 0) << "and drops what hung from the group";
  EXPECT_EQ(shots[3].bubbles, 0) << "the fourth shot empties the field";
  EXPECT_GT(start, 0);
  PlayerState[0].FrameCount = 285;
  UpdateRoundState(CurrentPlayer);
  EXPECT_EQ(PlayerState[0].FieldState, 6) << "the won pose shows";
}

TEST_F(LessonMaps, SecondRoundBanksFiveShotsAndClearsInTime) {
  const std::vector<ShotRecord> shots =
      PlayScript(137, {{1, 31}, {15, 39}, {35, 44}, {50, 47}, {65, 42}, {80, 34}}, {30, 45, 60, 75, 90}, 150);
  ASSERT_EQ(shots.size(), 5u) << "every scripted shot is fired";
  EXPECT_EQ(lostAt_, 0);
  for (size_t i = 0; i < shots.size(); ++i) EXPECT_GT(shots[i].bursting, 0) << "shot " << i + 1 << " bursts";
  EXPECT_EQ(shots.back().bubbles, 0);
  // The clear texts come 20 frames after the clear and must show before
  // the round is cut at frame 150.
  EXPECT_GT(clearedAt_, 0);
  EXPECT_LE(clearedAt_, 110);
}

TEST_F(LessonMaps, DemonstrationKeepsTheComputerBusy) {
  ASSERT_TRUE(ReadStageMap("\\MAP\\", 135, 0));
  BuildPuzzleField();
  PlayerStateRecord& side = PlayerState[0];
  side.Active = 1;
  int32_t bursts = 0;
  int16_t outcome = 0;
  while (side.FrameCount < 250 && outcome == 0) {
    ++side.FrameCount;
    const int32_t before = SpritesWithBehaviour(5);
    outcome = UpdateField1P(CurrentPlayer);
    bursts += SpritesWithBehaviour(5) > before;
    DrawPlayerSide(CurrentPlayer);
    AnimateSprites1P();
    side.Command = CpuThink(CurrentPlayer, 100, 2);
  }
  EXPECT_EQ(outcome, 0) << "neither cleared nor lost before the demonstration ends";
  EXPECT_GE(bursts, 3);
}
}  // namespace
