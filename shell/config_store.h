// Loading and saving the option record and the registry switches.
#pragma once
#include <cstdint>

#include "state/game_config.h"

void LoadConfig();
void SaveConfig();
// A save killed between writing and renaming leaves its temporary beside the
// option file or the settings; start-up removes those of earlier runs.
void RemoveLeftoverTemporaries();
void ResetConfig();
void ApplyKeySets();
void LoadKeyBindings(int player);
void ReadRegistryOption(const char* name, uint32_t& value);
// A key code: a number or a key's name ("space", "left", "a", "kp0", ...).
void ReadRegistryKeyCode(const char* name, uint32_t& value);
void WriteRegistryOption(const char* name, uint32_t value);
void WriteRegistryKeyCode(const char* name, uint32_t value);
// The settings an installation writes; LoadConfig calls it when none exist.
void WriteInstallerSettings();
// ReadRegistryOption notes each value it could not read; after the start-up's
// two reads, RepairUnreadSettings writes those values back as the game now
// holds them (what it fell back on), so that the next start reads them quietly.
void NoteUnreadSetting(const char* name);
void RepairUnreadSettings();

// Credits a session starts with: creditsOption * 3 - 3, at least 1.
int16_t CreditsForOption(int16_t creditsOption);
