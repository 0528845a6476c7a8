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

// A headless copy's clock does not wait; the peer's does. One pass of a
// wait gives the peer at most a frame period of real time, and the copy's
// clock moves on by the time that passed, so that its resends and its
// patience with a silent peer keep their pace.
constexpr int32_t HeadlessPassMs = 80;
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

void NetworkIdle() {
  if (!plat::IsHeadless()) {
    RestAMoment();
  } else if (NetworkSession.directPlay) {
    const uint32_t begun = plat::RealTimeMs();
    Mailbox.WaitForMail(HeadlessPassMs);
    plat::AdvanceVirtualClockTo(plat::ClockMs() + (plat::RealTimeMs() - begun));
  }
  FileNetworkMail();
}

void NetworkRest() {
  if (!plat::IsHeadless()) RestAMoment();
  FileNetworkMail();
}

void ServiceNetworkInPause() {
  FileNetworkMail();
  // The peer's end of the pause ends it here; so does a peer gone or out of
  // step, so that the wait the pause came from can tell the player.
  if (PeerNews.pauseEnded || PeerNews.departure != PeerDeparture::None || PeerNews.outOfStepFrame != 0) {
    PeerNews.pauseEnded = false;
    ShellState.Paused = 0;
  }
  if (plat::IsHeadless() && NetworkSession.directPlay) plat::SleepRealTime(1);
}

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
