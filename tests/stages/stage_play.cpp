#include "stage_play.h"

#include <cstddef>  // before the display headers, which use size_t

#include "graphics/pictures.h"
#include "puzzle_round.h"
#include "rules/rules.h"
#include "state/shell_state.h"

namespace {
// Route level (1..6) of the route nodes 1..27.
int16_t LevelOfNode(int32_t node) {
  static const int16_t firstNodeOfLevel[] = {1, 3, 6, 10, 15, 21, 28};
  int16_t level = 1;
  while (level < 6 && node >= firstNodeOfLevel[level]) ++level;
  return level;
}

// A generous frame limit: a shot is searched, aimed and flown in well under
// a hundred frames, and the launcher fires by itself after 180.
constexpr int32_t FramesPerShotLimit = 200;
}  // namespace

int16_t RouteRoundOfMap(int32_t map) {
  if (map >= 150 && map < 200) return static_cast<int16_t>(map - 150 + 1);
  const int32_t routeMap = map >= 400 ? map - 400 : map >= 200 ? map - 200 : map;
  if (routeMap >= 135) return 1;
  const int32_t node = routeMap / 5 + 1;
  return static_cast<int16_t>((LevelOfNode(node) - 1) * 5 + routeMap % 5 + 1);
}

StagePlayResult PlayStage(int32_t map, int16_t round, int32_t shotBound) {
  // Nothing loaded, nothing drawn: the round runs as on screen, only faster.
  ResetGraphicsState();
  ShellState.DataRoot = TIDEPOP_BINARY_DIR;
  StagePlayResult result;
  result.loaded = ReadStageMap("\\MAP\\", map, 0);
  if (!result.loaded) return result;
  StartPuzzleRound(map, round);
  ReleaseScene();
  const PlayerStateRecord& side = PlayerState[0];
  const int32_t frameLimit = shotBound * FramesPerShotLimit;
  for (int32_t frame = 0; frame < frameLimit; ++frame) {
    const int16_t outcome = PlayPuzzleFrame();
    // Two draws set up the launcher; every shot that does not clear the
    // field draws one more.
    result.shots = side.DrawCount - 2 + (outcome == 2 ? 1 : 0);
    result.drops = side.CeilingDrop;
    result.frames = side.FrameCount;
    if (outcome != 0) {
      result.cleared = outcome == 2;
      result.lost = outcome == 1;
      return result;
    }
    if (result.shots > shotBound) return result;
  }
  return result;
}
