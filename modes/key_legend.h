// The keys bound to each player's aim and fire, named as the screens show
// them: read from the bindings on every call, so that keys rebound in the
// pause menu show at once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// "1P Left/Right/Space": side's left, right and fire keys, in at most
// `width` characters (the names shortened when they would not fit).
std::string ShortKeyLegend(int16_t side, size_t width);
// "1P AIM Left Right  FIRE Space", in at most `width` characters.
std::string KeyLegend(int16_t side, size_t width);
