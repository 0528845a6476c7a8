// Two-peer sessions with guaranteed, ordered messages: one copy hosts a
// session, another joins it; each creates one player, and every message goes
// from one player to the other. Over TCP (IPv4 or IPv6) each message travels
// framed by its length, its image untouched; the session is tied to an
// application identity and holds at most two players. What happens to the
// players reaches the game as system notices (sender 0) in this image:
// offset 0 the notice type, offset 4 the player type (0), offset 8 the
// player's identifier, each a 32-bit little-endian word.
//
// net/net_tcp_session.cpp: hosting and joining over TCP.
// net/net_find.cpp: finding sessions and reading addresses.
// net/net_loopback.cpp: the loopback pair of the tests.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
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
  // Leaves the session; a Receive waiting on another thread returns false.
  virtual void Close() = 0;
};

struct Address {
  std::string host;  // name, IPv4 or IPv6 text; empty: every local address
  uint16_t port = DefaultPort;
};

// "HOST", "HOST:PORT", "[IPV6]:PORT" or a bare IPv6 address. False for a
// port outside 1..65535 or an unclosed bracket.
bool ParseAddress(const std::string& text, Address& out);

enum class OpenError { None, CannotResolve, CannotListen, CannotConnect, WrongIdentity, SessionFull, NoAnswer };

// Hosts a session named `name` on the address (port 0: any free port).
std::unique_ptr<Session> HostSession(const Address& address, const Identity& identity, const std::string& name,
                                     OpenError& error);
// The port a hosted session listens on (0 for any other session).
uint16_t ListeningPort(const Session& session);
std::unique_ptr<Session> JoinSession(const Address& address, const Identity& identity, OpenError& error);

struct SessionInfo {
  std::string name;
  Address address;
};
// Asks the address (empty host: the local network) for the sessions of this
// identity that have room for a player, waiting up to waitMs for answers.
std::vector<SessionInfo> FindSessions(const Address& where, const Identity& identity, int32_t waitMs);

// Two sessions joined in this process, for tests of what runs over them.
std::pair<std::unique_ptr<Session>, std::unique_ptr<Session>> MakeLoopbackPair();

}  // namespace plat::net
