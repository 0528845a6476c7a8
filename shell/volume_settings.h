// The effects' and the music's volume: kept in the settings under our own
// key, chosen in the pause menu's "Sound Volume" and "Music Volume".
#pragma once
#include <cstdint>

// Reads both volumes (100 when not set) and hands them to the sound output.
void LoadVolumes();
// A volume menu command: sets, stores and applies it; false for any other.
bool OnVolumeCommand(int32_t command);
void UpdateVolumeChecks();
