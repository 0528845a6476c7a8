// The round state of a frame: the ceiling, the push-down and the end of a round.
#pragma once
#include <cstdint>

// Each works on the side given (0 or 1), which it makes the side in play.
// The side's field state from its field: danger, cheerful, lost (the other
// side then won) or, in a one-player round, won.
void UpdateRoundState(int16_t side);
// The lowest row of the side's field that holds a bubble, or -1 when empty.
int16_t LowestOccupiedRow(int16_t side);
void LowerCeiling1P(int16_t side);
void PushDown2P(int16_t side);
// One row of a lost field turns grey (from the bottom).
void GreyNextRow(int16_t side);
// The side's bubbles leave the field at the end of a round.
void ReleaseFieldBubbles(int16_t side);
