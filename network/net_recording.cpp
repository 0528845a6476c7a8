// A network game's recordings: each copy records the whole game, tells the
// other the name of its file after the greeting, and both names go into the
// desync report. A recording played back runs on a session of the tape's.
#include <memory>

#include "network/net_messages.h"
#include "network/net_state.h"
#include "network/network.h"

namespace {

std::string OwnName;

// The session of a replay: the peer's mail and the session's answers come
// from the tape (through the waits that take them), so it sends nothing,
// receives nothing and is always there.
class TapedSession final : public plat::net::Session {
 public:
  uint32_t CreatePlayer() override { return NetworkSession.localPlayer; }
  std::vector<uint32_t> Players() override { return {NetworkSession.localPlayer, NetworkSession.peerPlayer}; }
  plat::net::SendError Send(uint32_t, uint32_t, const uint8_t*, size_t) override { return plat::net::SendError::None; }
  bool Receive(plat::net::Received&, int32_t) override { return false; }
  bool WaitForPeer(int32_t) override { return true; }
  void Close() override {}
};

}  // namespace

void SetOwnRecordingName(const std::string& name) { OwnName = name; }
const std::string& OwnRecordingName() { return OwnName; }

void SendOwnRecordingName() {
  if (OwnName.empty()) return;
  NetMessage m;
  m.kind = NetKind::Recording;
  // The file's name: its folder is the other machine's own.
  const size_t slash = OwnName.find_last_of('/');
  m.recording = slash == std::string::npos ? OwnName : OwnName.substr(slash + 1);
  SendNet(m);
}

std::string PeerRecordingName() { return PeerNews.peerRecording; }

void UseTapedNetworkSession() { NetworkSession.directPlay = std::make_unique<TapedSession>(); }
