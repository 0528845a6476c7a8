// The field update of one frame.
#pragma once
#include <cstdint>

// One frame of the side's field in a one-player layout, or in the two-field
// round: launcher, flight, rest, reload, ceiling, and (two fields) the rising
// garbage and the attacks. Returns 1 when the side lost, 2 when it cleared its
// field (one player), 0 otherwise.
int16_t UpdateField1P(int16_t side);
int16_t UpdateField2P(int16_t side);
