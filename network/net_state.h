// Network play's program-wide records and the operations its parts share.
//
// net_state.cpp: the records, the receive thread's start and its mail, the log.
// net_waits.cpp: the waits on the peer.
// net_send.cpp: sending a message.
// net_receive.cpp: filing what the peer sent, and the next key frame.
// net_message_box.cpp: the network modal and its message box.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "network/key_tables.h"
#include "network/net_mailbox.h"
#include "network/net_messages.h"
#include "platform/net_session.h"

struct NetworkSessionRecord {
  std::unique_ptr<plat::net::Session> directPlay;  // none: no session
  uint32_t localPlayer = 0;
  uint32_t peerPlayer = 0;
  int32_t isParent = 0;
  std::string sessionName;
};
extern NetworkSessionRecord NetworkSession;

// How the session with the peer ended, as filed; the waits on the peer
// tell the player and end the game in order.
enum class PeerDeparture {
  None,
  Left,     // the peer's player left (or its copy ended)
  Lost,     // the session was lost
  Dropped,  // this copy dropped a peer that broke the exchange (dropReason says how)
};

// What the peer's messages and the session's notices said, filed in arrival
// order by FileNetworkMail for the main thread's waits to act on.
struct PeerNewsRecord {
  // The latest handshake the waits have not taken (its order kept: filing
  // stops after one, so a wait sees each before anything behind it).
  bool handshakeWaiting = false;
  NetMessage handshake;
  // The peer's player took the CONTINUE.
  bool continued = false;
  // The peer paused: this copy pauses with it. Its end of the pause ends ours.
  bool pauseRequested = false;
  bool pauseEnded = false;
  // Set when this copy's pause ended: the peer's pause steps still on their
  // way were sent before it saw the end, and must not start a pause again.
  // The peer's end of its own pause, or a new pause by its key (the long
  // form), clears it.
  bool stalePauseSteps = false;
  // The peer found the two games apart at this frame (0: it did not).
  int32_t outOfStepFrame = 0;
  PeerDeparture departure = PeerDeparture::None;
  const char* dropReason = "";
  // The file the peer records the game to, as it said after the greeting.
  std::string peerRecording;
};
extern PeerNewsRecord PeerNews;

// The game's application identity, {82374824-9548-11D1-BB91-444553540000}.
extern const plat::net::Identity GameIdentity;

// Sends the message to the peer, up to ten attempts. Nothing happens
// without a session.
void SendNet(const NetMessage& message);
// A message of the kind with nothing but the kind.
void SendNetSignal(NetKind kind);

// Starts the receive thread on NetworkSession.directPlay.
void StartReceiveThread();

// The oldest message the receive thread filed (main thread).
bool TakeNetworkMail(plat::net::Received& out);

// Files what the receive thread took in, in order, up to and including the
// next handshake (main thread): keys into the peer's key table, mirror hashes
// into the mirror check, everything else into PeerNews. It decides nothing.
void FileNetworkMail();
// The latest handshake filed, taken (false when none waits).
bool TakeHandshake(NetMessage& out);
// One pass of a wait on the peer: it sleeps until mail arrives, at most a
// moment in a window, and longer (bounded) in a headless copy, whose clock
// does not wait, so that the peer has real time to answer; then
// FileNetworkMail.
void NetworkIdle();
// One pass of a wait that ends on the clock (the rest of a frame): a moment's
// sleep in a window, ended early by mail or input, none in a headless copy,
// whose clock moves only as it is read; then FileNetworkMail.
void NetworkRest();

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
