#include "shell/harness.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <xxhash.h>

#include "audio/audio.h"
#include "frame/frame_service.h"
#include "frame/frame_service_hooks.h"
#include "frame/input_tape.h"
#include "graphics/draw_log.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "modes/synctest.h"
#include "network/network.h"
#include "platform/display.h"
#include "platform/file_io.h"
#include "platform/process_end.h"
#include "rules/rules.h"
#include "shell/game_recording.h"
#include "shell/replay_watching.h"
#include "shell/state_game_line.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

struct Recorder {
  std::FILE* trace = nullptr;
  std::FILE* state = nullptr;
  std::FILE* drawLog = nullptr;
  std::string drawnThisFrame;  // written out when the frame is presented
  HarnessOptions options;
  std::vector<bool> tickShotTaken;
  bool failed = false;  // a record or a shot could not be written
  uint32_t lastTick = 0;
  uint32_t pausedTicks = 0;  // clock time spent in pauses, which present one frame only
  bool inPause = false;
  uint32_t pauseStart = 0;  // the tick the pause on show began
  std::string lastTable;    // the random table as last written to the state file
  bool held = false;        // presents go unrecorded (a replay's start-up)
};
Recorder R;

bool CloseRecord(std::FILE*& file, const std::string& path) {
  if (!file) return true;
  const bool ok = std::ferror(file) == 0 && std::fclose(file) == 0;
  file = nullptr;
  if (!ok) std::fprintf(stderr, "tidepop: cannot write %s\n", path.c_str());
  return ok;
}

bool CloseRecords() {
  const bool trace = CloseRecord(R.trace, R.options.traceFile);
  const bool state = CloseRecord(R.state, R.options.stateFile);
  const bool drawn = CloseRecord(R.drawLog, R.options.drawLogFile);
  return trace && state && drawn;
}

// No orderly exit: nothing is shut down and no destructor runs, only every
// record written so far reaches its file.
[[noreturn]] void EndRun() {
  CutGameRecording();
  // The run is cut, not ended in order; what network play measured is told.
  NoteNetworkFigures();
  plat::EndProcess(HarnessExitCode());
}

void TakeShot(const std::string& file) {
  std::vector<uint8_t> rgb;
  int32_t width = 0, height = 0;
  plat::CaptureDisplay(rgb, width, height);
  if (!plat::WritePng(file, rgb, width, height)) {
    std::fprintf(stderr, "tidepop: cannot write %s\n", file.c_str());
    R.failed = true;
  }
}

// One line per item; the frame number is put in front when it is presented.
void OnDrawn(const gfx::DrawnItem& item) {
  char line[96];
  if (item.covers) {
    std::snprintf(line, sizeof line, "cover %d %d %d %d\n", static_cast<int>(item.left), static_cast<int>(item.top),
                  static_cast<int>(item.right), static_cast<int>(item.bottom));
    R.drawnThisFrame += line;
  } else if (item.isText) {
    std::snprintf(line, sizeof line, "text %d %d %d %d ", static_cast<int>(item.left), static_cast<int>(item.top),
                  static_cast<int>(item.right), static_cast<int>(item.bottom));
    R.drawnThisFrame += line + item.text + "\n";
  } else {
    std::snprintf(line, sizeof line, "picture %d %d %d %d %d %s\n", static_cast<int>(item.picture),
                  static_cast<int>(item.left), static_cast<int>(item.top), static_cast<int>(item.right),
                  static_cast<int>(item.bottom), item.centred ? "centred" : "corner");
    R.drawnThisFrame += line;
  }
}

void WriteDrawLog(uint32_t frame) {
  if (!R.drawLog) return;
  size_t start = 0;
  while (start < R.drawnThisFrame.size()) {
    const size_t end = R.drawnThisFrame.find('\n', start);
    std::fprintf(R.drawLog, "%" PRIu32 " %s\n", frame, R.drawnThisFrame.substr(start, end - start).c_str());
    start = end + 1;
  }
  R.drawnThisFrame.clear();
}

void OnPresent() {
  if (R.held) return;
  TapePresent(HashGameState);
  const uint32_t frame = plat::PresentedFrames();
  plat::Rect notice;
  if (R.drawLog && plat::NoticeShown(notice)) {
    char line[64];
    std::snprintf(line, sizeof line, "notice %d %d %d %d\n", static_cast<int>(notice.left),
                  static_cast<int>(notice.top), static_cast<int>(notice.right), static_cast<int>(notice.bottom));
    R.drawnThisFrame += line;
  }
  WriteDrawLog(frame);
  // Read on every present, traced or not, so the records never change the
  // run they record.
  const uint32_t tick = FrameTicks();
  if (R.trace) std::fputs(TraceLine(frame, tick).c_str(), R.trace);
  if (R.state) std::fputs(StateBlock(frame, tick).c_str(), R.state);
  for (const HarnessShot& shot : R.options.shots) {
    if (!shot.atTick && shot.when == frame) TakeShot(shot.file);
  }
  if (R.options.hasFrameLimit && frame >= R.options.frameLimit) EndRun();
  GameRecordingPresent();
  ReplayFramePresented();
}

void OnTicks(uint32_t ticks) {
  const std::vector<HarnessShot>& shots = R.options.shots;
  for (size_t i = 0; i < shots.size(); ++i) {
    if (shots[i].atTick && !R.tickShotTaken[i] && ticks >= shots[i].when) {
      R.tickShotTaken[i] = true;
      TakeShot(shots[i].file);
    }
  }
  if (R.options.hasTickLimit && ticks >= R.options.tickLimit) EndRun();
  // A pause presents only its PAUSE frame, so under --frames each frame
  // period it lasts counts as a frame; a run left paused still ends.
  if (ShellState.Paused && ticks > R.lastTick) R.pausedTicks += ticks - R.lastTick;
  R.lastTick = ticks;
  // The script's frame lines go on through a pause, one frame a period.
  if (ShellState.Paused && !R.inPause) R.pauseStart = ticks;
  R.inPause = ShellState.Paused != 0;
  plat::SetFramesInPause(R.inPause ? (ticks - R.pauseStart) / FramePeriod : 0);
  if (ShellState.Paused && R.options.hasFrameLimit &&
      plat::PresentedFrames() + R.pausedTicks / FramePeriod >= R.options.frameLimit) {
    EndRun();
  }
}

std::FILE* OpenRecord(const std::string& path) {
  if (path.empty()) return nullptr;
  std::FILE* file = plat::CreateTextFile(path);
  if (!file) std::fprintf(stderr, "tidepop: cannot create %s\n", path.c_str());
  return file;
}

}  // namespace

uint64_t HashWorkSurface() {
  const std::vector<uint16_t>& pixels = DisplayState.WorkSurface.pixels;
  return XXH3_64bits(pixels.data(), pixels.size() * sizeof(uint16_t));
}

std::string TraceLine(uint32_t frame, uint32_t tick) {
  char line[128];
  std::snprintf(line, sizeof line, "%" PRIu32 " %" PRIu32 " %016" PRIx64 " %016" PRIx64 " %s\n", frame, tick,
                HashWorkSurface(), HashGameState(), ShellState.ScreenName);
  return line;
}

std::string StateBlock(uint32_t frame, uint32_t tick) {
  char line[160];
  std::snprintf(line, sizeof line, "frame %" PRIu32 " %" PRIu32 " %s mode %d layout %d round %d\n", frame, tick,
                ShellState.ScreenName, static_cast<int>(ShellState.GameMode), static_cast<int>(FieldLayout),
                static_cast<int>(RoundNumber));
  std::string block = line + DescribeGameForState() + DescribeSidesForState();
  // A round starts by filling the random table: its first frame shows it.
  std::string table = DescribeRandomTable();
  if (table != R.lastTable) {
    block += table;
    R.lastTable = std::move(table);
  }
  return block;
}

void HoldHarnessRecords(bool held) { R.held = held; }
void TakeRandomTableAsShown() { R.lastTable = DescribeRandomTable(); }

int HarnessExitCode() {
  const bool recordsWritten = CloseRecords();
  const bool soundsWritten = SoundLogWritten();
  const bool inStep = SynctestFault().empty();
  if (!inStep) std::fprintf(stderr, "tidepop: synctest: %s\n", SynctestFault().c_str());
  return R.failed || !recordsWritten || !soundsWritten || !inStep ? 1 : 0;
}

bool StartHarness(const HarnessOptions& options) {
  R = Recorder();
  R.options = options;
  R.tickShotTaken.assign(options.shots.size(), false);
  R.lastTable = DescribeRandomTable();  // the table before any round is no news
  R.trace = OpenRecord(options.traceFile);
  R.state = OpenRecord(options.stateFile);
  R.drawLog = OpenRecord(options.drawLogFile);
  if ((!options.traceFile.empty() && !R.trace) || (!options.stateFile.empty() && !R.state) ||
      (!options.drawLogFile.empty() && !R.drawLog))
    return false;
  if (R.drawLog) gfx::SetDrawObserver(OnDrawn);
  plat::SetPresentObserver(OnPresent);
  SetTickWatcher(OnTicks);
  return true;
}
