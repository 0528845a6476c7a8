// The table of loaded effects and the voice rotation behind PlaySoundEffect.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound.h"

struct SoundObject {
  const uint8_t* waveData = nullptr;  // the samples inside the executable's resource
  uint32_t waveSize = 0;
  int32_t bufferCount = 0;
  int32_t currentBuffer = 0;           // the voice used last
  std::vector<plat::VoiceId> buffers;  // all over the same samples

  ~SoundObject();
};

constexpr int SoundEffectSlots = 80;
constexpr int32_t EffectVoices = 4;
// Slot n - 1 holds effect n.
extern std::unique_ptr<SoundObject> SoundEffectTable[SoundEffectSlots];
extern int16_t lastEffect;

// "SE" and the two digits of n - 1.
std::string EffectResourceName(int16_t n);

std::unique_ptr<SoundObject> CreateSoundObject(const std::string& name, int32_t count);
// The voice to play next: the one used last while it is quiet, else the next
// in turn, cut off and rewound if it still sounds. 0 when none can play.
plat::VoiceId GetFreeBuffer(SoundObject& object);
bool PlayObject(SoundObject* object, bool loop);
