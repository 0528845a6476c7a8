// What stays loaded from start-up to exit.
#pragma once
#include <cstdint>

extern const int16_t ResidentEffects[19];
struct PictureRange {
  int16_t first, last;
};
extern const PictureRange ResidentPictureRanges[10];
