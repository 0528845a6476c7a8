// Constant tables behind the configuration: the key presets and the settings
// an installation starts with.
#pragma once
#include <cstdint>
#include <string>

#include "state/game_config.h"

// Key presets by keySet 0..3.
constexpr int KeySetCount = 4;
extern const KeyBinding KeySetPresets[KeySetCount];

// The earlier edition's settings key, which an installation fills, and our
// own, which holds the switches the menu toggles.
inline constexpr const char* EarlierEditionKey = "SOFTWARE\\Korvane\\Tidemere\\1.0";
inline constexpr const char* OwnEditionKey = "SOFTWARE\\Korvane\\Orbtide\\1.0";

// A value start-up reads under EarlierEditionKey: what an installation
// writes for it (and a repair writes back), and where the game keeps it.
// A new setting is a new row; writing, reading, the fall-back and the repair
// all walk this table.
enum class SettingKind {
  Switch,         // on only when exactly 1; a value that cannot be read is the installed one
  ToggledSwitch,  // the same, but the menu's value under OwnEditionKey wins when there is one
  KeyCode,        // a number or a key's name, read only when an option file was read;
                  // one that cannot be read keeps the option file's code
};
struct StartupSetting {
  const char* name;
  SettingKind kind;
  uint32_t installed;
  int32_t* inForce;
  int player = -1;  // whose key code it is (0 or 1)
};
extern const StartupSetting StartupSettings[15];
// The row of name, nullptr when there is none.
const StartupSetting* FindStartupSetting(const std::string& name);
