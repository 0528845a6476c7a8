// Network play: session set-up, lockstep exchange, network two-player mode.
#pragma once
#include <cstdint>

int32_t InitNetworkPlay();
void NetworkVsMode();
void ResetNetworkKeyBuffers();
void SendNetworkPaused();
void SendNetworkPauseEnded();
void CloseNetworkSession();
