// Round words shared by the mode loops and read by the map loaders.
#include "state/round_words.h"

int16_t RoundResult = 0;
int32_t RoundOver = 0;
int16_t RoundNumber = 0;
int16_t MatchPointTarget = 1;
