// Every puzzle map must be beatable: the computer opponent at skill 100
// plays each one as a real round at level 2, with the ceiling coming down,
// and has to clear it within a bound of shots. One case per route node and
// course so that ctest spreads the work; each prints the shots of its maps.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "stage_play.h"

namespace {
// The shots a map of a route level may take: the curve rises along the
// route, and the two slow-ceiling maps are the long boards of their course
// (tools/stagegen/tune.py builds the maps to the same bound).
int32_t ShotBound(int32_t map, int16_t round) {
  return 18 + 6 * ((round - 1) / 5 + 1) + (map == 502 || map == 530 ? 24 : 0);
}

struct MapGroup {
  std::string name;
  int32_t first;
  int32_t count;
};

std::vector<MapGroup> PuzzleGroups() {
  std::vector<MapGroup> groups;
  const struct {
    const char* prefix;
    int32_t offset;
  } routes[] = {{"Tidemere", 0}, {"Normal", 200}, {"Hard", 400}};
  for (const auto& route : routes)
    for (int32_t node = 1; node <= 27; ++node)
      groups.push_back({std::string(route.prefix) + "Node" + std::to_string(node), route.offset + (node - 1) * 5, 5});
  groups.push_back({"EasyCourse", 150, 5});
  return groups;
}

class StageClear : public ::testing::TestWithParam<MapGroup> {};

TEST_P(StageClear, ComputerClearsEveryMapOfTheGroup) {
  const MapGroup& group = GetParam();
  for (int32_t map = group.first; map < group.first + group.count; ++map) {
    const int16_t round = RouteRoundOfMap(map);
    const StagePlayResult r = PlayStage(map, round, ShotBound(map, round));
    std::printf("map %03d round %2d: %s after %d shots, ceiling down %d rows, %d frames\n", map, round,
                r.cleared ? "cleared"
                : r.lost  ? "LOST"
                          : "NOT CLEARED",
                r.shots, r.drops, r.frames);
    ASSERT_TRUE(r.loaded) << "map " << map << " is missing from the data pack";
    EXPECT_TRUE(r.cleared) << "map " << map << (r.lost ? " was lost" : " was not cleared") << " after " << r.shots
                           << " shots";
    EXPECT_LE(r.shots, ShotBound(map, round)) << "map " << map;
  }
}

INSTANTIATE_TEST_SUITE_P(Route, StageClear, ::testing::ValuesIn(PuzzleGroups()),
                         [](const ::testing::TestParamInfo<MapGroup>& info) { return info.param.name; });
}  // namespace
