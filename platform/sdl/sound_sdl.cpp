// Sound through SDL_mixer: every voice owns one mixer channel, so a voice's
// status is its channel's, and the same sample can sound on several voices.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/sound_layer.h"
#include "platform/sdl/sound_mixer.h"

namespace plat {
namespace {

// Samples converted once to the device format and shared by duplicates.
struct Sample {
  std::vector<uint8_t> bytes;
  // Mix_QuickLoad_RAW makes this point into bytes without copying, so bytes must neither be
  // resized nor freed while the chunk exists.
  Mix_Chunk* chunk = nullptr;
  ~Sample() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

struct SdlVoice {
  // Null marks a free slot, which Add may hand out again.
  std::shared_ptr<Sample> sample;
};

class SdlSoundLayer final : public SoundLayer {
 public:
  ~SdlSoundLayer() override {
    // Playback stops before the samples go, and the chunks are freed while the mixer is still
    // open.
    Mix_HaltChannel(-1);
    voices_.clear();
    CloseMixerDevice();
  }

  bool Audible() const override { return true; }

  VoiceId Create(const WaveFormat& format, const uint8_t* samples, uint32_t size) override {
    // Only uncompressed PCM (tag 1) is taken; 0 means failure, since voice ids start at 1.
    if (format.formatTag != 1 || (format.bitsPerSample != 8 && format.bitsPerSample != 16)) return 0;
    int deviceRate = 0, deviceChannels = 0;
    Uint16 deviceFormat = 0;
    if (!Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels)) return 0;
    const SDL_AudioFormat sourceFormat = format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, sourceFormat, static_cast<Uint8>(format.channels),
                          static_cast<int>(format.samplesPerSec), deviceFormat, static_cast<Uint8>(deviceChannels),
                          deviceRate) < 0) {
      return 0;
    }
    const uint32_t frameBytes = format.channels * (format.bitsPerSample / 8u);
    auto sample = std::make_shared<Sample>();
    // A trailing partial frame is dropped: 1003 bytes of 16-bit stereo (4 bytes a frame) become
    // 1000.
    cvt.len = static_cast<int>(size - size % frameBytes);
    // SDL converts in place, so the buffer is len_mult times the source length to hold the largest
    // intermediate result.
    sample->bytes.assign(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult), 0);
    SDL_memcpy(sample->bytes.data(), samples, static_cast<size_t>(cvt.len));
    cvt.buf = sample->bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return 0;
    const Uint32 converted = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len);
    sample->chunk = Mix_QuickLoad_RAW(sample->bytes.data(), converted);
    if (!sample->chunk) return 0;
    return Add(std::move(sample));
  }

  VoiceId Duplicate(VoiceId id) override {
    SdlVoice* voice = Find(id);
    // Add takes its pointer by value, so the copy is made before voices_ can grow and invalidate
    // voice.
    return voice ? Add(voice->sample) : 0;
  }

  void Release(VoiceId id) override {
    if (SdlVoice* voice = Find(id)) {
      // A duplicate may keep the sample alive, so dropping the reference alone would not silence
      // this channel.
      Mix_HaltChannel(id - 1);
      voice->sample.reset();
    }
  }

  bool Play(VoiceId id, bool loop) override {
    SdlVoice* voice = Find(id);
    if (!voice) return false;
    // A voice already sounding is not restarted, and keeps the volume it started with.
    if (Mix_Playing(id - 1)) return true;
    // EffectVolume is used as a percentage: 50 gives 128 * 50 / 100 = 64.
    Mix_Volume(id - 1, MIX_MAX_VOLUME * EffectVolume() / 100);
    return Mix_PlayChannel(id - 1, voice->sample->chunk, loop ? -1 : 0) >= 0;
  }

  bool Playing(VoiceId id) override { return Find(id) && Mix_Playing(id - 1) != 0; }

  void Stop(VoiceId id) override {
    if (Find(id)) Mix_HaltChannel(id - 1);
  }

 private:
  // Reuses the first free slot, else appends one; slot 0 is voice 1 on channel 0.
  VoiceId Add(std::shared_ptr<Sample> sample) {
    size_t index = 0;
    while (index < voices_.size() && voices_[index].sample) ++index;
    if (index == voices_.size()) {
      voices_.emplace_back();
      // Channels grow with the voices; a channel's number is its voice's.
      if (Mix_AllocateChannels(-1) < static_cast<int>(voices_.size())) {
        // The spare 64 avoid growing for each new voice: with 320 channels, the 321st voice raises
        // them to 385.
        Mix_AllocateChannels(static_cast<int>(voices_.size()) + 64);
      }
    }
    voices_[index].sample = std::move(sample);
    return static_cast<VoiceId>(index + 1);
  }

  SdlVoice* Find(VoiceId id) {
    if (id <= 0 || static_cast<size_t>(id) > voices_.size()) return nullptr;
    SdlVoice& voice = voices_[static_cast<size_t>(id) - 1];
    return voice.sample ? &voice : nullptr;
  }

  std::vector<SdlVoice> voices_;
};

}  // namespace

SoundLayer* OpenSdlSoundLayer(const char*& error) {
  if (!OpenMixerDevice(error)) return nullptr;
  Mix_AllocateChannels(320);
  return new SdlSoundLayer();
}

}  // namespace plat
