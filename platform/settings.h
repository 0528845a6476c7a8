// Named 32-bit values under a key path, standing in for the registry: an ini
// file with one [section] per key path and one NAME=value line per value.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

void SetSettingsFile(const std::string& path);
const std::string& SettingsFile();
bool ReadSetting(const std::string& keyPath, const std::string& name, uint32_t& value);
// A key code: a number, or a key's name as scripts write it ("space",
// "left", "a", "kp0", "ctrl", ...), in any case.
bool ReadKeySetting(const std::string& keyPath, const std::string& name, uint32_t& value);
// Creates the section when missing. Written whole to a temporary file and renamed.
bool WriteSetting(const std::string& keyPath, const std::string& name, uint32_t value);
bool SettingsFileExists();

}  // namespace plat
