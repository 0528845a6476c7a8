// The opponents of the encounter scenes: how each comes in and what it does.
#pragma once
#include <cstdint>

#include "tools/pictures/canvas.h"

namespace pictures {

Canvas DrawEncounterRival(int32_t n, int32_t width, int32_t height);

}  // namespace pictures
