// Constant tables behind the configuration: the key presets and the settings
// an installation starts with.
#pragma once
#include <cstdint>
#include "state/game_config.h"

// Key presets by keySet 0..3.
constexpr int KeySetCount = 4;
extern const KeyBinding KeySetPresets[KeySetCount];

// The earlier edition's settings key, which an installation fills, and our
// own, which holds the switches the menu toggles.
inline constexpr const char* EarlierEditionKey = "SOFTWARE\\Korvane\\Tidemere\\1.0";
inline constexpr const char* OwnEditionKey = "SOFTWARE\\Korvane\\Orbtide\\1.0";

struct SettingDefault {
  const char* name;
  uint32_t value;
};
// Written under EarlierEditionKey when no settings exist yet.
extern const SettingDefault InstallerSwitchDefaults[5];
