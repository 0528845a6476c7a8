// What the receive thread took in, filed by the main thread in arrival
// order: key values into the peer's key table, mirror hashes into the mirror
// check, and everything else into PeerNews for the waits on the peer, which
// decide what follows (peer_wait.cpp). Nothing here plays a sound, ends a
// round or closes the session.
#include <cstdio>
#include <vector>

#include "network/lockstep_record.h"
#include "network/mirror_check.h"
#include "network/net_messages.h"
#include "network/net_state.h"
#include "platform/net/net_wire.h"
#include "state/player_state.h"
#include "state/shell_state.h"

namespace {

// Notes the message with its first bytes, for whoever reads the log.
void Refuse(const char* reason, const std::vector<uint8_t>& bytes) {
  char text[160];
  int used = std::snprintf(text, sizeof text, "dropped a message of %zu bytes (%s):", bytes.size(), reason);
  for (size_t i = 0; i < bytes.size() && i < 16 && used > 0 && used < static_cast<int>(sizeof text) - 4; ++i) {
    used += std::snprintf(text + used, sizeof text - static_cast<size_t>(used), " %02x", bytes[i]);
  }
  NetworkLog(text);
}

void DropPeer(const char* why) {
  if (PeerNews.departure != PeerDeparture::None) return;
  PeerNews.departure = PeerDeparture::Dropped;
  PeerNews.dropReason = why;
}

void FileKey(const NetMessage& m, const std::vector<uint8_t>& bytes) {
  // One value per frame: a second would take a place a later frame needs.
  if (PeerKeyWaiting(KeyTables, m.frame)) return Refuse("a second key for one frame", bytes);
  if (!PushPeerKey(KeyTables, KeyValue(m))) return DropPeer("The other copy sent more keys than the game can hold.");
  // A copy sends a key at most MaxLead frames ahead of the frame it plays.
  NotePeerPlayed(m.frame - MaxLead);
  if (!m.hasMirror) return;
  NotePeerMirror(m.mirrorFrame, m.mirrorHash);
  NotePeerPlayed(m.mirrorFrame);
}

// True when a handshake was filed: the waits see it before what follows.
bool FilePlayerMessage(const plat::net::Received& message) {
  NetMessage m;
  const char* reason = "";
  switch (CheckNetMessage(message.bytes.data(), message.bytes.size(), NextKeyFrame(), m, reason)) {
    case NetCheck::Accepted:
      break;
    case NetCheck::Refused:
      Refuse(reason, message.bytes);
      return false;
    case NetCheck::BeyondKeyTable:
      Refuse(reason, message.bytes);
      DropPeer("The other copy sent more keys than the game can hold.");
      return false;
  }
  switch (m.kind) {
    case NetKind::Data:
      FileKey(m, message.bytes);
      return false;
    case NetKind::Conti:
      PeerNews.continued = true;
      return false;
    case NetKind::Paused:
      // A pause step sent before the peer saw this copy's pause end.
      if (!m.longForm && PeerNews.stalePauseSteps) return false;
      PeerNews.stalePauseSteps = false;
      PeerNews.pauseRequested = true;
      PeerNews.pauseEnded = false;
      // The pause is acted on before anything after it, even its end, so
      // that the peer's pause shows here however short it was.
      return true;
    case NetKind::ExitPause:
      PeerNews.pauseRequested = false;
      PeerNews.pauseEnded = true;
      PeerNews.stalePauseSteps = false;
      return false;
    case NetKind::OutOfStep:
      if (PeerNews.outOfStepFrame == 0) PeerNews.outOfStepFrame = m.frame > 0 ? m.frame : 1;
      return false;
    case NetKind::Recording:
      PeerNews.peerRecording = m.recording;
      return false;
    default:
      PeerNews.handshake = m;
      PeerNews.handshakeWaiting = true;
      return true;
  }
}

// True when the session is over.
bool FileNotice(const plat::net::Received& notice) {
  if (notice.bytes.size() < plat::net::NoticeSize) return false;
  switch (plat::net::wire::GetWord(notice.bytes.data())) {
    case plat::net::NoticePlayerCreated: {
      const uint32_t id = plat::net::wire::GetWord(notice.bytes.data() + 8);
      if (id != NetworkSession.localPlayer) NetworkSession.peerPlayer = id;
      ShellState.NetworkGameActive = 1;
      return false;
    }
    case plat::net::NoticePlayerDestroyed:
      DebugTrace("player exit");
      if (PeerNews.departure == PeerDeparture::None) PeerNews.departure = PeerDeparture::Left;
      return true;
    case plat::net::NoticeSessionLost:
      if (PeerNews.departure == PeerDeparture::None) PeerNews.departure = PeerDeparture::Lost;
      return true;
    case NoticeSentTooMuch:
      DropPeer("The other copy sent too much.");
      return true;
    default:
      return false;
  }
}

}  // namespace

void FileNetworkMail() {
  plat::net::Received message;
  // After a departure nothing more from the peer counts.
  while (NetworkSession.directPlay && PeerNews.departure == PeerDeparture::None && TakeNetworkMail(message)) {
    if (message.from == 0) {
      if (FileNotice(message)) return;
    } else if (message.to == NetworkSession.localPlayer) {
      if (FilePlayerMessage(message)) return;
    }
  }
}

bool TakeHandshake(NetMessage& out) {
  if (!PeerNews.handshakeWaiting) return false;
  PeerNews.handshakeWaiting = false;
  out = PeerNews.handshake;
  return true;
}

int32_t NextKeyFrame() { return PlayerState[0].FrameCount + 1; }
