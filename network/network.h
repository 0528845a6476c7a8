// Network play: session set-up, lockstep exchange, network two-player mode.
#pragma once
#include <cstdint>

// Obtains the session (lobby settings or dialogs); nonzero on success.
int32_t InitNetworkPlay();
void NetworkVsMode();
void ResetNetworkKeyBuffers();
// "paused": the long form when the pause key starts a pause, the short form
// once per pause step; "exitpse" when the pause ends.
void SendNetworkPaused();
void SendNetworkPauseStep();
void SendNetworkPauseEnded();
// Acts on the peer's messages that arrived (main thread; the pause loop
// calls it once per step).
void ServiceNetwork();
// Leaves the session, if there is one.
void CloseNetworkSession();
