// The session set-up's steps: through a lobby's settings, or through the
// dialogs to a chosen or a new session; then this copy's player.
#pragma once
#include <cstdint>

#include "platform/net_session.h"

int32_t ConnectThroughLobby();
int32_t ChooseSession(const plat::net::Provider& provider, const plat::net::Address& where);
void CreateLocalPlayer(const char* failureText);
