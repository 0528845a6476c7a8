// The settings file is small: every read loads it whole, every write rewrites
// it whole through a temporary file, so a crash mid-write leaves the old file.
#include "platform/settings.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ini_text.h"
#include "platform/paths.h"

namespace plat {
namespace {

std::string settingsFile;

bool ReadWhole(const std::string& path, std::string& text) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

bool WriteWhole(const std::string& path, const std::string& text) {
  std::error_code error;
  const std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    out.flush();
    if (!out) {
      out.close();
      std::remove(temp.c_str());
      return false;
    }
  }
  std::filesystem::rename(temp, target, error);
  if (error) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

void SetSettingsFile(const std::string& path) { settingsFile = path; }

const std::string& SettingsFile() {
  if (settingsFile.empty()) settingsFile = UserConfigDir() + "/settings.ini";
  return settingsFile;
}

bool ReadSetting(const std::string& keyPath, const std::string& name, uint32_t& value) {
  std::string text;
  return ReadWhole(SettingsFile(), text) && ini::FindValue(text, keyPath, name, value);
}

bool WriteSetting(const std::string& keyPath, const std::string& name, uint32_t value) {
  std::string text;
  const bool exists = ReadWhole(SettingsFile(), text);
  // A file that exists but cannot be read is not overwritten: its lines would be lost.
  if (!exists && std::filesystem::exists(SettingsFile())) return false;
  return ini::SetValue(text, keyPath, name, value) && WriteWhole(SettingsFile(), text);
}

bool SettingsFileExists() {
  std::error_code error;
  return std::filesystem::is_regular_file(SettingsFile(), error);
}

}  // namespace plat
