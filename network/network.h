// Network play: session set-up, lockstep exchange, network two-player mode.
#pragma once
#include <cstdint>

int32_t InitNetworkPlay();
void NetworkVsMode();
void ResetNetworkKeyBuffers();
// "paused": the long form when the pause key starts a pause, the short form
// once per pause step; "exitpse" when the pause ends.
void SendNetworkPaused();
void SendNetworkPauseStep();
void SendNetworkPauseEnded();
void CloseNetworkSession();
