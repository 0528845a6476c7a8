// The field update of one frame, the ceiling and the round state.
#pragma once
#include <cstdint>

int16_t UpdateField1P();
int16_t UpdateField2P();
void UpdateRoundState();
int16_t LowestOccupiedRow();
void LowerCeiling1P();
void PushDown2P();
void GreyNextRow();
void ReleaseFieldBubbles();
void PlayCharacterVoice(int16_t event);
