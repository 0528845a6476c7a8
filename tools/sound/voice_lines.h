#pragma once
#include "voice.h"

namespace synth {

struct VoiceLine {
  int effect;
  int character;
  const char* words;  // what it is meant to sound like
  const char* line;   // phones for Speak
};

extern const VoiceProfile CharacterVoices[16];
extern const VoiceLine VoiceLines[];
extern const int VoiceLineCount;
const VoiceLine* FindVoiceLine(int effect);

}  // namespace synth
