// The wait of every attract step: fire or "Game Start" ends the step early.
#pragma once
#include <cstdint>

// Services frames until deadline; true when the step should end at once.
bool AttractWait(uint32_t deadline);
// The title's wait: also pumps a message before each service, and besides
// fire a click or the start key (Enter) starts a game, as its PRESS START
// says. StartTitleWaits at the title's start makes a start key still held
// from before wait for its release.
void StartTitleWaits();
bool TitleWait(uint32_t deadline);
