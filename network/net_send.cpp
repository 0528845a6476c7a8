#include <cstring>

#include "network/net_state.h"
#include "state/shell_state.h"

namespace {

constexpr int SendAttempts = 10;

const char* ErrorName(plat::net::SendError error) {
  switch (error) {
    case plat::net::SendError::NoSuchPlayer:
      return "inv player";
    case plat::net::SendError::NotConnected:
      return "not login";
    case plat::net::SendError::TooBig:
      return "Too big";
    default:
      return "other error";
  }
}

}  // namespace

void SendNetMessage(const char* kind, int32_t payloadLength) {
  const size_t kindLength = std::strlen(kind);
  std::memcpy(NetworkWords.sendBuffer, kind, kindLength + 1);
  if (!NetworkSession.directPlay) return;
  const size_t size = payloadLength > 0 ? 8 + static_cast<size_t>(payloadLength) : kindLength;
  if (size > sizeof NetworkWords.sendBuffer) return;
  for (int attempt = 0; attempt < SendAttempts; ++attempt) {
    const plat::net::SendError error = NetworkSession.directPlay->Send(
        NetworkSession.localPlayer, NetworkSession.peerPlayer, NetworkWords.sendBuffer, size);
    if (error == plat::net::SendError::None) return;
    DebugTrace(ErrorName(error));
  }
  DebugTrace("fail send Mes");
}
