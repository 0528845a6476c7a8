// Any bytes as a recorded game: the reader refuses them or reads them whole;
// what it reads is put in place as a game's start and its tape is played
// through the frame service's readings, which must stop where the tape does.
// The file's checksums keep most changed bytes out, so a first byte 'T'
// makes the rest a tape and 'S' a packed start state, behind no checksum.
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/input_tape.h"
#include "modes/game_snapshot.h"
#include "shell/replay_file.h"

namespace {
bool Stopped = false;
void OnStop(TapeStop, const std::string&) { Stopped = true; }
uint32_t NoMs() { return 0; }
bool NoMessage(plat::Message&) { return false; }
uint64_t NoHash() { return 0; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Replay replay;
  std::string message;
  if (size > 0 && data[0] == 'T') {
    replay.stream.assign(data + 1, data + size);
    size_t faultAt = 0;
    if (!CheckTapeStream(replay.stream, faultAt, message)) return 0;
  } else if (size > 0 && data[0] == 'S') {
    size_t faultAt = 0;
    if (!UnpackZeroRuns(data + 1, size - 1, replay.start, faultAt)) return 0;
  } else if (!DecodeReplay(std::string_view(reinterpret_cast<const char*>(data), size), replay, message)) {
    return 0;
  }
  RestoreGameSnapshot(replay.start);
  Stopped = false;
  SetTapeStopHandler(OnStop);
  StartTapePlayback(replay.stream, replay.info.clock, replay.info.startClock);
  // The readings of a game, in the order a frame's wait takes them, until the
  // tape stops; a tape holds at most one reading per byte beyond its counts.
  for (int reading = 0; reading < 200000 && !Stopped && TapePlaying(); ++reading) {
    plat::Message got;
    uint8_t keys[TapeKeyBytes] = {};
    int32_t x = 0, y = 0;
    bool held = false;
    switch (reading % 6) {
      case 0:
        TapeMessage(got, NoMessage);
        break;
      case 1:
        TapeKeys(keys, keys + 256);
        break;
      case 2:
        TapeTicks(NoMs);
        break;
      case 3:
        TapePointer(x, y, held);
        break;
      case 4:
        TapeMusicPlaying(false);
        break;
      default:
        TapePresent(NoHash);
        break;
    }
  }
  StopTape();
  SetTapeStopHandler(nullptr);
  return 0;
}
