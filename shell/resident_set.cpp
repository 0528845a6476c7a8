#include "shell/resident_set.h"

// Loaded in this order.
const int16_t ResidentEffects[19] = {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 15, 17, 18, 20, 21, 22, 23, 24, 26};

const PictureRange ResidentPictureRanges[10] = {
    {6, 6},        // the 8x8 system font
    {81, 123},     // 16-pixel font
    {124, 166},    // 8-pixel font
    {167, 176},    // countdown digits
    {792, 831}, {263, 279}, {926, 988},
    {821, 831},    // already inside 792-831: skipped by the archive
    {989, 1016}, {2404, 2428},
};
