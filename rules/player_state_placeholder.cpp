// Placeholder until the rules engine lands.
#include "rules/player_state.h"

PlayerStateRecord PlayerState[2];

uint64_t HashGameState() { return 0; }
std::string DescribeSidesForState() { return {}; }
