// Nearest-pixel scaling of a surface onto another of any size (the work
// surface onto the display: x2 at 640x480, 1:1 at 320x240).
#pragma once
#include "platform/surface.h"

namespace plat {

// Fills every pixel of dst from src; an empty src leaves dst black.
void ScaleToFit(Surface& dst, const Surface& src);

}  // namespace plat
