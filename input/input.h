// Input devices: keyboard set-up and the joysticks that drive bound keys.
#pragma once
#include <cstdint>

bool InitInput();
void ShutdownInput();
bool SelectInputDevice(int32_t index);
bool AcquireCurrentDevice();
void ReadJoysticks();
// Forgets which pause buttons were held (start-up and pause).
void ClearJoyPauseMemory();
