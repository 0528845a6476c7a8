/*
 * Owns network play's global records and the mailbox the receive thread fills, and orders a
 * session's start and end around that thread. Mail leaves by TakeNetworkMail, which passes each
 * message through the tape as one run of bytes, so live and replayed games read it the same way.
 */
#include "network/net_state.h"

#include "frame/input_tape.h"
#include "network/lockstep_record.h"
#include "network/network.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/net/net_wire.h"
#include "state/shell_state.h"

NetworkSessionRecord NetworkSession;
PeerNewsRecord PeerNews;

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
  // The active flag falls even without a session; a second close ends here.
  if (!NetworkSession.directPlay) return;
  NoteLockstepFigures();
  // The mailbox works on this session by reference, so it stops before the session is closed and
  // destroyed.
  Mailbox.Stop();
  NetworkSession.directPlay->Close();
  NetworkSession.directPlay.reset();
  Mailbox.Clear();
  NetworkSession.peerPlayer = 0;
}

void NoteNetworkFigures() { NoteLockstepFigures(); }

const char* NetworkRole() {
  if (!NetworkSession.directPlay) return "none";
  return NetworkSession.isParent ? "parent" : "child";
}

// What arrived is taken through the tape of the game's recording: sender,
// addressee, then the image.
bool TakeNetworkMail(plat::net::Received& out) {
  std::vector<uint8_t> bytes;
  if (!TapeArrival(TapeBlob::PeerInput, bytes, [](std::vector<uint8_t>& taken) {
        plat::net::Received message;
        if (!Mailbox.Take(message)) return false;
        taken.clear();
        plat::net::wire::PutWord(taken, message.from);
        plat::net::wire::PutWord(taken, message.to);
        taken.insert(taken.end(), message.bytes.begin(), message.bytes.end());
        return true;
      }))
    return false;
  // The two identifiers take eight bytes: a 3-byte message comes as 11, and one of exactly 8 has
  // an empty body.
  if (bytes.size() < 8) return false;
  out.from = plat::net::wire::GetWord(bytes.data());
  out.to = plat::net::wire::GetWord(bytes.data() + 4);
  out.bytes.assign(bytes.begin() + 8, bytes.end());
  return true;
}

bool WaitForNetworkMail(int32_t ms) { return NetworkSession.directPlay && !TapePlaying() && Mailbox.WaitForMail(ms); }

uint32_t RefusedNetworkMessages() { return Refused; }

void NetworkLog(const char* text) {
  // Each call counts as a refusal, whatever its text says.
  ++Refused;
  plat::net::LogPeerRefusal(text);
}

void ResetNetworkState() {
  // Closing comes first: replacing the record would destroy the session while the mailbox still
  // used it.
  CloseNetworkSession();
  NetworkSession = NetworkSessionRecord{};
  PeerNews = PeerNewsRecord{};
  ResetKeyTables(KeyTables);
  Refused = 0;
}

void ResetNetworkKeyBuffers() { ResetKeyTables(KeyTables); }
