// The walk across the world map before each stage of the long VS CPU courses.
#pragma once
#include <cstdint>

constexpr int16_t FirstWalkFigure = 849, LastWalkFigure = 869;
constexpr int16_t LastWalkStep = 32;
// A fire seen from this step on no longer shortens the walk.
constexpr int16_t LastSkippableStep = 27;
constexpr int16_t WalkCount = 11;
// Where the world map's picture starts, in world terms: it holds sea west
// and north of world (0, 0), as far as the walks' cameras look.
constexpr int16_t WorldMapLeft = -16, WorldMapTop = -24;

// Where the figure of walk r (0..10) is drawn at step k, centred on the screen.
struct WalkFrame {
  int16_t picture, x, y;
};
WalkFrame VsMapWalkFrame(int16_t r, int16_t k);
