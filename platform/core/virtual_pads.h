// Game controllers that exist only for a script: plugged in, pressed and
// pulled out by its lines, they reach the game through the machine's own
// controller support, exactly as a real one would (headless too, where
// nothing else of that support is looked at).
#pragma once
#include <cstdint>

namespace plat::detail {

constexpr int32_t MaxVirtualPads = 8;

class VirtualPads {
 public:
  virtual ~VirtualPads() = default;
  // Pads are numbered 1 to MaxVirtualPads. Plugging a plugged pad, or
  // pulling one that is not, does nothing.
  virtual void Plug(int32_t pad) = 0;
  virtual void Unplug(int32_t pad) = 0;
  // Buttons and axes by the controller's own numbering; axes -32768..32767.
  virtual void SetButton(int32_t pad, int32_t controllerButton, bool down) = 0;
  virtual void SetAxis(int32_t pad, int32_t controllerAxis, int32_t value) = 0;
};

// The pads of this process, made with the first plug (sdl/virtual_pads_sdl.cpp).
// Pulls every pad out.
VirtualPads& TheVirtualPads();
void UnplugAllVirtualPads();
// True once a pad was plugged in this run: a headless run then reads the
// controllers (virtual ones only), and none other does.
bool VirtualPadsInUse();

}  // namespace plat::detail
