// Start-up: the command line, the window and the way into the main loop.
#pragma once
#include <string>

// Brings the game up and runs it. Returns 0 when start-up fails (after its
// message box); otherwise it never returns: the game ends through ExitGame.
int WinMain(const std::string& commandLine);
// Only the exact word starts from a network lobby.
bool IsLobbyCommandLine(const std::string& commandLine);
// The window's side of start-up: opens the picture archive, with a message
// naming the file and the data root when the pack cannot be read.
int CreateMainWindow();
