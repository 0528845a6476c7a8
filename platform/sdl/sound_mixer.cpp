#include "platform/sdl/sound_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace plat {
namespace {

// The rate the game's music is rendered at: the tracks play without being
// resampled, which otherwise costs the audio thread more than decoding them.
constexpr int MixerRate = 32000;
// Samples per device period: 64 ms at that rate, shorter than a frame of the
// game (80 ms), so an effect is heard within the frame that started it,
// while the audio thread wakes half as often as with the usual 1024.
constexpr int MixerPeriodSamples = 2048;

enum class DeviceState { Untried, Open, Failed, Closed };
DeviceState state = DeviceState::Untried;
std::string failure;

}  // namespace

bool OpenMixerDevice(const char*& error) {
  if (state != DeviceState::Open) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failure = SDL_GetError();
      state = DeviceState::Failed;
    } else if (Mix_OpenAudio(MixerRate, AUDIO_S16SYS, 2, MixerPeriodSamples) != 0) {
      failure = Mix_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      state = DeviceState::Failed;
    } else {
      // Ogg Vorbis and FLAC tracks: the decoders load on first use otherwise.
      Mix_Init(MIX_INIT_OGG | MIX_INIT_FLAC);
      state = DeviceState::Open;
    }
  }
  error = failure.c_str();
  return state == DeviceState::Open;
}

void CloseMixerDevice() {
  if (state != DeviceState::Open) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  state = DeviceState::Closed;
}

}  // namespace plat
