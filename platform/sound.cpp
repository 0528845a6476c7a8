// Chooses the sound layer once and forwards the voice calls to it.
#include "platform/sound.h"

#include <cstdio>

#include "platform/backend.h"
#include "platform/core/sound_layer.h"

namespace plat {
namespace {

// Deliberately never destroyed at exit: effects still loaded then release
// their voices into it, whatever order the statics go in.
SoundLayer* layer = nullptr;
bool silentNoticeGiven = false;
int32_t effectVolume = 100;

}  // namespace

bool OpenSoundOutput() {
  if (layer) return true;
  if (!IsHeadless()) {
    const char* error = "";
    layer = OpenSdlSoundLayer(error);
    if (!layer && !silentNoticeGiven) {
      silentNoticeGiven = true;
      std::fprintf(stderr, "tidepop: no audio device (%s); running without sound\n", error);
    }
  }
  if (!layer) layer = OpenTimedSoundLayer();
  return layer != nullptr;
}

void CloseSoundOutput() {
  delete layer;
  layer = nullptr;
}

bool SoundOutputAudible() { return layer && layer->Audible(); }

void SetEffectVolume(int32_t percent) { effectVolume = percent < 0 ? 0 : (percent > 100 ? 100 : percent); }
int32_t EffectVolume() { return effectVolume; }

VoiceId CreateVoice(const WaveFormat& format, const uint8_t* samples, uint32_t size) {
  if (!layer || samples == nullptr || size == 0 || SampleLengthMs(format, size) == 0) return 0;
  return layer->Create(format, samples, size);
}

VoiceId DuplicateVoice(VoiceId voice) { return layer ? layer->Duplicate(voice) : 0; }
void ReleaseVoice(VoiceId voice) {
  if (layer) layer->Release(voice);
}
bool PlayVoice(VoiceId voice, bool loop) { return layer && layer->Play(voice, loop); }
bool VoicePlaying(VoiceId voice) { return layer && layer->Playing(voice); }
void StopVoice(VoiceId voice) {
  if (layer) layer->Stop(voice);
}

}  // namespace plat
