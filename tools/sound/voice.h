// Vowel-formant "voices": a pulse source shaped by three formant filters that
// glide between vowels, with breath, hiss and little plosive bursts.
#pragma once
#include "effect_kit.h"

namespace synth {

struct VoiceProfile {
  double pitchHz;       // speaking pitch
  double formantScale;  // 1 adult man, ~1.2 woman, ~1.4 small creature
  float breath;         // aspiration mixed into the voice
  float vibrato;        // semitones
  float vibratoRate;
  float growl;  // a subharmonic under the voice
  bool robot;   // ring-modulated and flattened
};

// A line is segments "phone:milliseconds:pitch", the pitch a factor of the
// profile's reached at the segment's end. Phones: a e i o u A (as in cat)
// U (as in cup) r y w m n (voiced), h (breath), s (hiss), t k p (bursts), - (pause).
// False when the line does not parse.
bool Speak(Sound& out, const VoiceProfile& profile, const char* line);

}  // namespace synth
