// The 59 sound effects: what each one is for and how it is made.
#pragma once
#include "effect_kit.h"

namespace synth {

constexpr int EffectCount = 59;

// Renders effect n (1 to 59) at EffectRate, peak-normalised. False when a
// recipe fails (a voice line that does not parse).
// The loudness effect n is made at, dBFS over its loudest 50 ms.
double EffectLoudnessDb(int n);
bool RenderEffect(int n, Sound& out);
// A few words on what the effect is for.
const char* EffectPurpose(int n);

}  // namespace synth
