// The three dialogs of the session set-up, and the names of its errors.
#pragma once
#include <cstdint>
#include <string>

#include "platform/net_session.h"

// "Direct Play Server Selection": 1 when TCP/IP was chosen and its host
// address given (empty: the local network), 0 on cancel.
int32_t RunProviderDialog(plat::net::Address& where);
// "Session list": 1 join (chosen is set), 2 create, 0 cancel.
int32_t RunSessionListDialog(const plat::net::Address& where, plat::net::SessionInfo& chosen);
// "Create New Session": 1 with a name of 1 to 127 characters, 0 on cancel.
int32_t RunNewSessionDialog(std::string& name);

const char* SessionErrorName(int32_t code);

int32_t ConnectThroughLobby();
int32_t ChooseSession(const plat::net::Address& where);
void CreateLocalPlayer(const char* failureText);
