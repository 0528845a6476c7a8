// The characters' voices at the events of a round.
#pragma once
#include <cstdint>

// The side's character at event 0, 1 or 2 (garbage arrived).
void PlayCharacterVoice(int16_t side, int16_t event);
