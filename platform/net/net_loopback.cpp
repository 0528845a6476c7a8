// The in-process transport: sessions of one process that meet by port
// number, with the same players, notices and refusals as a TCP session; and
// the pair of two sessions joined from the start. Tests run what goes over
// a session on it without sockets.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/net/net_wire.h"
#include "platform/net_session.h"

namespace plat::net {
namespace {

// Two sessions share one Link and talk by pushing into each other's inbox under its mutex. The
// sides are array indexes, so 1 - side is the peer. Hosting enters the link in the Harbour, where
// joining and finding look it up by port. Where both locks are needed, the harbour's mutex is
// taken before the link's; the reverse order could deadlock.
constexpr int Host = 0;
constexpr int Joiner = 1;

// Owned jointly by its sessions. The mutex guards the inboxes, players and flags; port, identity
// and name are set before the link is shared and then stay fixed, so Port can read without
// locking. Both sides wait on the one condition variable, hence notify_all and a test on every
// wake.
struct Link {
  std::mutex mutex;
  std::condition_variable arrived;
  std::deque<Received> inbox[2];
  uint32_t player[2] = {0, 0};
  bool present[2] = {true, true};  // a session stands on that side
  bool open[2] = {true, true};     // and has not left
  // A hosted link: where it is found, and by whom.
  uint16_t port = 0;
  Identity identity{};
  std::string name;
};

// The hosted links of the process, by port.
struct Harbour {
  // Holds weak pointers, so being listed does not keep a link alive once its sessions are gone.
  std::mutex mutex;
  std::vector<std::weak_ptr<Link>> links;
  uint16_t lastPort = 0;

  // Under mutex: the live link on the port, if any.
  std::shared_ptr<Link> At(uint16_t port) {
    std::erase_if(links, [](const std::weak_ptr<Link>& l) { return l.expired(); });
    for (const auto& weak : links) {
      auto link = weak.lock();
      if (!link) continue;
      std::lock_guard hold(link->mutex);
      // A link whose host has left no longer counts, even while the joiner keeps it alive, so its
      // port can be hosted again.
      if (link->port == port && link->open[Host]) return link;
    }
    return nullptr;
  }
};

Harbour& Hosted() {
  static Harbour harbour;
  return harbour;
}

class LoopbackSession final : public Session {
 public:
  LoopbackSession(std::shared_ptr<Link> link, int side) : link_(std::move(link)), side_(side) {}
  ~LoopbackSession() override { Close(); }

  uint32_t CreatePlayer() override {
    std::lock_guard lock(link_->mutex);
    uint32_t& mine = link_->player[side_];
    if (mine == 0) {
      // The host's player is 16 and the joiner's 17; a second call returns the same number. If no
      // peer is here yet, no notice is queued now: JoinInProcess queues it when the joiner
      // arrives.
      mine = 0x10u + static_cast<uint32_t>(side_);
      if (PeerHere()) link_->inbox[1 - side_].push_back({0, 0, wire::Notice(NoticePlayerCreated, mine)});
      link_->arrived.notify_all();
    }
    return mine;
  }

  std::vector<uint32_t> Players() override {
    std::lock_guard lock(link_->mutex);
    std::vector<uint32_t> players;
    // The session's own player comes first, and a side that has closed is left out.
    for (int side : {side_, 1 - side_}) {
      if (link_->player[side] != 0 && link_->present[side] && link_->open[side]) players.push_back(link_->player[side]);
    }
    return players;
  }

  SendError Send(uint32_t from, uint32_t to, const uint8_t* image, size_t size) override {
    // Tested before the connection, so an oversized message reads TooBig even after the peer has
    // left.
    if (size > MaxMessageSize) return SendError::TooBig;
    std::lock_guard lock(link_->mutex);
    const int peer = 1 - side_;
    if (!link_->open[side_] || !PeerHere()) return SendError::NotConnected;
    if (to == 0 || to != link_->player[peer]) return SendError::NoSuchPlayer;
    link_->inbox[peer].push_back({from, to, std::vector<uint8_t>(image, image + size)});
    link_->arrived.notify_all();
    return SendError::None;
  }

  bool Receive(Received& out, int32_t timeoutMs) override {
    std::unique_lock lock(link_->mutex);
    // Closing this side also ends the wait, and the call then returns false even with messages
    // queued. When only the peer closes, what it sent can still be read, its departure notice
    // last.
    auto ready = [&] { return !link_->open[side_] || !link_->inbox[side_].empty(); };
    // A negative timeout waits without limit; 0 tests once and returns.
    if (timeoutMs < 0) {
      link_->arrived.wait(lock, ready);
    } else {
      link_->arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
    }
    if (!link_->open[side_] || link_->inbox[side_].empty()) return false;
    out = std::move(link_->inbox[side_].front());
    link_->inbox[side_].pop_front();
    return true;
  }

  bool WaitForPeer(int32_t timeoutMs) override {
    std::unique_lock lock(link_->mutex);
    // Looks at present, not open: a peer that joined and left again ends the wait at once, and the
    // return below then gives false. A negative timeout counts as 0 here, unlike in Receive.
    link_->arrived.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)),
                            [&] { return !link_->open[side_] || link_->present[1 - side_]; });
    return link_->open[side_] && PeerHere();
  }

  void Close() override {
    std::lock_guard lock(link_->mutex);
    // Makes a second Close harmless, as when the destructor follows an explicit one; the peer gets
    // one notice at most.
    if (!link_->open[side_]) return;
    link_->open[side_] = false;
    if (PeerHere() && link_->player[side_] != 0) {
      link_->inbox[1 - side_].push_back({0, 0, wire::Notice(NoticePlayerDestroyed, link_->player[side_])});
    }
    link_->arrived.notify_all();
  }

  uint16_t Port() const override { return side_ == Host ? link_->port : 0; }

 private:
  // Under the link's mutex.
  bool PeerHere() const { return link_->present[1 - side_] && link_->open[1 - side_]; }

  std::shared_ptr<Link> link_;
  int side_;
};

std::unique_ptr<Session> HostInProcess(const Address& address, const Identity& identity, const std::string& name,
                                       OpenError& error) {
  Harbour& harbour = Hosted();
  std::lock_guard lock(harbour.mutex);
  uint16_t port = address.port;
  for (int tries = 0; port == 0 && tries < 65535; ++tries) {
    // Steps through 1 to 65535 and never gives 0: after 65535 the remainder is 0 and the next port
    // is 1. Starting from the last port handed out avoids reusing a freed one straight away.
    harbour.lastPort = static_cast<uint16_t>(harbour.lastPort % 65535 + 1);
    if (!harbour.At(harbour.lastPort)) port = harbour.lastPort;
  }
  if (port == 0 || harbour.At(port)) {
    error = OpenError::CannotListen;
    return nullptr;
  }
  auto link = std::make_shared<Link>();
  // The default suits a joined pair; a hosted link starts without its joiner, which is what
  // WaitForPeer waits for.
  link->present[Joiner] = false;
  link->port = port;
  link->identity = identity;
  link->name = name;
  harbour.links.push_back(link);
  error = OpenError::None;
  return std::make_unique<LoopbackSession>(link, Host);
}

std::unique_ptr<Session> JoinInProcess(const Address& address, const Identity& identity, OpenError& error,
                                       const JoinWatch&) {
  Harbour& harbour = Hosted();
  std::lock_guard lock(harbour.mutex);
  const std::shared_ptr<Link> link = harbour.At(address.port);
  if (!link) {
    error = OpenError::CannotConnect;
    return nullptr;
  }
  std::lock_guard hold(link->mutex);
  if (link->identity != identity) {
    error = OpenError::WrongIdentity;
    return nullptr;
  }
  // One joiner in a hosted link's life.
  if (link->present[Joiner]) {
    error = OpenError::SessionFull;
    return nullptr;
  }
  link->present[Joiner] = true;
  // Tells the joiner of a player made before it came. The link's mutex is held here and in
  // CreatePlayer, so the notice is queued by exactly one of them.
  if (link->player[Host] != 0)
    link->inbox[Joiner].push_back({0, 0, wire::Notice(NoticePlayerCreated, link->player[Host])});
  link->arrived.notify_all();
  error = OpenError::None;
  return std::make_unique<LoopbackSession>(link, Joiner);
}

std::vector<SessionInfo> FindInProcess(const Address& where, const Identity& identity, int32_t) {
  Harbour& harbour = Hosted();
  std::lock_guard lock(harbour.mutex);
  std::vector<SessionInfo> found;
  if (const std::shared_ptr<Link> link = harbour.At(where.port)) {
    std::lock_guard hold(link->mutex);
    // Only a link still waiting for its joiner is offered. The host text stays empty because
    // JoinInProcess looks at the port alone.
    if (link->identity == identity && !link->present[Joiner]) found.push_back({link->name, {"", link->port}});
  }
  return found;
}

}  // namespace

// Without extern, a const at namespace scope would be visible in this source file only.
extern const Provider InProcessRow{InProcessProvider.data(), false, HostInProcess, JoinInProcess, FindInProcess};

// The link never enters the Harbour, so it cannot be found or joined by port. Both sides are
// present from the start, so messages can flow as soon as the receiver has created its player.
std::pair<std::unique_ptr<Session>, std::unique_ptr<Session>> MakeLoopbackPair() {
  auto link = std::make_shared<Link>();
  return {std::make_unique<LoopbackSession>(link, Host), std::make_unique<LoopbackSession>(link, Joiner)};
}

}  // namespace plat::net
