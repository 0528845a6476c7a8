// The field update of one frame.
#pragma once
#include <cstdint>

int16_t UpdateField1P();
int16_t UpdateField2P();
