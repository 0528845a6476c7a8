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

bool ReadSettingText(const std::string& keyPath, const std::string& name, std::string& text) {
  std::string file;
  return ReadWhole(SettingsFile(), file) == ReadStatus::Ok && ini::FindText(file, keyPath, name, text);
}

bool WriteSetting(const std::string& keyPath, const std::string& name, uint32_t value) {
  std::string why;
  return WriteSettings(keyPath, {{name, value}}, why);
}

namespace {

// Each value set in the text of the file as it is (none when missing) and the
// whole written back.
template <typename Value>
bool WriteValues(const std::string& keyPath, const std::vector<Value>& values, std::string& why,
                 bool (*set)(std::string&, std::string_view, std::string_view, const Value&)) {
  std::string text;
  // A file that exists but cannot be read is not overwritten: its lines would be lost.
  const ReadStatus status = ReadWholeFile(SettingsFile(), MaxSettingsBytes, text, why);
  if (status != ReadStatus::Ok && status != ReadStatus::Missing) return false;
  for (const Value& setting : values) {
    if (!set(text, keyPath, setting.name, setting)) {
      why = "the name " + setting.name + " cannot be written";
      return false;
    }
  }
  return WriteWhole(SettingsFile(), text, why);
}

}  // namespace

bool WriteSettings(const std::string& keyPath, const std::vector<SettingValue>& values, std::string& why) {
  return WriteValues<SettingValue>(
      keyPath, values, why, [](std::string& text, std::string_view path, std::string_view name, const SettingValue& v) {
        return ini::SetValue(text, path, name, v.value);
      });
}

bool WriteSettingTexts(const std::string& keyPath, const std::vector<SettingText>& values, std::string& why) {
  return WriteValues<SettingText>(
      keyPath, values, why, [](std::string& text, std::string_view path, std::string_view name, const SettingText& v) {
        return ini::SetText(text, path, name, v.text);
      });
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
