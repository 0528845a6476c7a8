// Constant tables of the sprite pass.
#include "picture_names.h"
#include "rules/rules_internal.h"

const int16_t ShakeTable[4] = {0, -1, 0, 1};

// Idle frames of map pieces 15..21.
const int16_t MapPieceFrames[7] = {2, 3, 2, 6, 4, 2, 4};

// {one row down, 14-pixel slice, bottom piece}: layout 0, layout 1.
const int16_t CeilingPictures[2][3] = {
    {Pictures::WideCeilingFirstDrop, Pictures::WideCeilingSlice, Pictures::WideCeilingBottom},
    {Pictures::NarrowCeilingFirstDrop, Pictures::NarrowCeilingSlice, Pictures::NarrowCeilingBottom},
};
const int16_t CeilingX[2] = {24, 96};
