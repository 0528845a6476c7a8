/*
 * Keeps recorded games as files in two folders, one pruned and one left to the player. ReadFolder
 * does the shared work: it decodes each recording and notes whether it is readable and still
 * ranked, and both listing and pruning rest on its newest-first order. Nothing is cached, so each
 * call reads the folders again and checks ranking rows against GameConfig as it stands then.
 */
#include "shell/replay_keeping.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "state/game_config.h"

namespace {

// A recording is a few hundred kilobytes at most; far more is no recording.
constexpr size_t MaxReplayBytes = 64u << 20;

// A file that cannot be read or decoded still gets an entry, with readable false and the reason in
// fault, so that it can be listed and deleted.
std::vector<KeptReplay> ReadFolder(const std::string& folder, bool saved) {
  std::vector<KeptReplay> found;
  std::vector<std::string> names = plat::ListFiles(folder, ReplaySuffix);
  // Reverse iterators sort the names downwards; a name opens with its start time, year first, so
  // the newest comes first. PruneReplays depends on this.
  std::sort(names.rbegin(), names.rend());
  for (const std::string& name : names) {
    KeptReplay kept;
    kept.path = folder + "/" + name;
    kept.name = name;
    kept.saved = saved;
    std::string bytes, why;
    if (plat::ReadWholeFile(kept.path, MaxReplayBytes, bytes, why) != plat::ReadStatus::Ok) {
      kept.fault = why;
    } else {
      Replay replay;
      kept.readable = DecodeReplay(bytes, replay, kept.fault);
      kept.info = replay.info;
    }
    kept.holdsRanking = kept.readable && RankingRowHeld(kept.info.ranking);
    found.push_back(std::move(kept));
  }
  return found;
}

}  // namespace

std::string ReplaysFolder() { return plat::UserDataDir() + "/replays"; }
std::string SavedReplaysFolder() { return ReplaysFolder() + "/saved"; }

std::string ReplayDate(int64_t startedAt, const char* format) {
  const auto when = static_cast<std::time_t>(startedAt);
  std::tm local{};
  if (const std::tm* t = std::localtime(&when)) local = *t;
  char text[64];
  // strftime gives 0 when the text does not fit, and the buffer must not be used then.
  return std::strftime(text, sizeof text, format, &local) > 0 ? text : "";
}

std::string ReplayStem(int64_t startedAt) { return ReplayDate(startedAt, "%Y%m%d-%H%M%S"); }

std::string ReplayModeName(const ReplayInfo& info) {
  if (info.network != 0) return "network";
  switch (info.gameMode) {
    case 0:
      return "puzzle";
    case 1:
      return "vscpu";
    case 2:
      return "versus";
    default:
      return "game";
  }
}

// startedPath must end in ReplaySuffix, whose length is cut off unchecked. X.replay in mode 2 with
// scores 150 and 90 becomes X-versus-1500-900.replay.
std::string FinishedReplayPath(const std::string& startedPath, const ReplayInfo& info) {
  std::string path = startedPath.substr(0, startedPath.size() - std::strlen(ReplaySuffix));
  path.push_back('-');
  path.append(ReplayModeName(info));
  // Scores are kept in tens and shown with their last 0.
  for (int side = 0; side < (info.gameMode == 2 || info.network != 0 ? 2 : 1); ++side) {
    path.push_back('-');
    // Widened before multiplying, as ten times a large score may not fit in 32 bits.
    path.append(std::to_string(int64_t{info.scores[side]} * 10));
  }
  path.append(ReplaySuffix);
  return path;
}

// The place in the table is not compared: a better game moves an entry down without dropping it,
// so score, round and name identify it.
bool RankingRowHeld(const ReplayRankingRow& row) {
  if (row.table != PuzzleTable && row.table != VsCpuTable) return false;
  const RankingTable& table = row.table == PuzzleTable ? GameConfig.puzzleRanking : GameConfig.vsCpuRanking;
  for (const RankingEntry& entry : table.rows) {
    if (entry.score == row.score && entry.round == row.round &&
        std::strncmp(entry.name, row.name, sizeof entry.name) == 0)
      return true;
  }
  return false;
}

std::vector<KeptReplay> ListKeptReplays() {
  std::vector<KeptReplay> all = ReadFolder(SavedReplaysFolder(), true);
  for (KeptReplay& kept : ReadFolder(ReplaysFolder(), false)) all.push_back(std::move(kept));
  return all;
}

int PruneReplays() {
  int kept = 0, removed = 0;
  for (const KeptReplay& replay : ReadFolder(ReplaysFolder(), false)) {
    // Passed over before the count, so held recordings take none of the KeptGames places: of 25
    // files with 2 held, 23 are counted and the oldest 3 go. Unreadable files hold no row and are
    // counted.
    if (replay.holdsRanking) continue;
    if (++kept <= KeptGames) continue;
    std::string why;
    if (plat::RemoveFile(replay.path, why)) ++removed;
  }
  return removed;
}

bool SaveKeptReplay(const KeptReplay& replay, std::string& why) {
  if (replay.saved) return true;
  if (!plat::MakeFolders(SavedReplaysFolder(), why)) return false;
  std::string target = SavedReplaysFolder() + "/" + replay.name;
  // Both folders can hold the same name; the move is refused then, so that the saved recording
  // stays as it is.
  if (plat::IsRegularFile(target)) {
    why = "saved/ already holds " + replay.name;
    return false;
  }
  return plat::MoveFileAside(replay.path, target, why);
}

bool DeleteKeptReplay(const KeptReplay& replay, std::string& why) { return plat::RemoveFile(replay.path, why); }

std::string DescribeReplay(const ReplayInfo& info) {
  std::string text = info.network != 0    ? "network match"
                     : info.gameMode == 0 ? "puzzle game"
                     : info.gameMode == 1 ? "VS CPU game"
                     : info.gameMode == 2 ? "two-player match"
                                          : "game";
  text += " of ";
  text += ReplayDate(info.startedAt, "%Y-%m-%d %H:%M");
  text += ", ";
  text += std::to_string(int64_t{info.scores[0]} * 10);
  if (info.gameMode == 2 || info.network != 0) {
    text += " to ";
    text += std::to_string(int64_t{info.scores[1]} * 10);
  }
  text += " points";
  if (info.ranking.table != 0) {
    text += info.ranking.table == PuzzleTable ? ", puzzle ranking " : ", VS CPU ranking ";
    text += std::to_string(info.ranking.row + 1);
    text += " ";
    text += info.ranking.name;
  }
  if (!info.finished) text += ", cut off";
  return text;
}
