// Round words of the mode loops; the map loaders read the round number and
// the match point in effect.
#pragma once
#include <cstdint>

extern int16_t RoundResult;
extern int32_t RoundOver;
extern int16_t RoundNumber;
extern int16_t MatchPointTarget;
