// The provider table: every transport two copies may meet over. A further
// transport is a file of its own in this folder that defines its row, and
// that row named here.
#include "platform/net_session.h"

namespace plat::net {

extern const Provider TcpIpRow;
extern const Provider InProcessRow;

namespace {

constexpr const Provider* Rows[] = {&TcpIpRow, &InProcessRow};

}  // namespace

std::span<const Provider* const> Providers() { return Rows; }

const Provider* ProviderNamed(std::string_view name) {
  for (const Provider* row : Rows) {
    if (row->name == name) return row;
  }
  return nullptr;
}

const Provider& DefaultProvider() { return *Rows[0]; }

}  // namespace plat::net
