// The game and course selection screens between a game start and its mode.
#pragma once
#include <cstdint>

// Returns the choice 1..GameModeCount, a row of GameModes (shell/game_modes.h).
int16_t GameSelectScreen();
// Slides over to the course screen for that choice; returns the course 1..CourseCount.
int16_t CourseSelectScreen(int16_t choice);
