// From a game start to the mode loop: selection screens, then the mode.
#pragma once
#include <cstdint>

// Takes a credit, runs the selection screens and the chosen mode loop.
void StartGame();
