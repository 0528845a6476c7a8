// What an effect request costs on the timed layer, and how fast the built-in
// images parse.
#include <benchmark/benchmark.h>

#include "audio/audio.h"
#include "audio/sound_effects.h"
#include "audio/wave.h"
#include "platform/backend.h"
#include "resources/effects.h"
#include "state/game_config.h"

namespace {

void BM_ParseAllEffects(benchmark::State& state) {
  for (auto _ : state) {
    uint32_t total = 0;
    for (int i = 0; i < EffectResourceCount; ++i) {
      const uint8_t* data = nullptr;
      uint32_t size = 0;
      ParseWave(EffectResources[i].image, EffectResources[i].size, nullptr, nullptr, &data, &size);
      total += size;
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_ParseAllEffects);

// Every frame of play asks for a handful of effects; the rotation cuts off
// the oldest copy once four sound.
void BM_PlaySoundEffect(benchmark::State& state) {
  plat::Start({plat::Backend::Headless, ""});
  ResetAudioState();
  InitSound();
  GameConfig.soundOn = 1;
  for (auto _ : state) {
    PlaySoundEffect(5);
    PlaySoundEffect(18);
    benchmark::DoNotOptimize(IsEffectPlaying());
  }
  ResetAudioState();
  plat::Stop();
}
BENCHMARK(BM_PlaySoundEffect);

void BM_LoadAndUnloadVoices(benchmark::State& state) {
  plat::Start({plat::Backend::Headless, ""});
  ResetAudioState();
  InitSound();
  for (auto _ : state) {
    for (int16_t n = 27; n <= 58; ++n) LoadSoundEffect(n);
    for (int16_t n = 27; n <= 58; ++n) UnloadSoundEffect(n);
  }
  ResetAudioState();
  plat::Stop();
}
BENCHMARK(BM_LoadAndUnloadVoices);

}  // namespace
