#include "network/net_handshakes.h"

#include <cstring>

#include "frame/frame_service.h"
#include "network/net_messages.h"
#include "network/net_state.h"
#include "rules/rules.h"
#include "state/menu_event_codes.h"
#include "state/player_state.h"
#include "state/shell_state.h"

namespace {

constexpr uint32_t ResendTicks = 50;
constexpr uint32_t FirstStartResendTicks = 5;
constexpr int32_t LongEndPayload = 3;

uint32_t Deadline = 0;

// A message for the main loop is waiting: take it.
bool Arrived() {
  if (NetworkWords.messageFlag != 1) return false;
  NetworkWords.messageFlag = 0;
  return true;
}

bool DeadlinePassed() {
  if (FrameTicks() <= Deadline) return false;
  Deadline = FrameTicks() + ResendTicks;
  return true;
}

void SendTable() {
  uint8_t* payload = NetworkWords.sendBuffer + 8;
  for (size_t i = 0; i < RandomTableBytes / 2; ++i) {
    const auto v = static_cast<uint16_t>(RandomTable[i]);
    payload[2 * i] = static_cast<uint8_t>(v & 0xFF);
    payload[2 * i + 1] = static_cast<uint8_t>(v >> 8);
  }
  SendNetMessage("rnd", static_cast<int32_t>(RandomTableBytes));
}

void TakeTable() {
  const uint8_t* payload = NetworkWords.receiveBuffer + 8;
  for (size_t i = 0; i < RandomTableBytes / 2; ++i) {
    RandomTable[i] = static_cast<int16_t>(payload[2 * i] | (payload[2 * i + 1] << 8));
  }
}

void SendLongEnd() {
  std::memset(NetworkWords.sendBuffer + 8, 0, LongEndPayload);
  SendNetMessage("end", LongEndPayload);
}

// Sends `again` until an answer beginning with `answer` arrives; a wrong
// answer is taken and sent again at once.
bool ParentWaitsFor(const char* answer, void (*again)()) {
  for (;;) {
    if (!PeerWaitPass()) return false;
    if (Arrived()) {
      if (ReceivedBegins(answer)) return true;
      DebugTrace("not OK its...");
      MarkReceivedTaken();
      again();
    } else if (DeadlinePassed()) {
      DebugTrace("resend");
      again();
    }
  }
}

void SendStart() { SendNetMessage("start", 0); }

bool ParentExchange() {
  DebugTrace("oya send rnd");
  SendTable();
  if (!ParentWaitsFor("send", SendTable)) return false;
  MarkReceivedTaken();
  DebugTrace("Exchange Table");
  Deadline = FrameTicks() + FirstStartResendTicks;
  SendStart();
  if (!ParentWaitsFor("OK", SendStart)) return false;
  MarkReceivedTaken();
  DebugTrace("end of rndtable");
  return true;
}

bool ChildExchange() {
  DebugTrace("wait rand");
  for (;;) {
    if (!PeerWaitPass()) return false;
    if (!Arrived()) continue;
    if (ReceivedBegins("rnd")) {
      MarkReceivedTaken();
      TakeTable();
      break;
    }
    DebugTrace("not rnd its...");
    MarkReceivedTaken();
    SendStart();
  }
  DebugTrace("wait for start");
  SendNetMessage("send", 0);
  for (;;) {
    if (!PeerWaitPass()) return false;
    if (Arrived() && ReceivedBegins("start")) break;
  }
  MarkReceivedTaken();
  DebugTrace("rcv strart, send ok");
  SendNetMessage("OK", 0);
  DebugTrace("end of child rnd wait");
  return true;
}

}  // namespace

bool PeerWaitPass() {
  // A peer that has left can never answer: the wait ends.
  if (!NetworkSession.directPlay) return false;
  NetworkIdle();
  if (NetworkWords.messageFlag == 2) RunPause();
  ServiceFrame(0);
  return ShellState.MenuEvent != MenuEvent::ReturnToDemo;
}

bool ExchangeTableAndStart() {
  DebugTrace("send Mess");
  Deadline = FrameTicks() + ResendTicks;
  return NetworkSession.isParent ? ParentExchange() : ChildExchange();
}

void ExchangeEnd() {
  if (NetworkSession.isParent) SendNetMessage("end", 0);
  Deadline = FrameTicks() + ResendTicks;
  for (;;) {
    if (!PeerWaitPass()) return;
    if (Arrived()) {
      if (ReceivedBegins("end")) {
        MarkReceivedTaken();
        SendLongEnd();
        return;
      }
      DebugTrace("not OK");
      SendNetMessage("end", 0);
    } else if (DeadlinePassed()) {
      SendLongEnd();
    }
  }
}
