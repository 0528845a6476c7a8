#include "shell/option_file.h"

#include <cstring>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shell/config_tables.h"
#include "shell/ranking_merge.h"

namespace {

constexpr const char* Caption = "Orbtide";

// What has been said, so that each trouble is told once in a run.
struct OptionFileWarnings {
  bool damageTold = false;
  bool saveFailureTold = false;
  bool savesHeld = false;  // a damaged file that could not be moved aside
};
OptionFileWarnings Warnings;

// Both tables as this copy last read them from the option file or wrote
// them there: what differs from them in memory is this copy's own doing.
struct RankingsOnDisk {
  RankingTable puzzle = DefaultGameConfig.puzzleRanking;
  RankingTable vsCpu = DefaultGameConfig.vsCpuRanking;
};
RankingsOnDisk Known;

// A copy that saves at the same moment holds the lock for a few
// milliseconds; one that hangs holding it is not waited for longer.
constexpr int LockWaitMs = 2000;

}  // namespace

std::string OptionFilePath() { return plat::UserDataDir() + "/tidesave.dat"; }

OptionFileState ReadOptionFile(const std::string& path, GameConfigRecord& out, std::string& why) {
  // A longer file is no option file of ours either: reading its start and
  // saving 212 bytes over it at exit would cut off what it holds.
  std::string bytes;
  switch (plat::ReadWholeFile(path, OptionFileSize, bytes, why)) {
    case plat::ReadStatus::Ok:
      break;
    case plat::ReadStatus::Missing:
      return OptionFileState::Missing;
    default:
      return OptionFileState::Damaged;
  }
  if (!ParseOptionBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out)) {
    why = "it holds " + std::to_string(bytes.size()) + " of its " + std::to_string(OptionFileSize) + " bytes";
    return OptionFileState::Damaged;
  }
  return OptionFileState::Read;
}

bool ReadOptionFile(const std::string& path, GameConfigRecord& out) {
  std::string why;
  return ReadOptionFile(path, out, why) == OptionFileState::Read;
}

bool ParseOptionBytes(const unsigned char* data, size_t size, GameConfigRecord& out) {
  if (size != static_cast<size_t>(OptionFileSize)) return false;
  std::memcpy(&out, data, OptionFileSize);
  SanitizeConfig(out);
  return true;
}

bool WriteOptionFile(const std::string& path, const GameConfigRecord& record, std::string& why) {
  // The record's memory is the file format, so moving or resizing a field changes what existing
  // files mean.
  return plat::WriteWholeFile(path, std::string_view(reinterpret_cast<const char*>(&record), OptionFileSize), why);
}

bool WriteOptionFile(const std::string& path, const GameConfigRecord& record) {
  std::string why;
  return WriteOptionFile(path, record, why);
}

// The player's rankings may be in there: never overwritten unseen. Moved
// aside, beside those rescued before it, the file can be looked at or put
// back; where it cannot be moved it stays, and nothing is saved over it.
void SetDamagedOptionFileAside(const std::string& path, const std::string& why) {
  if (Warnings.damageTold) return;
  Warnings.damageTold = true;
  std::string keptAs, moveWhy;
  if (plat::MoveToRescue(path, keptAs, moveWhy)) {
    plat::MessageBox("The options and rankings in " + path + " cannot be read (" + why + "). The file is kept as " +
                         keptAs + "; the game starts with the default options and rankings.",
                     Caption);
    return;
  }
  Warnings.savesHeld = true;
  plat::MessageBox("The options and rankings in " + path + " cannot be read (" + why +
                       ") and the file cannot be moved aside (" + moveWhy +
                       "). It is left as it is: the game starts with the default options and rankings and saves "
                       "nothing over it.",
                   Caption);
}

void ResetOptionFileWarnings() {
  Warnings = OptionFileWarnings();
  Known = RankingsOnDisk();
}

void KnowRankingsOnDisk(const GameConfigRecord& record) {
  Known.puzzle = record.puzzleRanking;
  Known.vsCpu = record.vsCpuRanking;
}

bool SaveOptionFile(const std::string& path, GameConfigRecord& record) {
  if (Warnings.savesHeld) return false;
  // Another copy of the game may have saved since this one read the file:
  // its new rows are kept, and the options are this copy's.
  const plat::FileLock lock(path + ".lock", LockWaitMs);
  GameConfigRecord onDisk;
  std::string why;
  const bool merging = ReadOptionFile(path, onDisk, why) == OptionFileState::Read;
  if (merging) {
    record.puzzleRanking = MergeRankingTable(record.puzzleRanking, Known.puzzle, onDisk.puzzleRanking);
    record.vsCpuRanking = MergeRankingTable(record.vsCpuRanking, Known.vsCpu, onDisk.vsCpuRanking);
  }
  if (WriteOptionFile(path, record, why)) {
    KnowRankingsOnDisk(record);
    return true;
  }
  // What is on disk is still the other copy's: this copy's rows count as
  // its own changes again at the next save.
  if (merging) KnowRankingsOnDisk(onDisk);
  if (!Warnings.saveFailureTold) {
    Warnings.saveFailureTold = true;
    plat::MessageBox("The options and rankings could not be saved to " + path + " (" + why + ").", Caption);
  }
  return false;
}

namespace {
// A value out of range becomes the default, not the nearest bound: a level of 9 turns into the
// default level, not 3.
void KeepInRange(int16_t& field, int16_t low, int16_t high, int16_t fallback) {
  if (field < low || field > high) field = fallback;
}
void TerminateNames(RankingTable& table) {
  // The bytes may come from a file without a terminator. Forcing the last one to zero keeps string
  // reads inside the array, at the cost of the last character of a name that fills it.
  for (RankingEntry& row : table.rows) row.name[sizeof row.name - 1] = '\0';
}
}  // namespace

// The ranges match the item counts in MenuOptionGroups, such as 1 to 4 for the credits. A group
// given another item needs its range widened here too, or the new choice falls back to the default
// at the next load.
void SanitizeConfig(GameConfigRecord& record) {
  const GameConfigRecord& d = DefaultGameConfig;
  KeepInRange(record.ruleSet, 1, 2, d.ruleSet);
  KeepInRange(record.level, 1, 3, d.level);
  KeepInRange(record.creditsOption, 1, 4, d.creditsOption);
  KeepInRange(record.matchPoint, 1, 3, d.matchPoint);
  KeepInRange(record.handicap1P, 1, 5, d.handicap1P);
  KeepInRange(record.handicap2P, 1, 5, d.handicap2P);
  TerminateNames(record.puzzleRanking);
  TerminateNames(record.vsCpuRanking);
}
