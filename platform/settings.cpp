// The settings file is small: every read loads it whole, every write rewrites
// it whole through a temporary file, so a crash mid-write leaves the old file.
#include "platform/settings.h"

#include <cstdio>
#include <filesystem>

#include "platform/core/ini_text.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/script.h"

namespace plat {
namespace {

std::string settingsFile;

// Far more than any settings file a person writes; a bigger one is not ours.
constexpr size_t MaxSettingsBytes = 1 << 20;

ReadStatus ReadWhole(const std::string& path, std::string& text) {
  std::string why;
  return ReadWholeFile(path, MaxSettingsBytes, text, why);
}

bool WriteWhole(const std::string& path, const std::string& text, std::string& why) {
  std::error_code error;
  const std::filesystem::path target(path);
  if (target.has_parent_path() && !std::filesystem::create_directories(target.parent_path(), error) && error) {
    why = "its folder " + target.parent_path().string() + " cannot be made (" + error.message() + ")";
    return false;
  }
  return WriteWholeFile(path, text, why);
}

}  // namespace

void SetSettingsFile(const std::string& path) { settingsFile = path; }

const std::string& SettingsFile() {
  if (settingsFile.empty()) settingsFile = UserConfigDir() + "/settings.ini";
  return settingsFile;
}

bool ReadSetting(const std::string& keyPath, const std::string& name, uint32_t& value) {
  std::string text;
  return ReadWhole(SettingsFile(), text) == ReadStatus::Ok && ini::FindValue(text, keyPath, name, value);
}

bool ReadKeySetting(const std::string& keyPath, const std::string& name, uint32_t& value) {
  std::string text, found;
  if (ReadWhole(SettingsFile(), text) != ReadStatus::Ok || !ini::FindText(text, keyPath, name, found)) return false;
  if (const std::optional<uint32_t> number = ini::ParseValue(found)) {
    value = *number;
    return true;
  }
  int32_t key = 0, sideKey = 0;
  if (!LookUpKeyName(found, key, sideKey)) return false;
  value = static_cast<uint32_t>(key);
  return true;
}

bool WriteSetting(const std::string& keyPath, const std::string& name, uint32_t value) {
  std::string why;
  return WriteSettings(keyPath, {{name, value}}, why);
}

bool WriteSettings(const std::string& keyPath, const std::vector<SettingValue>& values, std::string& why) {
  std::string text;
  // A file that exists but cannot be read is not overwritten: its lines would be lost.
  const ReadStatus status = ReadWholeFile(SettingsFile(), MaxSettingsBytes, text, why);
  if (status != ReadStatus::Ok && status != ReadStatus::Missing) return false;
  for (const SettingValue& setting : values) {
    if (!ini::SetValue(text, keyPath, setting.name, setting.value)) {
      why = "the name " + setting.name + " cannot be written";
      return false;
    }
  }
  return WriteWhole(SettingsFile(), text, why);
}

ReadStatus CheckSettingsFile(std::string& why) {
  std::string text;
  return ReadWholeFile(SettingsFile(), MaxSettingsBytes, text, why);
}

bool SettingsFileExists() {
  std::error_code error;
  return std::filesystem::is_regular_file(SettingsFile(), error);
}

}  // namespace plat
