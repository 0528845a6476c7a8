#include "shell/option_file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/paths.h"
#include "shell/config_tables.h"

std::string OptionFilePath() { return plat::UserDataDir() + "/tidesave.dat"; }

bool ReadOptionFile(const std::string& path, GameConfigRecord& out) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  unsigned char bytes[OptionFileSize];
  const size_t got = std::fread(bytes, 1, sizeof bytes, file);
  std::fclose(file);
  return ParseOptionBytes(bytes, got, out);
}

bool ParseOptionBytes(const unsigned char* data, size_t size, GameConfigRecord& out) {
  if (size < static_cast<size_t>(OptionFileSize)) return false;
  std::memcpy(&out, data, OptionFileSize);
  SanitizeConfig(out);
  return true;
}

bool WriteOptionFile(const std::string& path, const GameConfigRecord& record) {
  const std::string temporary = path + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(&record, 1, OptionFileSize, file) == static_cast<size_t>(OptionFileSize);
  const bool flushed = std::fflush(file) == 0;
  const bool closed = std::fclose(file) == 0;
  std::error_code error;
  if (!(written && flushed && closed)) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

namespace {
void KeepInRange(int16_t& field, int16_t low, int16_t high, int16_t fallback) {
  if (field < low || field > high) field = fallback;
}
void TerminateNames(RankingTable& table) {
  for (RankingEntry& row : table.rows) row.name[sizeof row.name - 1] = '\0';
}
}  // namespace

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
