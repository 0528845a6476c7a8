// Any bytes as the connection a launcher leaves in TIDEPOP_LOBBY: a text
// that reads has one of the two verbs and a port in range, and its host is
// a piece of the text itself; the address part reads the same on its own.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "network/lobby_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An environment variable ends at its first zero byte.
  std::string text(reinterpret_cast<const char*>(data), size);
  text = text.substr(0, text.find('\0'));
  LobbySettings settings;
  if (!ReadLobbySettings(text.c_str(), settings)) return 0;
  fuzzsupport::Require(settings.flags == ConnectCreateSession || settings.flags == ConnectJoinSession);
  fuzzsupport::Require(settings.address.port >= 1);
  fuzzsupport::Require(text.find(settings.address.host) != std::string::npos);
  const std::string address = text.substr(text.find(' ') + 1);
  plat::net::Address alone;
  fuzzsupport::Require(plat::net::ParseAddress(address, alone));
  fuzzsupport::Require(alone.host == settings.address.host && alone.port == settings.address.port);
  return 0;
}
