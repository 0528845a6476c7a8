// Start-up, the one-time game set-up and the main loop.
#pragma once
#include <cstdint>
#include <string>

// Brings the game up and runs it. Returns 0 when start-up fails (after its
// message box); otherwise it never returns: the game ends through ExitGame.
int WinMain(const std::string& commandLine);
// Only the exact word starts from a network lobby.
bool IsLobbyCommandLine(const std::string& commandLine);
// The window's side of start-up: opens the picture archive, with a message
// naming the file and the data root when the pack cannot be read.
int CreateMainWindow();
void InitGame();
[[noreturn]] void MainLoop();
// One pass's opening: credits refilled, menu flags, the logo and its wait.
void BeginMainLoopPass();
// The main loop opens the map editor on this map first (--edit).
void OpenEditorAtStart(const std::string& folder, int32_t number);
// The lobby start, tried once per process. True when a network game ran.
bool TryLobbyStart();
