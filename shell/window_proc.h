// The window procedure, the pause menu's state and the pause.
#pragma once
#include <cstdint>
#include "platform/events.h"

int32_t WindowProc(const plat::Message& message);
void UpdateMenuItems();
void UpdateAllMenuChecks();
void PauseGame();
