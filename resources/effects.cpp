/*
 * Looks up a built-in sound by exact, case-sensitive name and hands out the table's own pointer.
 */
#include "resources/effects.h"

#include <cstring>

bool FindWaveResource(const char* name, const uint8_t*& image, uint32_t& size) {
  // Cleared first, so a failed search leaves null and 0.
  image = nullptr;
  size = 0;
  if (name == nullptr) return false;
  for (int i = 0; i < EffectResourceCount; ++i) {
    if (std::strcmp(EffectResources[i].name, name) == 0) {
      image = EffectResources[i].image;
      size = EffectResources[i].size;
      return true;
    }
  }
  return false;
}
