// The characters' voices at the events of a round.
#pragma once
#include <cstdint>

void PlayCharacterVoice(int16_t event);
