// The connection a launcher leaves in TIDEPOP_LOBBY: "create ADDRESS" to
// host a session there, "join ADDRESS" to join one (ADDRESS as ParseAddress
// reads it).
#pragma once
#include <cstdint>

#include "platform/net_session.h"

constexpr uint32_t ConnectCreateSession = 1;
constexpr uint32_t ConnectJoinSession = 2;

struct LobbySettings {
  uint32_t flags = 0;  // ConnectCreateSession or ConnectJoinSession
  plat::net::Address address;
};

// False for any other verb, no address, or an address that does not read.
bool ReadLobbySettings(const char* text, LobbySettings& out);
