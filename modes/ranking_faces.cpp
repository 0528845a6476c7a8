// Constant tables of the ranking screens.
#include "modes/ranking_screen.h"

const char* const OrdinalSuffixes[5] = {"ST", "ND", "RD", "TH", "TH"};

const int16_t VsStageFaces[16] = {2389, 2390, 2397, 2394, 2393, 2396, 2392, 2399,
                                  2400, 2395, 2391, 2402, 2403, 2398, 2401, 2390};
