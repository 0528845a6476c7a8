// What network play shows while it waits for the other copy, in the game's
// own fonts: the notice over the frozen picture of a wait on the peer, and
// the lobby's screen while the two copies look for each other.
#pragma once
#include <cstdint>
#include <string>

// "WAITING FOR THE OTHER PLAYER" with the seconds waited, and how to leave,
// on a band across the middle of the work surface as it is.
void DrawPeerWaitNotice(uint32_t secondsWaited);
// The lobby's wait: "WAITING FOR THE OTHER PLAYER", the address and port,
// the seconds left and how to cancel, on the selection screens' tiles.
void DrawLobbyWaitScreen(const std::string& where, uint32_t secondsLeft);
