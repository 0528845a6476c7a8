// The machine's sound voices. A voice holds one sample and plays it once from
// its start (or looped); a duplicate shares the sample of the voice it copies.
// Two layers stand behind this: SDL_mixer on a real device, and a timed
// silent layer (headless, or no device) that reports a voice playing for the
// sample's length on the clock.
//
// sound.cpp: the voices and the sound output.
// sound_length.cpp: a sample's length.
#pragma once
#include <cstdint>

namespace plat {

struct WaveFormat {
  uint16_t formatTag = 0;  // 1 = PCM; the only tag the layers play
  uint16_t channels = 0;
  uint32_t samplesPerSec = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
};

// 0 stands for no voice.
using VoiceId = int32_t;

// Opens the output once. On the SDL backend without a working device the game
// runs silently on the timed layer and says so once on standard error.
// Returns false only when no layer at all can be set up.
bool OpenSoundOutput();
void CloseSoundOutput();
// True while a real device makes the sounds.
bool SoundOutputAudible();

// A voice over a copy of the samples. 0 when the format cannot be played.
VoiceId CreateVoice(const WaveFormat& format, const uint8_t* samples, uint32_t size);
VoiceId DuplicateVoice(VoiceId voice);
void ReleaseVoice(VoiceId voice);
// Starts the voice from its current position (the start after a stop).
bool PlayVoice(VoiceId voice, bool loop);
bool VoicePlaying(VoiceId voice);
// Stops the voice and rewinds it to its start.
void StopVoice(VoiceId voice);

// How loud the voices play, in percent of full (clamped to 0..100); it
// applies from the next play on.
void SetEffectVolume(int32_t percent);
int32_t EffectVolume();

// Length of a sample in milliseconds (0 for an unusable format).
uint32_t SampleLengthMs(const WaveFormat& format, uint32_t size);

}  // namespace plat
