// The round state of a frame: the ceiling, the push-down and the end of a round.
#pragma once
#include <cstdint>

void UpdateRoundState();
int16_t LowestOccupiedRow();
void LowerCeiling1P();
void PushDown2P();
void GreyNextRow();
void ReleaseFieldBubbles();
