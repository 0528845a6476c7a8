// Loading and saving the option record and the registry switches.
#pragma once
#include <cstdint>

#include "state/game_config.h"

void LoadConfig();
void SaveConfig();
void ResetConfig();
void ApplyKeySets();
void LoadKeyBindings(int player);

// Credits a session starts with: creditsOption * 3 - 3, at least 1.
int16_t CreditsForOption(int16_t creditsOption);
