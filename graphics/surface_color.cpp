// How a GDI colour is stored on a 16-bit surface, and colour keys from it.
#include "graphics/pictures.h"

namespace {
constexpr uint32_t InvalidColour = 0xFFFFFFFF;
}

uint32_t MatchSurfaceColor(const plat::Surface& surface, uint32_t colour) {
  if (surface.width <= 0 || surface.height <= 0 || surface.pixels.empty()) return InvalidColour;
  // The invalid colour asks for whatever the top-left pixel holds.
  if (colour == InvalidColour) return surface.pixels[0];
  return plat::ColorTo565(colour);
}

void SetSurfaceColorKey(plat::Surface& surface, uint32_t colour) {
  const uint32_t value = MatchSurfaceColor(surface, colour);
  // A surface without pixels has nothing to key; a key of 0xFFFF would wrongly
  // hide white.
  surface.keyEnabled = value != InvalidColour;
  surface.keyValue = static_cast<uint16_t>(value);
}
