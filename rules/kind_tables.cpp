// Constant tables of the playfield: pictures by kind, drop points, the
// direction table and the neighbour offsets.
#include "rules/rules.h"

// First picture of each kind; 0 for empty, random colour and effect.
const int16_t KindPicture1P[LastKind + 1] = {
    0,   280, 301, 322, 343, 364, 385, 406, 427,  // 0..8
    271, 263, 278, 270, 0,   0,                   // 9..14
    456, 458, 461, 463, 469, 473, 475,            // 15..21
};

const int16_t KindPicture2P[LastKind + 1] = {
    0,   479, 506, 533, 560, 587, 614, 641, 668,  // 0..8
    271, 263, 278, 270, 0,   0,                   // 9..14
    456, 458, 461, 463, 469, 473, 475,            // 15..21
};

// 2^n points (in units of ten) for n dropped bubbles.
const int32_t DropScore[21] = {
    1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768, 65536, 131072, 262144, 524288, 1048576,
};

// round(4096 * sin(k * 90 / 32 degrees)), k = 0..32: shot speed 16 pixels per
// frame in 1/256 pixel.
const int16_t Sine[33] = {
    0,    201,  401,  601,  799,  995,  1189, 1380, 1567, 1751, 1931, 2106, 2276, 2440, 2598, 2751, 2896,
    3035, 3166, 3290, 3406, 3513, 3612, 3703, 3784, 3857, 3920, 3973, 4017, 4052, 4076, 4091, 4096,
};

// Right, upper right, upper left, left, lower left, lower right, in half
// bubbles (8 pixels) and rows (14 pixels).
const int16_t NeighbourDx[6] = {2, 1, -1, -2, -1, 1};
const int16_t NeighbourDy[6] = {0, -1, -1, 0, 1, 1};
