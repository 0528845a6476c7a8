// Address texts, and the search for sessions: a query datagram to the named
// host, or to the local network (broadcast, and this machine itself).
#include <chrono>
#include <set>

#include "platform/net/net_socket.h"
#include "platform/net/net_tcp.h"
#include "platform/net/net_wire.h"
#include "platform/net_session.h"

namespace plat::net {
namespace {

// Turns typed text into a host and port, and searches for sessions by datagram. ParseAddress
// relies on ParsePort for whatever follows the host. Find resolves its targets, sends every query
// first, and then collects answers on the same sockets until the deadline, so one wait covers all
// targets. Answers are checked against the caller's identity and listed once per host.
bool ParsePort(const std::string& text, uint16_t& port) {
  if (text.empty() || text.size() > 5) return false;
  uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  if (value < 1 || value > 65535) return false;
  port = static_cast<uint16_t>(value);
  return true;
}

}  // namespace

bool ParseAddress(const std::string& text, Address& out) {
  Address parsed;
  if (!text.empty() && text.front() == '[') {
    // "[::1]:4000" gives host "::1" and port 4000. With nothing after the bracket the port keeps
    // its default; other trailing text must be a colon and a valid port.
    const size_t close = text.find(']');
    if (close == std::string::npos) return false;
    parsed.host = text.substr(1, close - 1);
    const std::string rest = text.substr(close + 1);
    if (!rest.empty() && (rest.front() != ':' || !ParsePort(rest.substr(1), parsed.port))) return false;
  } else if (const size_t colon = text.find(':'); colon == std::string::npos) {
    parsed.host = text;
  } else if (text.find(':', colon + 1) != std::string::npos) {
    parsed.host = text;  // a bare IPv6 address
  } else {
    parsed.host = text.substr(0, colon);
    if (!ParsePort(text.substr(colon + 1), parsed.port)) return false;
  }
  // Written only here, so a refused text leaves the caller's address as it was.
  out = parsed;
  return true;
}

std::vector<SessionInfo> tcp::Find(const Address& where, const Identity& identity, int32_t waitMs) {
  std::vector<sock::Endpoint> targets;
  if (where.host.empty()) {
    for (const char* host : {"255.255.255.255", "127.0.0.1", "::1"}) {
      for (const sock::Endpoint& e : sock::Resolve({host, where.port}, false, true)) targets.push_back(e);
    }
  } else {
    targets = sock::Resolve(where, false, true);
  }
  std::vector<int> senders;
  std::vector<int> families;
  for (const sock::Endpoint& target : targets) {
    // One sender serves each address family, and families[i] belongs to senders[i]. A failed open
    // keeps its negative entry, so the indexes still match and it is not tried again for the next
    // target.
    size_t i = 0;
    while (i < families.size() && families[i] != target.family) ++i;
    if (i == families.size()) {
      families.push_back(target.family);
      senders.push_back(sock::OpenDatagramSender(target.family));
    }
    if (senders[i] >= 0) sock::SendDatagram(senders[i], target, wire::QueryDatagram(identity));
  }
  std::vector<SessionInfo> found;
  std::set<std::string> seen;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    // Worked out afresh each round, so a stream of answers cannot stretch the search past waitMs.
    // With waitMs 0 the queries go out but no answer is read.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0 || senders.empty()) break;
    const std::vector<bool> readable = sock::WaitReadable(senders, static_cast<int32_t>(left));
    for (size_t i = 0; i < senders.size(); ++i) {
      sock::Datagram answer;
      while (readable[i] && sock::ReceiveDatagram(senders[i], answer)) {
        std::string name;
        if (!wire::ReadAnswer(answer.bytes.data(), answer.bytes.size(), identity, name)) continue;
        const std::string host = sock::HostText(answer.from);
        // A host reached by several queries may answer more than once; the first answer is kept.
        // The port listed is the one searched, not the port the datagram came from.
        if (seen.insert(host).second) found.push_back({name, {host, where.port}});
      }
    }
  }
  for (int& fd : senders) sock::CloseFd(fd);
  return found;
}

}  // namespace plat::net
