// Keyboard only until the joystick layer lands.
#include "input/input.h"

bool InitInput() { return true; }
void ShutdownInput() {}
bool SelectInputDevice(int32_t) { return false; }
bool AcquireCurrentDevice() { return true; }
void ReadJoysticks() {}
void ClearJoyPauseMemory() {}
