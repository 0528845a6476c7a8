#include "network/net_state.h"
#include "network/network.h"

void SendNetworkPaused() {
  // An end of the peer's last pause that came after it must not end this one.
  PeerNews.pauseEnded = false;
  NetMessage message;
  message.kind = NetKind::Paused;
  message.longForm = true;
  SendNet(message);
}

void SendNetworkPauseStep() { SendNetSignal(NetKind::Paused); }

void SendNetworkPauseEnded() {
  SendNetSignal(NetKind::ExitPause);
  // Whatever the peer asked of this pause has been answered.
  PeerNews.stalePauseSteps = true;
  PeerNews.pauseRequested = false;
  PeerNews.pauseEnded = false;
}
