// Chooses the sound layer once and forwards the voice calls to it.
#include "platform/sound.h"

#include <cstdio>
#include <memory>

#include "platform/backend.h"
#include "platform/sound_layer.h"

namespace plat {
namespace {

std::unique_ptr<SoundLayer> layer;
bool silentNoticeGiven = false;

}  // namespace

bool OpenSoundOutput() {
  if (layer) return true;
  if (!IsHeadless()) {
    const char* error = "";
    layer.reset(OpenSdlSoundLayer(error));
    if (!layer && !silentNoticeGiven) {
      silentNoticeGiven = true;
      std::fprintf(stderr, "tidepop: no audio device (%s); running without sound\n", error);
    }
  }
  if (!layer) layer.reset(OpenTimedSoundLayer());
  return layer != nullptr;
}

void CloseSoundOutput() { layer.reset(); }

bool SoundOutputAudible() { return layer && layer->Audible(); }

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

uint32_t SampleLengthMs(const WaveFormat& format, uint32_t size) {
  if (format.formatTag != 1 || format.channels == 0 || format.samplesPerSec == 0) return 0;
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return 0;
  const uint32_t frameBytes = format.channels * (format.bitsPerSample / 8u);
  const uint64_t frames = size / frameBytes;
  if (frames == 0) return 0;
  const uint64_t ms = (frames * 1000 + format.samplesPerSec - 1) / format.samplesPerSec;
  return static_cast<uint32_t>(ms);
}

}  // namespace plat
