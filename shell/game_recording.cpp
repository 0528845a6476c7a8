#include "shell/game_recording.h"

#include <xxhash.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "modes/game_snapshot.h"
#include "modes/modes.h"
#include "network/net_snapshot.h"
#include "network/network.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/file_io.h"
#include "resources/data_pack.h"
#include "rules/rules.h"
#include "shell/replay_file.h"
#include "shell/replay_keeping.h"
#include "state/game_config.h"
#include "state/shell_state.h"
#include "state/snapshot_bytes.h"

namespace {

std::chrono::milliseconds SaveEvery = std::chrono::seconds(30);

struct GameRecordingRecord {
  bool active = false;
  Replay replay;
  std::string path;  // where it is being written in replays/
  GameConfigRecord optionsAtStart{};
  std::chrono::steady_clock::time_point lastSave;
  bool told = false;        // a failed write was reported
  bool modeChosen = false;  // GameMode is this game's
};
GameRecordingRecord Recording;
std::string RecordFile;
bool Off = false;

template <typename T>
std::vector<uint8_t> BytesOf(const T& record) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  return {bytes, bytes + sizeof record};
}

// A name in replays/ no other recording has: the stem, or the stem and a
// count (a second game begun in the same second, or ended with the same
// mode and score).
std::string FreePath(const std::string& stem) {
  std::string path = stem + ReplaySuffix;
  for (int n = 2; plat::IsRegularFile(path); ++n) path = stem + "-" + std::to_string(n) + ReplaySuffix;
  return path;
}

// Named for the date and time the game began.
std::string NewRecordingPath(int64_t startedAt) {
  const std::string folder = ReplaysFolder();
  std::string why;
  plat::MakeFolders(folder, why);
  return FreePath(folder + "/" + ReplayStem(startedAt));
}

void Write(const std::string& path) {
  if (path.empty()) return;
  Replay& r = Recording.replay;
  r.stream = TapeStream();
  r.info.frames = TapeFrames();
  std::string why;
  if (plat::WriteWholeFile(path, EncodeReplay(r), why, plat::Durability::Cached) || Recording.told) return;
  Recording.told = true;
  std::fprintf(stderr, "tidepop: cannot write the recording %s: %s\n", path.c_str(), why.c_str());
}

void WriteAll() {
  // The pack is hashed for the first write, not at the game's start: a game
  // begun and left within seconds then costs no reading of the pack.
  ReplayInfo& info = Recording.replay.info;
  if (info.dataHash == 0) info.dataHash = DataPackHash();
  Write(Recording.path);
  Write(RecordFile);
  Recording.lastSave = std::chrono::steady_clock::now();
}

// What the game was, once chosen, and how it went so far.
void Describe() {
  ReplayInfo& info = Recording.replay.info;
  const ShellStateRecord& s = ShellState;
  info.ruleSet = s.RuleSet;
  info.courseChoice = s.CourseChoice;
  // Before its mode began the sides hold the last game's scores.
  if (!Recording.modeChosen) return;
  info.gameMode = s.GameMode;
  for (int side = 0; side < 2; ++side) info.scores[side] = PlayerState[side].Score;
}

bool SameRow(const RankingEntry& a, const RankingEntry& b) {
  return a.score == b.score && a.round == b.round && std::memcmp(a.name, b.name, sizeof a.name) == 0;
}

// The row the game put into a best-five table: the first row of the table as
// it is now that the table did not hold at the start.
ReplayRankingRow EnteredRow() {
  const struct {
    int16_t table;
    const RankingTable& before;
    const RankingTable& now;
  } tables[] = {{PuzzleTable, Recording.optionsAtStart.puzzleRanking, GameConfig.puzzleRanking},
                {VsCpuTable, Recording.optionsAtStart.vsCpuRanking, GameConfig.vsCpuRanking}};
  for (const auto& t : tables) {
    bool used[5] = {};
    for (int16_t row = 0; row < 5; ++row) {
      bool held = false;
      for (int old = 0; old < 5 && !held; ++old) {
        if (used[old] || !SameRow(t.now.rows[row], t.before.rows[old])) continue;
        used[old] = true;
        held = true;
      }
      if (held) continue;
      ReplayRankingRow entered;
      entered.table = t.table;
      entered.row = row;
      entered.score = t.now.rows[row].score;
      std::memcpy(entered.name, t.now.rows[row].name, sizeof entered.name);
      entered.name[sizeof entered.name - 1] = 0;
      entered.round = t.now.rows[row].round;
      return entered;
    }
  }
  return {};
}

void Finish(bool finished) {
  if (!Recording.active) return;
  if (finished) EndTapeRecording();
  Describe();
  ReplayInfo& info = Recording.replay.info;
  info.finished = finished;
  info.ranking = EnteredRow();
  if (info.network != 0) info.peerRecording = PeerRecordingName();
  // The finished game takes its full name: mode, date and score.
  const std::string named = FinishedReplayPath(Recording.path, info);
  const std::string finalPath =
      finished ? FreePath(named.substr(0, named.size() - std::strlen(ReplaySuffix))) : Recording.path;
  const std::string started = Recording.path;
  Recording.path = finalPath;
  WriteAll();
  StopTape();
  std::string why;
  if (finalPath != started) plat::RemoveFile(started, why);
  Recording.active = false;
  if (finished) PruneReplays();
}

// Differences of two recording snapshots: the first's hash (so that a tape
// played on another state is caught), then the bytes that changed, as runs.
std::vector<uint8_t> Changes(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
  std::vector<uint8_t> diff(after.size(), 0);
  for (size_t i = 0; i < diff.size() && i < before.size(); ++i) diff[i] = before[i] ^ after[i];
  SnapshotWriter out;
  out.Word(static_cast<uint32_t>(XXH32(before.data(), before.size(), 0)));
  const std::vector<uint8_t> packed = PackZeroRuns(diff);
  out.Raw(packed.data(), packed.size());
  return std::move(out.bytes);
}

bool ApplyChanges(const std::vector<uint8_t>& changes) {
  const std::vector<uint8_t> before = TakeRecordingSnapshot();
  SnapshotReader in(changes);
  uint32_t hash = 0;
  std::vector<uint8_t> diff;
  size_t faultAt = 0;
  if (!in.Word(hash) || hash != static_cast<uint32_t>(XXH32(before.data(), before.size(), 0)) ||
      !UnpackZeroRuns(changes.data() + in.Offset(), changes.size() - in.Offset(), diff, faultAt) ||
      diff.size() != before.size())
    return false;
  std::vector<uint8_t> after = before;
  for (size_t i = 0; i < after.size(); ++i) after[i] ^= diff[i];
  return RestoreRecordingSnapshot(after);
}

}  // namespace

std::vector<uint8_t> TakeRecordingSnapshot() {
  SnapshotWriter out;
  for (const std::vector<uint8_t>& part : {TakeGameSnapshot(), TakeNetworkSnapshot()}) {
    out.Word(static_cast<uint32_t>(part.size()));
    out.Raw(part.data(), part.size());
  }
  return std::move(out.bytes);
}

bool RestoreRecordingSnapshot(const std::vector<uint8_t>& bytes) {
  SnapshotReader in(bytes);
  std::vector<uint8_t> parts[2];
  for (std::vector<uint8_t>& part : parts) {
    uint32_t size = 0;
    const uint8_t* data = in.Word(size) ? in.Peek(size) : nullptr;
    if (data == nullptr) return false;
    part.assign(data, data + size);
  }
  if (!in.AtEnd()) return false;
  const std::vector<uint8_t> network = TakeNetworkSnapshot();
  if (!RestoreNetworkSnapshot(parts[1])) return false;
  if (RestoreGameSnapshot(parts[0])) return true;
  RestoreNetworkSnapshot(network);
  return false;
}

void SetRecordFile(const std::string& path) { RecordFile = path; }
void SetRecordingSaveEvery(std::chrono::milliseconds every) { SaveEvery = every; }
void SetRecordingOff(bool off) { Off = off; }

void BeginGameRecording(int16_t network) {
  if (Off || Recording.active) return;
  Recording = GameRecordingRecord();
  Recording.active = true;
  const TapeClock clock = plat::ClockIsVirtual() ? TapeClock::Virtual : TapeClock::Real;
  StartTapeRecording(clock);
  ReplayInfo& info = Recording.replay.info;
  info.gameVersion = TIDEPOP_VERSION;
  info.clock = clock;
  info.startClock = TapeStartClock();
  info.startFrame = plat::PresentedFrames();
  info.startedAt = static_cast<int64_t>(std::time(nullptr));
  info.options = BytesOf(GameConfig);
  info.switches = BytesOf(Registry);
  info.autoplay = static_cast<int16_t>((AutoplayP1 ? 1 : 0) | (AutoplayP2 ? 2 : 0));
  info.network = network;
  // A network game is the two-player game from its start.
  Recording.modeChosen = network != 0;
  info.seed = RandomState.Seed;
  Recording.optionsAtStart = GameConfig;
  Recording.replay.start = TakeRecordingSnapshot();
  Recording.path = NewRecordingPath(info.startedAt);
  // The first write comes 30 seconds in (or at the end, or when the run is
  // cut before): what a crash loses is at most those.
  Recording.lastSave = std::chrono::steady_clock::now();
}

void NoteGameModeChosen() { Recording.modeChosen = Recording.active; }
void EndGameRecording() { Finish(true); }
void CutGameRecording() { Finish(false); }
bool RecordingGame() { return Recording.active; }
std::string GameRecordingPath() { return Recording.active ? Recording.path : std::string(); }

void GameRecordingPresent() {
  if (!Recording.active || std::chrono::steady_clock::now() - Recording.lastSave < SaveEvery) return;
  Describe();
  WriteAll();
}

void RunUntaped(TapeBlob kind, void (*span)()) {
  if (TapePlaying()) {
    std::vector<uint8_t> changes;
    if (PlayTapeBlob(kind, changes) && !ApplyChanges(changes))
      FailTapePlayback("a pause or a box found another state than the recorded one");
    return;
  }
  if (!TapeRecording() || TapeSuspended()) {
    span();
    return;
  }
  const std::vector<uint8_t> before = TakeRecordingSnapshot();
  SuspendTape(true);
  span();
  SuspendTape(false);
  RecordTapeBlob(kind, Changes(before, TakeRecordingSnapshot()));
}
