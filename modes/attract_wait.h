// The wait of every attract step: fire or "Game Start" ends the step early.
#pragma once
#include <cstdint>

// Services frames until deadline; true when the step should end at once.
bool AttractWait(uint32_t deadline);
// Also pumps a message before each service, as the title does.
bool AttractWaitPumping(uint32_t deadline);
