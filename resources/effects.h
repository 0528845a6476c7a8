// The sound effects built into the executable: WAVE images named "SE00" to
// "SE58", generated from our own synthesis code at build time.
#pragma once
#include <cstdint>

struct EffectResource {
  const char* name;
  const uint8_t* image;
  uint32_t size;
};

// The generated table (effect_resources.cpp in the build's generated folder).
extern const EffectResource EffectResources[];
extern const int EffectResourceCount;

// Finds a WAVE resource by name; false when the executable holds none.
bool FindWaveResource(const char* name, const uint8_t*& image, uint32_t& size);
