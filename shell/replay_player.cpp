#include "shell/replay_player.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "audio/audio.h"
#include "frame/input_tape.h"
#include "graphics/pictures.h"
#include "input/input.h"
#include "modes/modes.h"
#include "network/network.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "resources/data_pack.h"
#include "shell/game_recording.h"
#include "shell/game_start.h"
#include "shell/harness.h"
#include "shell/init_game.h"
#include "shell/replay_keeping.h"
#include "shell/shell_hooks.h"
#include "shell/startup.h"
#include "shell/window_mode.h"
#include "state/game_config.h"
#include "state/shell_state.h"

namespace {

constexpr const char* Caption = "Orbtide";
constexpr uint32_t MsPerTick = 16;
constexpr uint32_t FastForward = 4;
constexpr int32_t KeySpace = 32, KeyRight = 39, KeyEscape = 27;
// A recording is a few hundred kilobytes; far more is no recording.
constexpr size_t MaxReplayBytes = 64u << 20;

struct WatchRecord {
  std::string path;
  Replay replay;
  // The pace in a window: the game's tick and the machine's millisecond at
  // the last frame shown.
  bool paced = false;
  uint32_t lastTicks = 0;
  uint64_t lastShownMs = 0;
  bool paused = false, fast = false;
  bool spaceHeld = true, escapeHeld = true;  // a key held as the replay starts is no press
  std::string shownCaption;
};
WatchRecord Watch;

[[noreturn]] void EndRun(int code) {
  const int records = HarnessExitCode();
  std::fflush(nullptr);
  std::_Exit(code != 0 ? code : records);
}

void ShowCaption() {
  std::string caption = std::string(Caption) + " \u2014 replay: " + DescribeReplay(Watch.replay.info);
  if (Watch.paused) caption += " (paused)";
  if (Watch.fast && !Watch.paused) caption += " (4\u00d7)";
  if (caption == Watch.shownCaption) return;
  Watch.shownCaption = caption;
  plat::SetWindowCaption(caption);
}

// The game played to where the recording ends: the last frame stays, the
// title and a box say so, and the replay ends when the box is answered.
[[noreturn]] void EndOfReplay() {
  StopTape();
  std::printf("END OF REPLAY\n");
  if (!plat::IsHeadless()) {
    Watch.shownCaption.clear();
    plat::SetWindowCaption(std::string(Caption) + " \u2014 replay: " + DescribeReplay(Watch.replay.info) +
                           " \u2014 END OF REPLAY");
    plat::ShowCursor(true);
    plat::MessageBox("END OF REPLAY", Caption);
  }
  EndRun(0);
}

void OnTapeStop(TapeStop why, const std::string& detail) {
  if (why == TapeStop::Ended) EndOfReplay();
  std::fprintf(stderr, "tidepop: %s: the replay left the recorded game: %s\n", Watch.path.c_str(), detail.c_str());
  EndRun(1);
}

// The keys of the watching player, read from the machine: the game itself
// reads only the tape.
void ReadControls() {
  plat::Message message;
  while (plat::PollMessage(message)) {
    if (message.type == plat::MessageType::Close || message.type == plat::MessageType::Quit) EndRun(0);
  }
  uint8_t keys[256];
  plat::GetKeyboardState(keys);
  const bool space = (keys[KeySpace] & 0x80) != 0;
  const bool escape = (keys[KeyEscape] & 0x80) != 0;
  if (space && !Watch.spaceHeld) Watch.paused = !Watch.paused;
  if (escape && !Watch.escapeHeld) EndRun(0);
  Watch.spaceHeld = space;
  Watch.escapeHeld = escape;
  Watch.fast = (keys[KeyRight] & 0x80) != 0;
  ShowCaption();
}

bool ApplyOptions(const ReplayInfo& info) {
  if (info.options.size() != sizeof GameConfig || info.switches.size() != sizeof Registry) return false;
  std::memcpy(&GameConfig, info.options.data(), sizeof GameConfig);
  std::memcpy(&Registry, info.switches.data(), sizeof Registry);
  return true;
}

[[noreturn]] void Refuse(const std::string& message) {
  plat::MessageBox(Watch.path + ": " + message, Caption);
  EndRun(1);
}

// At every presented frame: the recorded pace and the keys.
void PaceReplayFrame() {
  if (!Watch.paced || !TapePlaying()) return;
  // Each frame waits as long as it took when recorded, a quarter of it
  // while fast-forwarding; a frame late to the screen is not made up.
  const uint32_t ticks = TapeClockTicks();
  const uint32_t elapsed = ticks >= Watch.lastTicks ? (ticks - Watch.lastTicks) * MsPerTick : 0;
  Watch.lastTicks = ticks;
  for (;;) {
    ReadControls();
    const uint64_t now = plat::ClockMs();
    const uint64_t due = Watch.lastShownMs + elapsed / (Watch.fast ? FastForward : 1);
    if (!Watch.paused && now >= due) {
      Watch.lastShownMs = now;
      return;
    }
    const uint64_t wake = Watch.paused ? now + 50 : std::min(due, now + 50);
    plat::WaitForInput(static_cast<uint32_t>(wake));
    if (Watch.paused) Watch.lastShownMs = plat::ClockMs();
  }
}

}  // namespace

const ReplayInfo& LoadedReplayInfo() { return Watch.replay.info; }

bool LoadReplay(const std::string& path, std::string& message) {
  Watch.path = path;
  std::string bytes, why;
  if (plat::ReadWholeFile(path, MaxReplayBytes, bytes, why) != plat::ReadStatus::Ok) {
    message = why.empty() ? "cannot be read" : why;
    return false;
  }
  if (!DecodeReplay(bytes, Watch.replay, message)) return false;
  const ReplayInfo& info = Watch.replay.info;
  if (info.gameVersion != TIDEPOP_VERSION) {
    message = "recorded by tidepop " + info.gameVersion + "; this is tidepop " + TIDEPOP_VERSION;
    return false;
  }
  if (info.dataHash != DataPackHash()) {
    char hashes[64];
    std::snprintf(hashes, sizeof hashes, "%016llx, here %016llx", static_cast<unsigned long long>(info.dataHash),
                  static_cast<unsigned long long>(DataPackHash()));
    message = std::string("recorded on other data (the data pack and maps hash to ") + hashes + " in " +
              ShellState.DataRoot + ")";
    return false;
  }
  if (info.options.size() != sizeof GameConfig || info.switches.size() != sizeof Registry) {
    message = "its options are not this game's";
    return false;
  }
  return true;
}

void WatchLoadedReplay() {
  BeginWatchingReplay({PaceReplayFrame, EndOfReplay});
  SetRecordingOff(true);
  const ReplayInfo& info = Watch.replay.info;
  InstallShellHooks();
  ApplyOptions(info);
  AutoplayP1 = (info.autoplay & 1) != 0 ? 1 : 0;
  AutoplayP2 = (info.autoplay & 2) != 0 ? 1 : 0;
  ShellState.LobbyLaunch = 0;
  if (!CreateMainWindow()) EndRun(1);
  if (!InitSound() || !InitDisplay() || !InitInput()) Refuse("the display, the sound or the input cannot start");
  RestoreWindowMode();
  plat::ShowCursor(false);
  HoldHarnessRecords(true);
  InitGame();
  // A network game was recorded from the mode's opening: its screen and
  // pictures come first, on a session of the tape's.
  if (info.network != 0) {
    OpenNetworkMode();
    UseTapedNetworkSession();
  }
  HoldHarnessRecords(false);
  ShowCaption();
  if (!RestoreRecordingSnapshot(Watch.replay.start)) Refuse("its start state is not one of this game's");
  TakeRandomTableAsShown();
  plat::CountPresentedFramesFrom(info.startFrame);
  SetTapeStopHandler(OnTapeStop);
  Watch.lastTicks = info.clock == TapeClock::Virtual ? info.startClock >> 4 : info.startClock;
  Watch.lastShownMs = plat::ClockMs();
  Watch.paced = !plat::IsHeadless();
  StartTapePlayback(std::move(Watch.replay.stream), info.clock, info.startClock);
  if (info.network != 0) {
    PlayNetworkMatch();
    CloseNetworkMode();
  } else {
    StartGame();
  }
  if (!TapePlayedToEnd()) OnTapeStop(TapeStop::OutOfStep, "the game ended before the recorded one did");
  EndOfReplay();
}
