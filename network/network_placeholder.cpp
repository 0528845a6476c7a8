// No network play yet: a lobby start takes the failure path.
#include "network/network.h"

int32_t InitNetworkPlay() { return 0; }
void NetworkVsMode() {}
void ResetNetworkKeyBuffers() {}
void SendNetworkPaused() {}
void SendNetworkPauseStep() {}
void SendNetworkPauseEnded() {}
void CloseNetworkSession() {}
