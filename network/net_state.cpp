#include "network/net_state.h"
#include "network/network.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "state/shell_state.h"

NetworkSessionRecord NetworkSession;

const plat::net::Identity GameIdentity{0x24, 0x48, 0x37, 0x82, 0x48, 0x95, 0xD1, 0x11,
                                       0xBB, 0x91, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00};

namespace {

NetMailbox Mailbox;
uint32_t Refused = 0;

}  // namespace

void StartReceiveThread() {
  // A new session: nothing the last one said counts.
  PeerNews = PeerNewsRecord{};
  if (NetworkSession.directPlay) Mailbox.Start(*NetworkSession.directPlay);
}

void CloseNetworkSession() {
  ShellState.NetworkGameActive = 0;
  if (!NetworkSession.directPlay) return;
  Mailbox.Stop();
  NetworkSession.directPlay->Close();
  NetworkSession.directPlay.reset();
  Mailbox.Clear();
  NetworkSession.peerPlayer = 0;
}

const char* NetworkRole() {
  if (!NetworkSession.directPlay) return "none";
  return NetworkSession.isParent ? "parent" : "child";
}

bool TakeNetworkMail(plat::net::Received& out) { return Mailbox.Take(out); }

bool WaitForNetworkMail(int32_t ms) { return NetworkSession.directPlay && Mailbox.WaitForMail(ms); }

uint32_t RefusedNetworkMessages() { return Refused; }

void NetworkLog(const char* text) {
  ++Refused;
  plat::net::LogPeerRefusal(text);
}

void ResetNetworkState() {
  CloseNetworkSession();
  NetworkSession = NetworkSessionRecord{};
  PeerNews = PeerNewsRecord{};
  ResetKeyTables(KeyTables);
  Refused = 0;
}

void ResetNetworkKeyBuffers() { ResetKeyTables(KeyTables); }
