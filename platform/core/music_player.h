// The two implementations behind platform/music.h.
//
// headless/music_timed.cpp: the timed player.
// sdl/music_sdl.cpp: the SDL_mixer player.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

// A play lasts at least one game frame before its end is told: a track that
// ends at once plays as a very short one, and a repeat of it comes round at
// most once a frame.
constexpr uint32_t ShortestPlayMs = 80;

class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  virtual bool Open(const std::string& path, uint32_t lengthMs, std::string& error) = 0;
  virtual bool Play(std::string& error) = 0;
  virtual void Close() = 0;
  virtual bool Playing() = 0;
  // True once when the play started last has come to its end, and not
  // before ShortestPlayMs after it started.
  virtual bool TakeFinished() = 0;
};

MusicPlayer* CreateSdlMusicPlayer();
MusicPlayer* CreateTimedMusicPlayer();

}  // namespace plat
