// What the menu's commands do.
#pragma once
#include <cstdint>

// The menu commands' effects (identifier as the command message carries it).
void OnMenuCommand(int32_t command);
