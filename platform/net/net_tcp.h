// The TCP/IP transport's operations, which its row of the provider table
// names (internal to platform/): sessions in net_tcp_session.cpp, the
// search over datagrams in net_find.cpp.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/net_session.h"

namespace plat::net::tcp {

std::unique_ptr<Session> Host(const Address& address, const Identity& identity, const std::string& name,
                              OpenError& error);
std::unique_ptr<Session> Join(const Address& address, const Identity& identity, OpenError& error,
                              const JoinWatch& watch);
std::vector<SessionInfo> Find(const Address& where, const Identity& identity, int32_t waitMs);

}  // namespace plat::net::tcp
