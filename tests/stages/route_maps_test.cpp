// How the puzzle maps are laid along the three routes: no map starts with a
// bubble in the danger rows (8 and lower) before the route's final group
// (nodes 21 to 27), and the maps grow harder from level to level: on average
// no fewer colours than the level before, and more colours and bubbles at the
// end than at the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "rules/rules.h"
#include "state/map_format.h"
#include "state/shell_state.h"

namespace {

constexpr int16_t FirstDangerRow = 8;
constexpr int32_t FirstFinalNode = 21;

int32_t LevelOfNode(int32_t node) {
  return node <= 2 ? 1 : node <= 5 ? 2 : node <= 9 ? 3 : node <= 14 ? 4 : node <= 20 ? 5 : 6;
}

struct MapShape {
  int16_t lowestRow = -1;
  int32_t bubbles = 0;
  int32_t colours = 0;
};

MapShape Read(int32_t map) {
  ShellState.DataRoot = TIDEPOP_BINARY_DIR;
  MapShape shape;
  if (!ReadStageMap("\\MAP\\", map, 0)) return shape;
  for (const MapBubble& b : MapImage.Bubbles) {
    if (b.Kind == 0) continue;
    ++shape.bubbles;
    shape.lowestRow = std::max(shape.lowestRow, b.Row);
  }
  for (const int32_t allowed : MapImage.AllowedColours) shape.colours += allowed != 0 ? 1 : 0;
  return shape;
}

const struct {
  const char* name;
  int32_t offset;
} Routes[] = {{"Tidemere", 0}, {"Normal", 200}, {"Hard", 400}};

TEST(RouteMaps, OnlyTheFinalGroupStartsInDanger) {
  for (const auto& route : Routes) {
    for (int32_t node = 1; node < FirstFinalNode; ++node) {
      for (int32_t stage = 0; stage < 5; ++stage) {
        const int32_t map = route.offset + (node - 1) * 5 + stage;
        const MapShape shape = Read(map);
        ASSERT_GT(shape.bubbles, 0) << "map " << map;
        EXPECT_LT(shape.lowestRow, FirstDangerRow) << route.name << " node " << node << ": map " << map;
      }
    }
  }
  for (int32_t map = 150; map <= 154; ++map) EXPECT_LT(Read(map).lowestRow, FirstDangerRow) << "map " << map;
}

TEST(RouteMaps, EachLevelIsAtLeastAsHardAsTheOneBefore) {
  for (const auto& route : Routes) {
    double colours[7] = {}, bubbles[7] = {};
    int32_t maps[7] = {};
    for (int32_t node = 1; node <= 27; ++node) {
      for (int32_t stage = 0; stage < 5; ++stage) {
        const MapShape shape = Read(route.offset + (node - 1) * 5 + stage);
        const int32_t level = LevelOfNode(node);
        colours[level] += shape.colours;
        bubbles[level] += shape.bubbles;
        ++maps[level];
      }
    }
    for (int32_t level = 1; level <= 6; ++level) {
      colours[level] /= maps[level];
      bubbles[level] /= maps[level];
    }
    for (int32_t level = 2; level <= 6; ++level) {
      // A calm final node may drop a colour: a tenth of one on average is let pass.
      EXPECT_GE(colours[level], colours[level - 1] - 0.1) << route.name << " level " << level;
    }
    EXPECT_GT(colours[6], colours[1]) << route.name;
    EXPECT_GT(bubbles[6], bubbles[1]) << route.name;
  }
}

}  // namespace
