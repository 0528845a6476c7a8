// The title screen's frame.
#pragma once
#include <cstdint>

// Background mode 0 black, 1 one tile, 2 and 3 the two tile maps, in one of
// four fading phases; then logo frame c and the credit line.
void TitleFrame(int16_t mode, int16_t phase, int16_t c);
