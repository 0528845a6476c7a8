// The machine's keys (SDL scancodes) as the game's virtual-key codes.
#pragma once
#include <cstdint>

namespace plat {

struct VirtualKeys {
  int32_t key = 0;      // 0: the scancode means nothing to the game
  int32_t sideKey = 0;  // the left- or right-hand variant (shift, ctrl, alt), or 0
};

VirtualKeys VirtualKeysFromScancode(int32_t scancode);

}  // namespace plat
