/*
 * Builds the wire image of a NetMessage once and offers those same bytes to the session until a
 * try reports no error, ten tries at most, one straight after another. Failures are only traced:
 * callers get no result.
 */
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

void SendNet(const NetMessage& message) {
  if (!NetworkSession.directPlay) return;
  const std::vector<uint8_t> image = NetImage(message);
  for (int attempt = 0; attempt < SendAttempts; ++attempt) {
    const plat::net::SendError error = NetworkSession.directPlay->Send(
        NetworkSession.localPlayer, NetworkSession.peerPlayer, image.data(), image.size());
    if (error == plat::net::SendError::None) return;
    DebugTrace(ErrorName(error));
  }
  DebugTrace("fail send Mes");
}

void SendNetSignal(NetKind kind) {
  // The other fields keep their defaults, so a Paused sent this way is the short form.
  NetMessage message;
  message.kind = kind;
  SendNet(message);
}
