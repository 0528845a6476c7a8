// Waits of the endings: the frame is serviced but no key is read, so nothing
// skips an ending.
#pragma once
#include <cstdint>

#include "frame/frame_service.h"

inline void WaitUnread(uint32_t deadline) {
  while (static_cast<int32_t>(FrameTicks() - deadline) < 0) {
    ServiceFrame(0);
    IdleUntil(deadline);
  }
}
