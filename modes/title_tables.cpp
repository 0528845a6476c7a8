// The title's background tiles and logo frame lists.
#include "modes/title_screen.h"

// Four rows of five tiles; 2137 stands at both ends of the top two rows.
const int16_t TitleTileA[20] = {2137, 2138, 2139, 2140, 2137, 2137, 2141, 2142, 2143, 2137,
                                2144, 2145, 2146, 2147, 2148, 2149, 2150, 2151, 2152, 2153};
const int16_t TitleTileB[20] = {2127, 2126, 2128, 2126, 2129, 2126, 2130, 2126, 2131, 2126,
                                2132, 2126, 2133, 2126, 2134, 2126, 2135, 2126, 2136, 2126};
const int16_t TitleLogoB[24] = {2, 3, 4, 3, 5, 6, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
// Each picture is listed twice, so it lasts two steps of a fade.
const int16_t TitleLogoC[8] = {23, 23, 24, 24, 25, 25, 26, 26};
const int16_t TitleLogoE[8] = {42, 42, 43, 43, 44, 44, 45, 45};
// Multiples of the emblem's offset; the last must be 0 for it to come to rest.
const int16_t TitleEmblemBounce[8] = {3, 2, 3, 2, 1, 2, 1, 0};
