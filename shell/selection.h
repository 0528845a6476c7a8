// The game and course selection screens between a game start and its mode.
#pragma once
#include <cstdint>

// Returns the mode chosen: 1 puzzle, 2 VS CPU, 3 two players.
int16_t GameSelectScreen();
// Slides over to the course screen for that choice; returns the course 1..3.
int16_t CourseSelectScreen(int16_t choice);
