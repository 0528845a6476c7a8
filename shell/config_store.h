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

// Credits a session starts with: creditsOption * 3 - 3, at least 1.
int16_t CreditsForOption(int16_t creditsOption);
