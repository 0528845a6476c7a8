/*
 * Sends the pause messages, "paused" in two sizes: while stalePauseSteps is set the receiver
 * ignores the short one but obeys the long.
 */
#include <cstring>

#include "network/net_state.h"
#include "network/network.h"

namespace {
constexpr int32_t LongPausedPayload = 6;
}

void SendNetworkPaused() {
  std::memset(NetworkWords.sendBuffer + 8, 0, LongPausedPayload);
  SendNetMessage("paused", LongPausedPayload);
}
void SendNetworkPauseStep() { SendNetMessage("paused", 0); }
void SendNetworkPauseEnded() {
  SendNetMessage("exitpse", 0);
  NetworkWords.stalePauseSteps = 1;
}
