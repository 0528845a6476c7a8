// The silent track player: a play lasts the track's measured length on the
// clock (virtual when headless).
#include <algorithm>

#include "platform/clock.h"
#include "platform/core/music_player.h"

namespace plat {
namespace {

// A play is only a start time, a length and two flags. No timer runs, so its end is noticed when
// Playing is called, directly or through TakeFinished. Open sets the length that a later Play runs
// for, and playing_ and finished_ are never both true.
class TimedMusicPlayer final : public MusicPlayer {
 public:
  bool Open(const std::string&, uint32_t lengthMs, std::string& error) override {
    if (lengthMs == 0) {
      error = "The track has no playable length.";
      return false;
    }
    lengthMs_ = std::max(lengthMs, ShortestPlayMs);
    playing_ = false;
    finished_ = false;
    return true;
  }

  bool Play(std::string&) override {
    playing_ = true;
    finished_ = false;
    startMs_ = ClockMs();
    return true;
  }

  void Close() override {
    playing_ = false;
    finished_ = false;
  }

  bool Playing() override {
    // The unsigned difference stays right when the clock wraps: start 4294967290 and now 10 give
    // 16 ms.
    if (playing_ && ClockMs() - startMs_ >= lengthMs_) {
      playing_ = false;
      finished_ = true;
    }
    return playing_;
  }

  bool TakeFinished() override {
    // Called for its effect: it sets finished_ if the play has just run out. Clearing the flag
    // below reports each end once.
    Playing();
    const bool finished = finished_;
    finished_ = false;
    return finished;
  }

 private:
  uint32_t lengthMs_ = 0;
  uint32_t startMs_ = 0;
  bool playing_ = false;
  bool finished_ = false;
};

}  // namespace

MusicPlayer* CreateTimedMusicPlayer() { return new TimedMusicPlayer(); }

}  // namespace plat
