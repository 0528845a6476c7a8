// The checks the map editor runs as a map is edited: what the map rules
// refuse (the reader tidepop_mapc and the game use), and whether the
// computer clears the board.
#pragma once
#include <cstdint>
#include <string>

#include "modes/map_sketch.h"
#include "resources/map_source.h"

// The sketch's text as it would be saved, and what the map reader makes of
// it: a map it refuses cannot be saved, and says why.
std::string SketchSource(const MapSketch& sketch);
MapSourceResult ReadSketch(const MapSketch& sketch);

// The computer plays the map unseen and unheard, leaving the game as it
// was: a puzzle map as a puzzle round (level 2, the computer at its best, as
// the content check of the shipped maps plays them) must be cleared, a
// two-field map with the computer on both sides must end, within the bound.
constexpr int32_t ClearCheckFrames = 5000;
struct ClearCheck {
  bool clears = false;
  int32_t frames = 0;  // frames played
};
ClearCheck CheckComputerClears(const MapImageRecord& image, const std::string& folder, int32_t number,
                               int32_t frameBound = ClearCheckFrames);
