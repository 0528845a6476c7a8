// The main loop: the attract cycle and the games it starts, over and over.
#pragma once
#include <cstdint>
#include <string>

[[noreturn]] void MainLoop();
// One pass's opening: credits refilled, menu flags, the logo and its wait.
void BeginMainLoopPass();
// The lobby start, tried once per process. True when a network game ran.
bool TryLobbyStart();
// The main loop opens the map editor on this map first (--edit).
void OpenEditorAtStart(const std::string& folder, int32_t number);
