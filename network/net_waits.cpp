// The waits on the peer: a pass of each gives the receive thread time to
// file what arrived, then files it for the game.
#include "frame/input_tape.h"
#include "network/net_state.h"
#include "network/network.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "state/shell_state.h"

namespace {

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
    WaitForNetworkMail(WindowPassMs);
  } else {
    plat::WaitForInputFor(WindowPassMs);
  }
}

}  // namespace

void NetworkIdle() {
  // A played tape's mail is all there: nothing is waited for.
  if (TapePlaying()) {
    FileNetworkMail();
    return;
  }
  if (!plat::IsHeadless()) {
    RestAMoment();
  } else if (NetworkSession.directPlay) {
    const uint32_t begun = plat::RealTimeMs();
    WaitForNetworkMail(HeadlessPassMs);
    plat::AdvanceVirtualClockTo(plat::ClockMs() + (plat::RealTimeMs() - begun));
  }
  FileNetworkMail();
}

void NetworkRest() {
  if (!plat::IsHeadless() && !TapePlaying()) RestAMoment();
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
