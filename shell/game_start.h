// From a game start to the mode loop: selection screens, then the mode.
#pragma once
#include <cstdint>

struct GameStartRoute {
  int16_t ruleSet;
  int16_t choice;  // from the game selection screen
  int16_t gameMode;
  bool takesCourse;  // a course screen follows and sets CourseChoice
  void (*modeLoop)();
};
extern const GameStartRoute GameStartRoutes[6];

// The route for a rule set and choice; anything but rule set 1 counts as 2,
// a choice outside 1..3 as 2.
const GameStartRoute& FindGameStartRoute(int16_t ruleSet, int16_t choice);
// Takes a credit, runs the selection screens and the chosen mode loop.
void StartGame();
