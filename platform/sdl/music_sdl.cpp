// Tracks through SDL_mixer's music stream. Its finished hook runs on the audio
// thread, so it only raises a flag and wakes a waiting frame; ServiceMusic
// turns that into the message on the main thread.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

#include "platform/music.h"
#include "platform/music_player.h"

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
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
      error = Mix_GetError();
      return false;
    }
    return true;
  }

  bool Play(std::string& error) override {
    if (!music_) {
      error = "No track is open.";
      return false;
    }
    Halt();
    Mix_VolumeMusic(MIX_MAX_VOLUME * MusicVolume() / 100);
    if (Mix_PlayMusic(music_, 1) != 0) {
      error = Mix_GetError();
      return false;
    }
    playing_ = true;
    return true;
  }

  void Close() override {
    Halt();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
  }

  bool Playing() override { return playing_ && !streamEnded.load() && Mix_PlayingMusic() != 0; }

  bool TakeFinished() override {
    if (!playing_ || !streamEnded.exchange(false)) return false;
    playing_ = false;
    return true;
  }

 private:
  // A stop is not an end: the hook that halting calls is swallowed.
  void Halt() {
    Mix_HaltMusic();
    streamEnded.store(false);
    playing_ = false;
  }

  Mix_Music* music_ = nullptr;
  bool playing_ = false;
};

}  // namespace

MusicPlayer* CreateSdlMusicPlayer() { return new SdlMusicPlayer(); }

}  // namespace plat
