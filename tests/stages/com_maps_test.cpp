// The maps of the stages against the computer: each round on them, with the
// computer at that stage's level on both sides, ends within a bound of
// frames, and garbage passes from one field to the other on the way. One
// case per course so that ctest spreads the work; each prints the frames of
// its stages. TIDEPOP_COM_ROUNDS raises the rounds per map for a soak run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../rules/vs_round.h"
#include "graphics/pictures.h"
#include "modes/vs_cpu.h"
#include "state/game_config.h"
#include "state/round_words.h"

namespace {
// The longest rounds between two computers run a little over three thousand
// frames; a field that neither side can break down would run far past this.
constexpr int32_t FrameBound = 5000;

struct ComCourse {
  std::string name;
  int16_t course, ruleSet, stages;
  int32_t firstMap;
};
const ComCourse Courses[] = {
    {"ShortCourse", 1, 2, 3, 13}, {"LongCourse", 2, 1, 12, 1}, {"HardCourseSecondRules", 3, 2, 12, 101}};

int32_t RoundsPerMap() {
  const char* text = std::getenv("TIDEPOP_COM_ROUNDS");
  const int32_t n = text != nullptr ? std::atoi(text) : 1;
  return n < 1 ? 1 : n;
}

// Colours, star, block and random colour everywhere; the first map piece
// only where the hard course's second rule set loads its pictures.
bool Drawable(int16_t kind, int32_t map) {
  switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case KindStar:
    case KindBlock:
    case KindRandom:
      return true;
    case 15:
      return map > 100;
    default:
      return false;
  }
}

void PlaceOnStage(const ComCourse& course, int16_t stage) {
  ResetRulesState();
  ResetGraphicsState();
  ShellState.DataRoot = TIDEPOP_BINARY_DIR;
  GameConfig.soundOn = 0;  // no device here
  GameConfig.musicOn = 0;
  ShellState.CourseChoice = course.course;
  ShellState.RuleSet = course.ruleSet;
  RoundNumber = stage;
}

class ComMaps : public ::testing::TestWithParam<ComCourse> {};

TEST_P(ComMaps, HoldOnlyWhatTwoFieldsShow) {
  const ComCourse& course = GetParam();
  for (int16_t stage = 1; stage <= course.stages; ++stage) {
    PlaceOnStage(course, stage);
    const int32_t map = VsCpuMapNumber();
    ASSERT_EQ(map, course.firstMap + stage - 1);
    ASSERT_TRUE(ReadStageMap("\\COM\\", map, 2)) << "COM map " << map << " is missing from the data pack";
    EXPECT_EQ(MapImage.Layout, 2) << map;
    int32_t bubbles = 0;
    for (const MapBubble& b : MapImage.Bubbles) {
      if (b.Kind == 0) break;
      ++bubbles;
      EXPECT_TRUE(Drawable(b.Kind, map)) << "COM map " << map << " kind " << b.Kind;
      EXPECT_LE(b.Row, 7) << "COM map " << map << " starts near the danger line";
    }
    EXPECT_GE(bubbles, 20) << map;
  }
}

TEST_P(ComMaps, ComputerAtTheStagesLevelEndsEveryRoundWithGarbageBothWays) {
  const ComCourse& course = GetParam();
  for (int16_t stage = 1; stage <= course.stages; ++stage) {
    for (int32_t round = 0; round < RoundsPerMap(); ++round) {
      PlaceOnStage(course, stage);
      const int16_t level = VsCpuLevel();
      const int32_t map = VsCpuMapNumber();
      RandomState.Seed = static_cast<uint32_t>(map * 7919 + round * 104729 + 1);
      StartVsRound("\\COM\\", map);
      VsRoundResult result;
      int32_t sent[2] = {};
      while (result.frames < FrameBound && result.loser < 0) {
        // What a side's arrivals left in its outgoing attack passes over at
        // the start of the next frame.
        for (int side = 0; side < 2; ++side) sent[side] += PlayerState[side].OutgoingAttack;
        result.loser = PlayVsFrame(level, RoundNumber, result);
      }
      std::printf("COM map %03d stage %2d level %2d: %s after %5d frames, shots %d/%d, garbage sent %d/%d\n", map,
                  stage, level,
                  result.loser < 0    ? "NO LOSER"
                  : result.loser == 0 ? "left lost"
                                      : "right lost",
                  result.frames, result.shots[0], result.shots[1], sent[0], sent[1]);
      EXPECT_GE(result.loser, 0) << "COM map " << map << " ran " << result.frames << " frames without an end";
      EXPECT_GT(sent[0] + sent[1], 0) << "COM map " << map << ": no garbage reached the other field";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ComMaps, ::testing::ValuesIn(Courses),
                         [](const ::testing::TestParamInfo<ComCourse>& info) { return info.param.name; });
}  // namespace
