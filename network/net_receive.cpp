// What the receive thread filed, acted on by the main thread in arrival
// order: key values into the peer's table, continue, pause and its end,
// handshakes into receiveBuffer, and the players coming and going.
#include <cstdio>
#include <cstring>
#include <vector>

#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "frame/frame_service.h"
#include "network/mirror_check.h"
#include "network/net_messages.h"
#include "network/net_state.h"
#include "network/network.h"
#include "platform/net/net_wire.h"
#include "state/player_state.h"
#include "state/round_end_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

constexpr size_t PauseStepSize = 6;

// Notes the message with its first bytes, for whoever reads the log.
void Refuse(const char* reason, const std::vector<uint8_t>& bytes) {
  char text[160];
  int used = std::snprintf(text, sizeof text, "dropped a message of %zu bytes (%s):", bytes.size(), reason);
  for (size_t i = 0; i < bytes.size() && i < 16 && used > 0 && used < static_cast<int>(sizeof text) - 4; ++i) {
    used += std::snprintf(text + used, sizeof text - static_cast<size_t>(used), " %02x", bytes[i]);
  }
  NetworkLog(text);
}

// Puts the image in receiveBuffer as the session would have.
void Keep(const plat::net::Received& message) {
  std::memset(NetworkWords.receiveBuffer, 0, sizeof NetworkWords.receiveBuffer);
  std::memcpy(NetworkWords.receiveBuffer, message.bytes.data(), message.bytes.size());
}

void PeerLeft() {
  DebugTrace("player exit");
  CloseNetworkSession();
  if (ShellState.PauseAllowed) {
    ShowNetworkMessage("Network disconnected");
    EndGameInOrder();
  }
}

// True when the main loop has something to read before the next message.
bool FilePlayerMessage(const plat::net::Received& message) {
  NetMessage m;
  const char* reason = "";
  if (!CheckNetMessage(message.bytes.data(), message.bytes.size(), NextKeyFrame(), m, reason)) {
    Refuse(reason, message.bytes);
    return false;
  }
  const bool pauseStep = m.kind == NetKind::Paused && message.bytes.size() == PauseStepSize;
  if (pauseStep && NetworkWords.stalePauseSteps != 0) return false;
  NetworkWords.messageFlag = 1;
  Keep(message);
  switch (m.kind) {
    case NetKind::Data:
      PushPeerKey(KeyTables, m.value);
      if (m.hasMirror) NotePeerMirror(m.mirrorFrame, m.mirrorHash);
      return false;
    case NetKind::Conti:
      StopMusic();
      PlaySoundEffect(Effect::Confirm);
      RoundResult = RoundEnd::PeerContinued;
      RoundOver = 1;
      NetworkWords.FrameKeysReady = 1;
      return false;
    case NetKind::Paused:
      // The pause is acted on before anything after it, even its end, so
      // that the peer's pause shows here however short it was.
      NetworkWords.messageFlag = 2;
      NetworkWords.stalePauseSteps = 0;
      ShellState.Paused = 1;
      return true;
    case NetKind::ExitPause:
      ShellState.Paused = 0;
      NetworkWords.messageFlag = 0;
      NetworkWords.stalePauseSteps = 0;
      return false;
    default:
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
      NetworkWords.messageFlag = 0;
      return false;
    }
    case plat::net::NoticePlayerDestroyed:
      PeerLeft();
      return true;
    case plat::net::NoticeSessionLost:
      CloseNetworkSession();
      EndGameInOrder();
      return true;
    case NoticeSentTooMuch:
      CloseNetworkSession();
      ShowNetworkMessage("The other copy sent too much.");
      EndGameInOrder();
      return true;
    default:
      return false;
  }
}

}  // namespace

void ServiceNetwork() {
  plat::net::Received message;
  while (NetworkSession.directPlay && TakeNetworkMail(message)) {
    if (message.from == 0) {
      if (FileNotice(message)) return;
    } else if (message.to == NetworkSession.localPlayer) {
      if (FilePlayerMessage(message)) return;
    }
  }
}

int32_t NextKeyFrame() { return PlayerState[0].FrameCount + 1; }
