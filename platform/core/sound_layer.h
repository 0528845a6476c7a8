// The two implementations behind platform/sound.h.
//
// headless/sound_timed.cpp: the timed silent layer.
// sdl/sound_sdl.cpp: the SDL_mixer layer.
#pragma once
#include "platform/sound.h"

namespace plat {

class SoundLayer {
 public:
  virtual ~SoundLayer() = default;
  virtual bool Audible() const = 0;
  virtual VoiceId Create(const WaveFormat& format, const uint8_t* samples, uint32_t size) = 0;
  virtual VoiceId Duplicate(VoiceId voice) = 0;
  virtual void Release(VoiceId voice) = 0;
  virtual bool Play(VoiceId voice, bool loop) = 0;
  virtual bool Playing(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;
};

// SDL_mixer on the default device; nullptr (and the reason in error) when no
// device can be opened.
SoundLayer* OpenSdlSoundLayer(const char*& error);
// No device: a voice plays for its sample's length on the clock.
SoundLayer* OpenTimedSoundLayer();

}  // namespace plat
