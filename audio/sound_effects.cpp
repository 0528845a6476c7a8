/*
 * Plays numbered effects from wave resources, each loaded once into a slot that holds several
 * voices over the same samples. A request takes the audio lock, is dropped while an UnheardEffects
 * lives, is logged, fills its slot if that is empty, and goes to PlayObject, which asks
 * GetFreeBuffer for a voice. The table, lastEffect and UnheardDepth are shared between threads, so
 * CreateSoundObject, GetFreeBuffer and PlayObject, which take no lock themselves, count on the
 * caller holding AudioLock.
 */
#include "audio/sound_effects.h"

#include <cstdio>

#include "audio/audio.h"
#include "audio/audio_lock.h"
#include "audio/sound_log.h"
#include "audio/wave.h"
#include "platform/dialogs.h"
#include "resources/effects.h"
#include "state/game_config.h"

std::unique_ptr<SoundObject> SoundEffectTable[SoundEffectSlots];
int16_t lastEffect = 0;

namespace {

// A count and not a flag, so that UnheardEffects objects can nest: with two alive it is 2, and
// requests are heard again once both are gone.
int32_t UnheardDepth = 0;

using Guard = std::lock_guard<std::recursive_mutex>;

bool IsSlotNumber(int16_t n) { return n >= 1 && n <= SoundEffectSlots; }

// On success data points into the resource image itself, not at a copy; on false the outputs are
// not to be used.
bool FindParsedWave(const std::string& name, plat::WaveFormat& format, const uint8_t*& data, uint32_t& size) {
  const uint8_t* image = nullptr;
  uint32_t imageSize = 0;
  const uint8_t* formatChunk = nullptr;
  uint32_t formatSize = 0;
  if (!FindWaveResource(name.c_str(), image, imageSize)) return false;
  if (!ParseWave(image, imageSize, &formatChunk, &formatSize, &data, &size)) return false;
  format = ReadWaveFormat(formatChunk, formatSize);
  return true;
}

plat::VoiceId CreateBufferFromResource(const std::string& name) {
  plat::WaveFormat format;
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  plat::VoiceId voice = 0;
  if (FindParsedWave(name, format, data, size)) voice = plat::CreateVoice(format, data, size);
  if (voice == 0) plat::MessageBox("error", "zqx");
  return voice;
}

// A filled slot is kept as it is. A failed load leaves the slot empty, so the next request for
// that effect tries again, and beeps again.
void LoadSlot(int16_t n) {
  if (!IsSlotNumber(n) || SoundEffectTable[n - 1]) return;
  SoundEffectTable[n - 1] = CreateSoundObject(EffectResourceName(n), EffectVoices);
  if (!SoundEffectTable[n - 1]) plat::Beep();
}

void Request(int16_t n, bool loop) {
  Guard guard(AudioLock());
  if (UnheardDepth > 0) return;
  // The log line and lastEffect come before the soundOn test, so a muted run logs the same
  // requests as a heard one.
  LogSoundRequest("effect", n);
  lastEffect = n;
  if (!GameConfig.soundOn) return;
  LoadSlot(n);
  if (IsSlotNumber(n)) PlayObject(SoundEffectTable[n - 1].get(), loop);
}

}  // namespace

UnheardEffects::UnheardEffects() {
  Guard guard(AudioLock());
  ++UnheardDepth;
}

UnheardEffects::~UnheardEffects() {
  Guard guard(AudioLock());
  --UnheardDepth;
}

SoundObject::~SoundObject() {
  for (plat::VoiceId voice : buffers) plat::ReleaseVoice(voice);
}

// Effect 1 gives "SE00" and effect 80, the last slot, "SE79".
std::string EffectResourceName(int16_t n) {
  char name[16];
  std::snprintf(name, sizeof name, "SE%02d", n - 1);
  return name;
}

// Voice 0 is made from the resource and the others duplicate it; where a duplicate fails, a voice
// made afresh takes its place. One voice that cannot be had either way fails the whole object.
std::unique_ptr<SoundObject> CreateSoundObject(const std::string& name, int32_t count) {
  plat::WaveFormat format;
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  if (!FindParsedWave(name, format, data, size)) return nullptr;
  if (count <= 0) count = 1;
  auto object = std::make_unique<SoundObject>();
  object->waveData = data;
  object->waveSize = size;
  object->bufferCount = count;
  object->buffers.assign(static_cast<size_t>(count), 0);
  object->buffers[0] = CreateBufferFromResource(name);
  // Returning here or in the loop below destroys the object, and its destructor releases the
  // voices made so far.
  if (object->buffers[0] == 0) return nullptr;
  for (size_t i = 1; i < object->buffers.size(); ++i) {
    object->buffers[i] = plat::DuplicateVoice(object->buffers[0]);
    if (object->buffers[i] == 0) object->buffers[i] = CreateBufferFromResource(name);
    if (object->buffers[i] == 0) return nullptr;
  }
  return object;
}

plat::VoiceId GetFreeBuffer(SoundObject& object) {
  if (object.currentBuffer < 0 || object.currentBuffer >= object.bufferCount) return 0;
  plat::VoiceId voice = object.buffers[static_cast<size_t>(object.currentBuffer)];
  if (voice == 0) return 0;
  if (plat::VoicePlaying(voice)) {
    // A single voice still sounding is not restarted.
    if (object.bufferCount < 2) return 0;
    // Voices are taken in turn, so the next one is the one started longest ago: with four, index 3
    // is followed by (3 + 1) % 4 = 0.
    object.currentBuffer = (object.currentBuffer + 1) % object.bufferCount;
    voice = object.buffers[static_cast<size_t>(object.currentBuffer)];
    if (plat::VoicePlaying(voice)) plat::StopVoice(voice);
  }
  return voice;
}

bool PlayObject(SoundObject* object, bool loop) {
  if (!object) return false;
  // Only a single-voice object can loop: every effect has four, so a looped
  // request is refused and stays silent.
  if (loop && object->bufferCount != 1) return false;
  const plat::VoiceId voice = GetFreeBuffer(*object);
  return voice != 0 && plat::PlayVoice(voice, loop);
}

bool InitSound() {
  Guard guard(AudioLock());
  ClearSoundEffectTable();
  return plat::OpenSoundOutput();
}

void ShutdownSound() {
  Guard guard(AudioLock());
  // The voices go before the device so that none outlives its layer.
  ClearSoundEffectTable();
  plat::CloseSoundOutput();
}

void ClearSoundEffectTable() {
  Guard guard(AudioLock());
  for (auto& slot : SoundEffectTable) slot.reset();
}

void LoadSoundEffect(int16_t n) {
  Guard guard(AudioLock());
  LoadSlot(n);
}

void UnloadSoundEffect(int16_t n) {
  Guard guard(AudioLock());
  if (IsSlotNumber(n)) SoundEffectTable[n - 1].reset();
}

void PlaySoundEffect(int16_t n) { Request(n, false); }

void PlaySoundEffectLooping(int16_t n) { Request(n, true); }

// Looks at a single voice, the current one of the effect requested last. Older copies and other
// effects may still sound while this returns false.
bool IsEffectPlaying() {
  Guard guard(AudioLock());
  if (!IsSlotNumber(lastEffect)) return false;
  const SoundObject* object = SoundEffectTable[lastEffect - 1].get();
  if (!object || object->currentBuffer < 0 || object->currentBuffer >= object->bufferCount) return false;
  const plat::VoiceId voice = object->buffers[static_cast<size_t>(object->currentBuffer)];
  return voice != 0 && plat::VoicePlaying(voice);
}
