/*
 * Splits the launcher's text at its first space into a verb and an address.
 */
#include "network/lobby_settings.h"

#include <string>

bool ReadLobbySettings(const char* text, LobbySettings& out) {
  const std::string settings(text);
  const size_t space = settings.find(' ');
  if (space == std::string::npos) return false;
  const std::string verb = settings.substr(0, space);
  if (verb == "create") {
    out.flags = ConnectCreateSession;
  } else if (verb == "join") {
    out.flags = ConnectJoinSession;
  } else {
    return false;
  }
  // The flags are already set when the address fails to read, so out counts only on true.
  return plat::net::ParseAddress(settings.substr(space + 1), out.address);
}
