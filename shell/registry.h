// The game's switches and key codes in the settings, read and written by name.
#pragma once
#include <cstdint>
#include <string>

void ReadRegistryOption(const char* name, uint32_t& value);
// A key code: a number or a key's name ("space", "left", "a", "kp0", ...).
void ReadRegistryKeyCode(const char* name, uint32_t& value);
void WriteRegistryOption(const char* name, uint32_t value);
void WriteRegistryKeyCode(const char* name, uint32_t value);
// The settings an installation writes (every row of StartupSettings), in one
// write; start-up calls it when none exist. False with the reason in why.
bool WriteInstallerSettings(std::string& why);
