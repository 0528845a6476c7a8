#include <cstring>

#include "network/net_state.h"
#include "network/network.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "state/shell_state.h"

NetworkSessionRecord NetworkSession;
NetworkWordsRecord NetworkWords;

const plat::net::Identity GameIdentity{0x24, 0x48, 0x37, 0x82, 0x48, 0x95, 0xD1, 0x11,
                                       0xBB, 0x91, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00};

namespace {

NetMailbox Mailbox;
uint32_t Refused = 0;

// A headless copy's clock does not wait; the peer's does. One pass of a
// wait may give the peer this long in real time.
constexpr int32_t HeadlessPassMs = 1000;
// A pass of a wait in a window: short beside a frame, long enough that a
// loop of passes costs next to nothing. Mail ends it at once.
constexpr int32_t WindowPassMs = 2;

// In a window: until mail or input arrives, at most a moment.
void RestAMoment() {
  if (NetworkSession.directPlay) {
    Mailbox.WaitForMail(WindowPassMs);
  } else {
    plat::WaitForInputFor(WindowPassMs);
  }
}

}  // namespace

void StartReceiveThread() {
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

void NetworkIdle() {
  if (!plat::IsHeadless()) {
    RestAMoment();
  } else if (NetworkSession.directPlay) {
    Mailbox.WaitForMail(HeadlessPassMs);
  }
  ServiceNetwork();
}

void NetworkRest() {
  if (!plat::IsHeadless()) RestAMoment();
  ServiceNetwork();
}

void ServiceNetworkInPause() {
  ServiceNetwork();
  if (plat::IsHeadless() && NetworkSession.directPlay) plat::SleepRealTime(1);
}

uint32_t RefusedNetworkMessages() { return Refused; }

void NetworkLog(const char* text) {
  ++Refused;
  plat::net::LogPeerRefusal(text);
}

bool ReceivedBegins(const char* text) { return std::memcmp(NetworkWords.receiveBuffer, text, std::strlen(text)) == 0; }

void MarkReceivedTaken() { std::memcpy(NetworkWords.receiveBuffer, "nop", 3); }

void ResetNetworkState() {
  CloseNetworkSession();
  NetworkSession = NetworkSessionRecord{};
  NetworkWords = NetworkWordsRecord{};
  ResetKeyTables(KeyTables);
  Refused = 0;
}

void ResetNetworkKeyBuffers() { ResetKeyTables(KeyTables); }
