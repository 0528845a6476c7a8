#include "network/peer_wait.h"

#include <cstdio>

#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "network/mirror_check.h"
#include "network/net_state.h"
#include "network/network.h"
#include "network/waiting_screens.h"
#include "state/menu_event_codes.h"
#include "state/shell_state.h"

namespace {

const char* const DisconnectedText = "Network disconnected";
const char* const SilentText = "The other player stopped answering.";
const char* const OutOfStepText = "Network play out of step: the two games differ.";
// After the games were found apart, how long this copy waits for the
// peer's word that it ends its match too before it leaves.
constexpr uint32_t OutOfStepGoodbyeMs = 2000;
// A pass that took longer than this in its service held a pause or a box.
constexpr uint32_t StoodStillMs = 80;

PeerWaitEnd LastEnd = PeerWaitEnd::Answered;

bool SessionOver(const char* text) {
  CloseNetworkSession();
  ShowNetworkMessage(text);
  LastEnd = PeerWaitEnd::SessionOver;
  EndGameInOrder();
  return false;
}

// Both copies end the match: the one that found the games apart tells the
// other, each writes its report and shows the message, and neither leaves
// before it has the other's word (or the other is gone), so that the last
// word is never cut off by a closing session.
bool EndOutOfStep() {
  const int32_t frame = MirrorMismatchSeen() ? MirrorMismatchFrame() : PeerNews.outOfStepFrame;
  if (!MirrorMismatchSeen()) ReportPeerMismatch(frame);
  NetMessage word;
  word.kind = NetKind::OutOfStep;
  word.frame = frame;
  SendNet(word);
  ShowNetworkMessage(OutOfStepText);
  const uint32_t until = MachineRealMs() + OutOfStepGoodbyeMs;
  while (PeerNews.outOfStepFrame == 0 && PeerNews.departure == PeerDeparture::None && NetworkSession.directPlay &&
         MachineRealMs() < until) {
    NetworkIdle();
    ServiceFrame(0);
  }
  CloseNetworkSession();
  LastEnd = PeerWaitEnd::SessionOver;
  return false;
}

// The end of network play the news calls for, if any: false when it ended.
bool HeedEnd() {
  if (MirrorMismatchSeen() || PeerNews.outOfStepFrame != 0) return EndOutOfStep();
  if (PeerNews.departure == PeerDeparture::Dropped) return SessionOver(PeerNews.dropReason);
  if (PeerNews.departure != PeerDeparture::None) return SessionOver(DisconnectedText);
  if (!NetworkSession.directPlay) {
    LastEnd = PeerWaitEnd::SessionOver;
    return false;
  }
  return true;
}

}  // namespace

bool HeedPeer() {
  if (!HeedEnd()) return false;
  if (!PeerNews.pauseRequested) return true;
  PeerNews.pauseRequested = false;
  // Paused already set tells the pause that the peer started it: this copy
  // answers with its pause steps only, and one press of the pause key here
  // ends it on both copies.
  ShellState.Paused = 1;
  RunPause();
  // The peer may have gone while the game was paused.
  return HeedEnd();
}

PeerWaitEnd LastPeerWaitEnd() { return LastEnd; }

bool PlayersLeft() { return ShellState.MenuEvent == MenuEvent::ReturnToDemo; }

PeerWait::PeerWait() : since_(MachineRealMs()) { LastEnd = PeerWaitEnd::Answered; }

PeerWait::~PeerWait() { Answered(); }

void PeerWait::Answered() {
  since_ = MachineRealMs();
  HideNotice();
}

void PeerWait::HideNotice() {
  if (shownSeconds_ < 0) return;
  shownSeconds_ = -1;
  ShellState.EscapeLeavesWait = 0;
  DisplayState.WorkSurface = frozen_;
  frozen_ = plat::Surface();
  SetScreenName(screen_);
  PresentFrame();
}

uint32_t PeerWait::Waited() const { return MachineRealMs() - since_; }

void PeerWait::ShowNotice(uint32_t seconds) {
  if (static_cast<int32_t>(seconds) == shownSeconds_) return;
  if (shownSeconds_ < 0) {
    frozen_ = DisplayState.WorkSurface;
    screen_ = ShellState.ScreenName;
    SetScreenName("peerwait");
    ShellState.EscapeLeavesWait = 1;
  }
  shownSeconds_ = static_cast<int32_t>(seconds);
  DisplayState.WorkSurface = frozen_;
  DrawPeerWaitNotice(seconds);
  PresentFrame();
}

bool PeerWait::Pass() {
  NetworkIdle();
  const uint32_t served = MachineRealMs();
  if (!HeedPeer()) return false;
  ServiceFrame(0);
  if (PlayersLeft()) {
    LastEnd = PeerWaitEnd::PlayersLeft;
    return false;
  }
  // Time the game stood still in a pause or a box is no silence of the peer.
  const uint32_t stood = MachineRealMs() - served;
  if (stood > StoodStillMs) since_ += stood;
  const uint32_t waited = Waited();
  if (waited >= PeerSilenceMs) {
    // The box goes over the game, not over a notice that no longer holds.
    HideNotice();
    return SessionOver(SilentText);
  }
  if (waited >= PeerNoticeMs) ShowNotice(waited / 1000);
  return true;
}
