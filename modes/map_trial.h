// The map editor's test-play: the map at once as a round of its folder's
// game, with the options in effect, and back to the editor at its end.
#pragma once
#include <cstdint>
#include <string>

#include "state/map_format.h"

// A puzzle round on a MAP map, a round against the computer on a VS or COM
// map (the COM stage of that number, or the first stage for a VS map). No
// continue is offered: the round's end is the trial's. Returns false when
// the player chose "Return to Demonstration" during it.
bool TryMapInRound(const MapImageRecord& image, const std::string& folder, int32_t number);
