#include "stage_play.h"

#include <cstddef>  // before the display headers, which use size_t

#include <climits>

#include "graphics/pictures.h"
#include "rules/rules.h"
#include "state/game_config.h"
#include "state/shell_state.h"

namespace {
// Route level (1..6) of the route nodes 1..27.
int16_t LevelOfNode(int32_t node) {
  static const int16_t firstNodeOfLevel[] = {1, 3, 6, 10, 15, 21, 28};
  int16_t level = 1;
  while (level < 6 && node >= firstNodeOfLevel[level]) ++level;
  return level;
}
}  // namespace

int16_t RouteRoundOfMap(int32_t map) {
  if (map >= 150 && map < 200) return static_cast<int16_t>(map - 150 + 1);
  const int32_t routeMap = map >= 400 ? map - 400 : map >= 200 ? map - 200 : map;
  if (routeMap >= 135) return 1;
  const int32_t node = routeMap / 5 + 1;
  return static_cast<int16_t>((LevelOfNode(node) - 1) * 5 + routeMap % 5 + 1);
}

void StartStageRound(int32_t map, int16_t round) {
  GameConfig.soundOn = 0;  // no device: effects would only report failing voices
  ReadStageMap("\\MAP\\", map, 0);
  StartComputerPuzzleRound(MapImage, map, round);
}

StagePlayResult PlayStage(int32_t map, int16_t round, int32_t shotBound) {
  // Nothing loaded, nothing drawn: the round runs as on screen, only faster.
  ResetGraphicsState();
  ShellState.DataRoot = TIDEPOP_BINARY_DIR;
  StagePlayResult result;
  result.loaded = ReadStageMap("\\MAP\\", map, 0);
  if (!result.loaded) return result;
  StartStageRound(map, round);
  static_cast<PuzzlePlayResult&>(result) = PlayComputerPuzzleRound(INT32_MAX, shotBound);
  return result;
}
