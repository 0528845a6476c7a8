// The scene surface: one prepared background that frames restore from.
#pragma once
#include <cstdint>
#include "platform/surface.h"

namespace gfx {

struct SceneSurfaceRecord {
  bool exists = false;
  plat::Surface surface;  // clipped to its own area
  int32_t originX = 0;    // screen position of scene pixel (0, 0)
  int32_t originY = 0;
  bool creditLine = false;  // every restore draws the credit line anew
};

extern SceneSurfaceRecord SceneSurface;

}  // namespace gfx
