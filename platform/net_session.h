// Two-peer sessions with guaranteed, ordered messages: one copy hosts a
// session, another joins it; each creates one player, and every message goes
// from one player to the other. A session is tied to an application identity
// and holds at most two players. What happens to the players reaches the game
// as system notices (sender 0) in this image: offset 0 the notice type,
// offset 4 the player type (0), offset 8 the player's identifier, each a
// 32-bit little-endian word.
//
// The transports stand in one table (Providers): TCP/IP, where each message
// travels framed by its length, its image untouched, over IPv4 or IPv6; and
// the in-process pair, two sessions of one process that meet by port number,
// for tests of what runs over a session. A further transport is one file in
// platform/net/ and one row in net_providers.cpp.
//
// net/net_providers.cpp: the provider table.
// net/net_tcp_session.cpp: hosting and joining over TCP.
// net/net_find.cpp: finding sessions over TCP/IP's datagrams, and reading addresses.
// net/net_loopback.cpp: the in-process transport, and the pair of the tests.
// net/net_refusal_log.cpp: the budget of refusal lines.
#pragma once
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat::net {

using Identity = std::array<uint8_t, 16>;

// The largest message image a session accepts or delivers.
constexpr size_t MaxMessageSize = 544;
constexpr uint16_t DefaultPort = 29810;

constexpr uint32_t NoticePlayerCreated = 3;
constexpr uint32_t NoticePlayerDestroyed = 5;
constexpr uint32_t NoticeSessionLost = 0x31;
constexpr size_t NoticeSize = 12;

struct Received {
  uint32_t from = 0;  // 0: a system notice
  uint32_t to = 0;
  std::vector<uint8_t> bytes;
};

enum class SendError { None, NoSuchPlayer, TooBig, NotConnected };

class Session {
 public:
  virtual ~Session() = default;
  // Creates this copy's player and announces it to the peer; returns its
  // identifier (never 0). The host's player may be flagged as the server's.
  virtual uint32_t CreatePlayer() = 0;
  // The players of the session known here: this copy's and the peer's.
  virtual std::vector<uint32_t> Players() = 0;
  virtual SendError Send(uint32_t from, uint32_t to, const uint8_t* image, size_t size) = 0;
  // Waits up to timeoutMs (negative: without limit) for the next message or
  // notice. False when none came, or the session was closed.
  virtual bool Receive(Received& out, int32_t timeoutMs) = 0;
  // Waits up to timeoutMs for a peer to be connected (a host's wait for the
  // joining copy). True once one is.
  virtual bool WaitForPeer(int32_t timeoutMs) = 0;
  // Leaves the session and drops the connection to the peer; a Receive
  // waiting on another thread returns false. Safe from any thread.
  virtual void Close() = 0;
  // The port a hosted session listens on (0 for a joined one).
  virtual uint16_t Port() const { return 0; }
};

struct Address {
  std::string host;  // name, IPv4 or IPv6 text; empty: every local address
  uint16_t port = DefaultPort;
};

// "HOST", "HOST:PORT", "[IPV6]:PORT" or a bare IPv6 address. False for a
// port outside 1..65535 or an unclosed bracket.
bool ParseAddress(const std::string& text, Address& out);

enum class OpenError {
  None,
  CannotResolve,
  CannotListen,
  CannotConnect,
  WrongIdentity,
  SessionFull,
  NoAnswer,
  Cancelled,  // the join's watch gave it up
};

// Called about every 50 ms while a join waits on the line (for the
// connection, then for the host's answer), so that the caller can serve its
// window; false gives the join up (OpenError::Cancelled). Empty: no watch.
using JoinWatch = std::function<bool()>;

struct SessionInfo {
  std::string name;
  Address address;
};

// One way for two copies to meet: a row of the provider table.
struct Provider {
  const char* name;  // as the provider dialog lists it
  bool offered;      // listed to players (the in-process pair is for tests)
  // Hosts a session named `name` on the address (port 0: any free port).
  std::unique_ptr<Session> (*host)(const Address& address, const Identity& identity, const std::string& name,
                                   OpenError& error);
  std::unique_ptr<Session> (*join)(const Address& address, const Identity& identity, OpenError& error,
                                   const JoinWatch& watch);
  // Asks the address (empty host: the local network) for the sessions of
  // this identity that have room for a player, waiting up to waitMs.
  std::vector<SessionInfo> (*find)(const Address& where, const Identity& identity, int32_t waitMs);
};

constexpr std::string_view TcpIpProvider = "TCP/IP";
constexpr std::string_view InProcessProvider = "in-process";

// Every transport, in the order the provider dialog lists them; the first
// is the one a lobby launch uses.
std::span<const Provider* const> Providers();
// The row of that name; nullptr when there is none.
const Provider* ProviderNamed(std::string_view name);
const Provider& DefaultProvider();

// The port a hosted session listens on (0 for any other session).
inline uint16_t ListeningPort(const Session& session) { return session.Port(); }

// What a peer sent and this copy refused goes to standard error within a
// budget, so that a hostile peer cannot fill the log: the first
// RefusalLinesShown refusals of a session line by line, then at most one
// line a minute, which gives the count of those not shown.
constexpr uint32_t RefusalLinesShown = 20;
constexpr std::chrono::seconds RefusalQuietSpan{60};

class RefusalBudget {
 public:
  using Clock = std::chrono::steady_clock;
  // A refusal at `now`: true when its line is shown, with `unshown` the
  // refusals since the last line shown that were not.
  bool Admit(Clock::time_point now, uint64_t& unshown);
  uint64_t Unshown() const { return unshown_; }

 private:
  uint32_t shown_ = 0;
  uint64_t unshown_ = 0;
  Clock::time_point lastShown_{};
};

// Notes a refusal ("tidepop: network: TEXT") under the budget of the session
// in play; safe from any thread.
void LogPeerRefusal(const std::string& text);
// A session begins (or, with nothing after it, ends): the count the last
// session did not show is noted, and the budget starts afresh.
void RestartPeerRefusalLog();

// Two sessions joined in this process, for tests of what runs over them.
std::pair<std::unique_ptr<Session>, std::unique_ptr<Session>> MakeLoopbackPair();

}  // namespace plat::net
