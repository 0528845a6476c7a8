// The silent layer: no device, a voice is playing from its start for as long
// as its sample lasts on the clock (virtual when headless), or for ever when
// looped. Keeps the game's waits for effects honest without any audio.
#include <cstddef>
#include <vector>

#include "platform/clock.h"
#include "platform/core/sound_layer.h"

namespace plat {
namespace {

struct TimedVoice {
  bool used = false;
  uint32_t lengthMs = 0;
  bool playing = false;
  bool loop = false;
  uint32_t startMs = 0;
};

class TimedSoundLayer final : public SoundLayer {
 public:
  bool Audible() const override { return false; }

  VoiceId Create(const WaveFormat& format, const uint8_t*, uint32_t size) override {
    TimedVoice voice;
    voice.lengthMs = SampleLengthMs(format, size);
    return Add(voice);
  }

  VoiceId Duplicate(VoiceId id) override {
    TimedVoice* source = Find(id);
    if (!source) return 0;
    TimedVoice copy;
    copy.lengthMs = source->lengthMs;
    return Add(copy);
  }

  void Release(VoiceId id) override {
    if (TimedVoice* voice = Find(id)) *voice = TimedVoice{};
  }

  bool Play(VoiceId id, bool loop) override {
    TimedVoice* voice = Find(id);
    if (!voice) return false;
    if (!Playing(id)) {
      voice->playing = true;
      voice->startMs = ClockMs();
    }
    voice->loop = loop;
    return true;
  }

  bool Playing(VoiceId id) override {
    TimedVoice* voice = Find(id);
    if (!voice || !voice->playing) return false;
    if (!voice->loop && ClockMs() - voice->startMs >= voice->lengthMs) voice->playing = false;
    return voice->playing;
  }

  void Stop(VoiceId id) override {
    if (TimedVoice* voice = Find(id)) voice->playing = false;
  }

 private:
  VoiceId Add(const TimedVoice& voice) {
    for (size_t i = 0; i < voices_.size(); ++i) {
      if (!voices_[i].used) {
        voices_[i] = voice;
        voices_[i].used = true;
        return static_cast<VoiceId>(i + 1);
      }
    }
    voices_.push_back(voice);
    voices_.back().used = true;
    return static_cast<VoiceId>(voices_.size());
  }

  TimedVoice* Find(VoiceId id) {
    if (id <= 0 || static_cast<size_t>(id) > voices_.size()) return nullptr;
    TimedVoice& voice = voices_[static_cast<size_t>(id) - 1];
    return voice.used ? &voice : nullptr;
  }

  std::vector<TimedVoice> voices_;
};

}  // namespace

SoundLayer* OpenTimedSoundLayer() { return new TimedSoundLayer(); }

}  // namespace plat
