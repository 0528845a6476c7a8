// Named 32-bit values under a key path, standing in for the registry: an ini
// file with one [section] per key path and one NAME=value line per value.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_io.h"

namespace plat {

void SetSettingsFile(const std::string& path);
const std::string& SettingsFile();
bool ReadSetting(const std::string& keyPath, const std::string& name, uint32_t& value);
// A key code: a number, or a key's name as scripts write it ("space",
// "left", "a", "kp0", "ctrl", ...), in any case.
bool ReadKeySetting(const std::string& keyPath, const std::string& name, uint32_t& value);
// A value as written, for values that are names; false when there is none.
bool ReadSettingText(const std::string& keyPath, const std::string& name, std::string& text);
// Creates the section when missing. Written whole to a temporary file and renamed.
bool WriteSetting(const std::string& keyPath, const std::string& name, uint32_t value);
struct SettingValue {
  std::string name;
  uint32_t value;
};
// Several values in one write, each as WriteSetting would; false with the
// reason in why (a file that exists but cannot be read is never replaced).
bool WriteSettings(const std::string& keyPath, const std::vector<SettingValue>& values, std::string& why);
struct SettingText {
  std::string name;
  std::string text;
};
// Several values that are names, in one write.
bool WriteSettingTexts(const std::string& keyPath, const std::vector<SettingText>& values, std::string& why);
// Whether the settings file can be read as settings: Ok, Missing, or what is
// wrong with what is there (a folder, a pipe, more than 1 MiB, unreadable).
ReadStatus CheckSettingsFile(std::string& why);
bool SettingsFileExists();

}  // namespace plat
