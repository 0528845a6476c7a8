// The title screen's tables and its frame.
#pragma once
#include <cstdint>

extern const int16_t TitleTileA[20];
extern const int16_t TitleTileB[20];
extern const int16_t TitleLogoB[24];
extern const int16_t TitleLogoC[8];   // logo frames of phase C, i = 1..8
extern const int16_t TitleLogoE[8];   // logo frames of phase E, i = 1..8
extern const int16_t TitleEmblemBounce[8];

// Background mode 0 black, 1 one tile, 2 and 3 the two tile maps, in one of
// four fading phases; then logo frame c and the credit line.
void TitleFrame(int16_t mode, int16_t phase, int16_t c);
