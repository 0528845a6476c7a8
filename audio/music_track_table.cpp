// Music number -> disc track. 13, 14 and 15 repeat the tracks of 10, 11 and 12.
#include "audio/audio.h"

const int16_t MusicTrackTable[MusicNumberCount] = {
    2, 3, 4, 5, 11, 9, 10, 6, 7, 12, 13, 14, 15, 13, 14, 15, 16, 17, 18, 8, 21,
};
