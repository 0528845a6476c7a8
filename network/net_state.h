// Network play's program-wide records and the operations its parts share.
//
// net_state.cpp: the records, the receive thread's start, the waits on the peer, the log.
// net_send.cpp: sending a message.
// net_receive.cpp: the next key frame.
// net_message_box.cpp: the network modal and its message box.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "network/key_tables.h"
#include "network/net_mailbox.h"
#include "platform/net_session.h"

struct NetworkSessionRecord {
  std::unique_ptr<plat::net::Session> directPlay;  // none: no session
  uint32_t localPlayer = 0;
  uint32_t peerPlayer = 0;
  int32_t isParent = 0;
  std::string sessionName;
};
extern NetworkSessionRecord NetworkSession;

struct NetworkWordsRecord {
  // 0 nothing pending, 1 a message waits in receiveBuffer, 2 the peer paused.
  int32_t messageFlag = 0;
  uint8_t receiveBuffer[plat::net::MaxMessageSize] = {};
  uint8_t sendBuffer[plat::net::MaxMessageSize] = {};
  int32_t FrameKeysReady = 0;
  // Set when this copy's pause ended: the peer's pause steps still on their
  // way were sent before it saw the end, and must not start a pause again.
  // The peer's end of its own pause, or a new pause by its key (the long
  // form), clears it.
  int32_t stalePauseSteps = 0;
};
extern NetworkWordsRecord NetworkWords;

// The game's application identity, {82374824-9548-11D1-BB91-444553540000}.
extern const plat::net::Identity GameIdentity;

// Sends the kind (and the payload the caller put at offset 8 of sendBuffer)
// to the peer, up to ten attempts. Nothing happens without a session.
void SendNetMessage(const char* kind, int32_t payloadLength);

// Starts the receive thread on NetworkSession.directPlay.
void StartReceiveThread();

// The oldest message the receive thread filed (main thread).
bool TakeNetworkMail(plat::net::Received& out);

// ServiceNetwork (network.h) acts on what the receive thread filed, in
// order, up to and including the next message the main loop reads from
// receiveBuffer.
// One pass of a wait on the peer: it sleeps until mail arrives, at most a
// moment in a window, and longer (bounded) in a headless copy, whose clock
// does not wait, so that the peer has real time to answer; then
// ServiceNetwork.
void NetworkIdle();
// One pass of a wait that ends on the clock (the rest of a frame): a moment's
// sleep in a window, ended early by mail or input, none in a headless copy,
// whose clock moves only as it is read; then ServiceNetwork.
void NetworkRest();

// True when receiveBuffer starts with the text.
bool ReceivedBegins(const char* text);
// Writes "nop" over the start of receiveBuffer.
void MarkReceivedTaken();

// Runs a dialog or box of network play: cursor shown, the input-method
// window kept away, the game's screen restored afterwards.
int32_t RunNetworkModal(const std::function<int32_t()>& run);
// Waits up to ms in real time for the receive thread to file something.
bool WaitForNetworkMail(int32_t ms);

// The message box of network play, with caption "Orbtide", drawn over the
// game with the cursor shown for its time.
void ShowNetworkMessage(const std::string& text);

// Messages refused by the checks, since the start (for the debug log and tests).
uint32_t RefusedNetworkMessages();
void NetworkLog(const char* text);

// The next frame whose keys are taken: what "near the frames in play" means.
int32_t NextKeyFrame();

// Puts every network record back to its start-up state (tests).
void ResetNetworkState();
