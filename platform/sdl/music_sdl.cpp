// Tracks on the SDL_mixer device. Ogg Vorbis tracks (all of ours) play
// through our own music hook, which decodes them in large pieces; anything
// else goes through SDL_mixer's music stream. Both ends of a play run on the
// audio thread, so they only raise a flag and wake a waiting frame;
// ServiceMusic turns that into the message on the main thread.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <memory>

#include "platform/core/music_player.h"
#include "platform/music.h"
#include "platform/sdl/vorbis_stream.h"

namespace plat {
namespace {

std::atomic<bool> streamEnded{false};

void SDLCALL OnStreamEnded() {
  streamEnded.store(true);
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
}

class SdlMusicPlayer final : public MusicPlayer {
 public:
  SdlMusicPlayer() { Mix_HookMusicFinished(OnStreamEnded); }
  ~SdlMusicPlayer() override {
    Close();
    Mix_HookMusicFinished(nullptr);
  }

  bool Open(const std::string& path, uint32_t, std::string& error) override {
    Close();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) != 0) {
      std::string notVorbis;
      vorbis_ = detail::VorbisStream::Open(path, rate, format, channels, notVorbis);
      if (vorbis_) return true;
    }
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
      error = Mix_GetError();
      return false;
    }
    return true;
  }

  bool Play(std::string& error) override {
    if (!music_ && !vorbis_) {
      error = "No track is open.";
      return false;
    }
    Halt();
    const int volume = MIX_MAX_VOLUME * MusicVolume() / 100;
    if (vorbis_) {
      // Unhooked, the audio thread is not in Hook (setting the hook takes
      // the mixer's lock), so the stream is ours to rewind.
      vorbis_->Rewind();
      hookVolume_ = volume;
      hookPlaying_.store(true);
      Mix_HookMusic(Hook, this);
      playing_ = true;
      playStartMs_ = SDL_GetTicks64();
      return true;
    }
    Mix_VolumeMusic(volume);
    if (Mix_PlayMusic(music_, 1) != 0) {
      error = Mix_GetError();
      return false;
    }
    playing_ = true;
    playStartMs_ = SDL_GetTicks64();
    return true;
  }

  void Close() override {
    Halt();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    vorbis_.reset();
  }

  bool Playing() override {
    if (!playing_ || streamEnded.load()) return false;
    return vorbis_ ? hookPlaying_.load() : Mix_PlayingMusic() != 0;
  }

  bool TakeFinished() override {
    if (!playing_ || !streamEnded.load() || SDL_GetTicks64() - playStartMs_ < ShortestPlayMs) return false;
    streamEnded.store(false);
    playing_ = false;
    return true;
  }

 private:
  static void SDLCALL Hook(void* self, Uint8* stream, int len) {
    auto* player = static_cast<SdlMusicPlayer*>(self);
    if (!player->hookPlaying_.load()) return;
    if (!player->vorbis_->MixInto(stream, len, player->hookVolume_)) {
      player->hookPlaying_.store(false);
      OnStreamEnded();
    }
  }

  // A stop is not an end: the notice that halting raises is swallowed.
  void Halt() {
    Mix_HookMusic(nullptr, nullptr);
    hookPlaying_.store(false);
    Mix_HaltMusic();
    streamEnded.store(false);
    playing_ = false;
  }

  Mix_Music* music_ = nullptr;
  std::unique_ptr<detail::VorbisStream> vorbis_;
  std::atomic<bool> hookPlaying_{false};
  int hookVolume_ = MIX_MAX_VOLUME;
  bool playing_ = false;
  Uint64 playStartMs_ = 0;
};

}  // namespace

MusicPlayer* CreateSdlMusicPlayer() { return new SdlMusicPlayer(); }

}  // namespace plat
