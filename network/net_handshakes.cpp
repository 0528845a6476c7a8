#include "network/net_handshakes.h"

#include <algorithm>
#include <string>

#include "frame/frame_service.h"
#include "network/lockstep.h"
#include "network/net_messages.h"
#include "network/net_state.h"
#include "network/network.h"
#include "network/peer_wait.h"
#include "resources/data_pack.h"
#include "rules/rules.h"
#include "state/shell_state.h"

namespace {

constexpr uint32_t ResendTicks = 50;
constexpr uint32_t FirstStartResendTicks = 5;

uint32_t Deadline = 0;
NetMessage StartMessage;

bool DeadlinePassed() {
  if (FrameTicks() <= Deadline) return false;
  // Moving the deadline here spaces the repeats 50 ticks apart, even when the first one was set
  // sooner.
  Deadline = FrameTicks() + ResendTicks;
  return true;
}

void SendTable() {
  NetMessage table;
  table.kind = NetKind::Rnd;
  std::copy(std::begin(RandomTable), std::end(RandomTable), table.table.begin());
  SendNet(table);
}

void SendStart() { SendNet(StartMessage); }

void SendLongEnd() {
  NetMessage end;
  end.kind = NetKind::End;
  end.longForm = true;
  SendNet(end);
}

int32_t MsSince(uint32_t ms) { return static_cast<int32_t>(MachineClockMs() - ms); }

// Each copy proposes the lead its own round trip asks for; at a match's
// first round both take the larger, so that neither waits on the other.
void AgreeLead(bool matchStart, int32_t roundTripMs, int32_t peerProposal) {
  Lockstep.roundTripMs = roundTripMs;
  const int32_t own = LeadForRoundTrip(roundTripMs);
  if (matchStart) Lockstep.lead = std::max(own, peerProposal);
}

// Sends `again` until the answer comes; a wrong answer is taken and sent
// again at once, and so is a silence past the deadline.
bool ParentWaitsFor(NetKind answer, void (*again)(), NetMessage& got) {
  PeerWait wait;
  for (;;) {
    if (TakeHandshake(got)) {
      if (got.kind == answer) return true;
      DebugTrace("not OK its...");
      again();
    } else if (DeadlinePassed()) {
      DebugTrace("resend");
      again();
    }
    if (!wait.Pass()) return false;
  }
}

bool ParentExchange(bool matchStart) {
  DebugTrace("oya send rnd");
  // The round trip runs from the first table sent to the child's answer.
  const uint32_t tableSent = MachineClockMs();
  SendTable();
  NetMessage answer;
  if (!ParentWaitsFor(NetKind::Send, SendTable, answer)) return false;
  const int32_t roundTrip = MsSince(tableSent);
  DebugTrace("Exchange Table");
  Deadline = FrameTicks() + FirstStartResendTicks;
  StartMessage = NetMessage{};
  StartMessage.kind = NetKind::Start;
  StartMessage.lead = LeadForRoundTrip(roundTrip);
  SendStart();
  if (!ParentWaitsFor(NetKind::Ok, SendStart, answer)) return false;
  AgreeLead(matchStart, roundTrip, answer.lead);
  // The child began as it sent its answer; its first keys reach here now,
  // this copy's reach it half a round trip later.
  Lockstep.firstFrameAtMs = MachineClockMs() + static_cast<uint32_t>(roundTrip / 2);
  DebugTrace("end of rndtable");
  return true;
}

bool ChildExchange(bool matchStart) {
  DebugTrace("wait rand");
  PeerWait wait;
  NetMessage got;
  for (;;) {
    if (TakeHandshake(got)) {
      if (got.kind == NetKind::Rnd) break;
      DebugTrace("not rnd its...");
      SendNetSignal(NetKind::Start);
    }
    if (!wait.Pass()) return false;
  }
  // The child's own freshly filled table is replaced; the cursors stay as
  // the round's fill set them.
  std::copy(got.table.begin(), got.table.end(), std::begin(RandomTable));
  DebugTrace("wait for start");
  const uint32_t answerSent = MachineClockMs();
  SendNetSignal(NetKind::Send);
  wait.Answered();
  for (;;) {
    if (TakeHandshake(got) && got.kind == NetKind::Start) break;
    if (!wait.Pass()) return false;
  }
  const int32_t roundTrip = MsSince(answerSent);
  DebugTrace("rcv strart, send ok");
  NetMessage ok;
  ok.kind = NetKind::Ok;
  ok.lead = LeadForRoundTrip(roundTrip);
  SendNet(ok);
  AgreeLead(matchStart, roundTrip, got.lead);
  Lockstep.firstFrameAtMs = 0;
  DebugTrace("end of child rnd wait");
  return true;
}

bool Refuse(const std::string& why) {
  CloseNetworkSession();
  ShowNetworkMessage("Network play refused: " + why + ".");
  return false;
}

}  // namespace

bool ExchangeGreeting() {
  NetMessage hello;
  hello.kind = NetKind::Hello;
  hello.version = std::string(TIDEPOP_VERSION).substr(0, GreetingVersionSize);
  hello.dataHash = DataPackHash();
  SendNet(hello);
  PeerWait wait;
  NetMessage theirs;
  for (;;) {
    if (TakeHandshake(theirs) && theirs.kind == NetKind::Hello) break;
    if (!wait.Pass()) return false;
  }
  if (theirs.version != hello.version) return Refuse("the other copy has version " + theirs.version);
  if (theirs.dataHash != hello.dataHash) return Refuse("the other copy's game data differ");
  return true;
}

bool ExchangeTableAndStart(bool matchStart) {
  DebugTrace("send Mess");
  Deadline = FrameTicks() + ResendTicks;
  return NetworkSession.isParent ? ParentExchange(matchStart) : ChildExchange(matchStart);
}

void ExchangeEnd() {
  if (NetworkSession.isParent) SendNetSignal(NetKind::End);
  Deadline = FrameTicks() + ResendTicks;
  PeerWait wait;
  NetMessage got;
  for (;;) {
    if (TakeHandshake(got)) {
      if (got.kind == NetKind::End) {
        SendLongEnd();
        return;
      }
      DebugTrace("not OK");
      SendNetSignal(NetKind::End);
    } else if (DeadlinePassed()) {
      SendLongEnd();
    }
    if (!wait.Pass()) return;
  }
}
