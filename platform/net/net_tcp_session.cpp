// Sessions over TCP. The host listens on a stream socket for the joining
// copy and on a datagram socket of the same port for session queries; a
// connection counts as the peer only after its greeting carried the
// session's identity, and a second peer is refused. All reading happens in
// Receive (or WaitForPeer), on one thread at a time; writes to the peer are
// serialised under the session's lock so frames never interleave.
//
// A hostile peer is bounded here: one pass of the pump reads at most
// PeerReadLimit bytes before what they hold goes on, so the frames filed
// between two passes are few whatever the peer sends; a pass answers a
// handful of queries; and with no descriptor left for a new connection the
// pump closes the connections that have not greeted and stops listening a
// moment, rather than spinning on a listener it cannot serve.
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/net/net_socket.h"
#include "platform/net/net_tcp.h"
#include "platform/net/net_wire.h"
#include "platform/net_session.h"

namespace plat::net {
namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t HostPlayerId = 0x0A1E0001;
constexpr uint32_t JoinerPlayerId = 0x0A1E0002;
constexpr int32_t GreetingLimitMs = 3000;
constexpr int32_t PumpSliceMs = 100;
constexpr size_t PeerReadLimit = 16 * 1024;
// A connection that has not greeted needs no more than its greeting.
constexpr size_t PendingReadLimit = 1024;
constexpr int QueriesPerPass = 8;
constexpr auto AcceptPause = std::chrono::milliseconds(250);

// An accepted connection that has not greeted yet. The reader keeps a half-received greeting from
// one Pump to the next.
struct Pending {
  int fd = -1;
  wire::FrameReader reader;
  Clock::time_point since;
};

class TcpSession final : public Session {
 public:
  TcpSession(const Identity& identity, std::string name, std::vector<int> listeners, std::vector<int> queryPorts)
      : identity_(identity),
        name_(std::move(name)),
        host_(true),
        listeners_(std::move(listeners)),
        queryPorts_(std::move(queryPorts)) {
    OpenWake();
  }
  TcpSession(const Identity& identity, int peerFd, wire::FrameReader reader)
      : identity_(identity), host_(false), peerFd_(peerFd), peerReader_(std::move(reader)) {
    OpenWake();
    ReadFrames(peerReader_);
  }
  ~TcpSession() override {
    for (int& fd : listeners_) sock::CloseFd(fd);
    for (int& fd : queryPorts_) sock::CloseFd(fd);
    for (Pending& p : pending_) sock::CloseFd(p.fd);
    sock::CloseFd(peerFd_);
    sock::CloseFd(wake_[0]);
    sock::CloseFd(wake_[1]);
  }

  uint16_t Port() const override { return listeners_.empty() ? 0 : sock::LocalPort(listeners_.front()); }

  uint32_t CreatePlayer() override {
    std::lock_guard lock(mutex_);
    if (local_ == 0) {
      local_ = host_ ? HostPlayerId : JoinerPlayerId;
      // With no peer yet, the id is kept and ReadPending announces it when one arrives.
      if (peerFd_ >= 0) WritePlayer();
    }
    return local_;
  }

  std::vector<uint32_t> Players() override {
    std::lock_guard lock(mutex_);
    std::vector<uint32_t> players;
    if (local_ != 0) players.push_back(local_);
    if (peer_ != 0) players.push_back(peer_);
    return players;
  }

  // The sender id is not transmitted: the receiving side labels each message with the id it knows
  // for its peer.
  SendError Send(uint32_t, uint32_t to, const uint8_t* image, size_t size) override {
    if (size > MaxMessageSize) return SendError::TooBig;
    std::lock_guard lock(mutex_);
    if (closed_ || peerFd_ < 0) return SendError::NotConnected;
    // peer_ stays 0 until the peer's Player frame has been read, so a connection alone is not
    // enough to send.
    if (to == 0 || to != peer_) return SendError::NoSuchPlayer;
    const std::vector<uint8_t> frame = wire::MakeFrame(wire::Message, image, size);
    return sock::WriteAll(peerFd_, frame.data(), frame.size()) ? SendError::None : SendError::NotConnected;
  }

  bool Receive(Received& out, int32_t timeoutMs) override {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        // Checked before the queue: once closed, waiting messages are no longer handed out.
        if (closed_) return false;
        if (!ready_.empty()) {
          out = std::move(ready_.front());
          ready_.pop_front();
          return true;
        }
      }
      int32_t slice = PumpSliceMs;
      if (timeoutMs >= 0) {
        // A limit of 250 ms is spent in waits of at most 100, 100 and 50 ms. A negative timeoutMs
        // skips this and waits until a message comes or the session closes.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        slice = static_cast<int32_t>(std::min<long long>(left, PumpSliceMs));
      }
      // mutex_ has been released by now, so Send and Close can go on while this thread waits in
      // poll.
      std::lock_guard pumping(pumpMutex_);
      Pump(slice);
    }
  }

  // Returns once a connection has passed the greeting; the peer may not have created its player
  // yet. Frames read meanwhile stay in ready_ for Receive.
  bool WaitForPeer(int32_t timeoutMs) override {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (peerFd_ >= 0) return true;
        if (closed_) return false;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      std::lock_guard pumping(pumpMutex_);
      Pump(static_cast<int32_t>(std::min<long long>(left, PumpSliceMs)));
    }
  }

  void Close() override {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    closed_ = true;
    // The peer sees the end at once; the descriptor itself goes with the
    // session, when no pump can be using it.
    if (peerFd_ >= 0) shutdown(peerFd_, SHUT_RDWR);
    const uint8_t wake = 1;
    if (write(wake_[1], &wake, 1) < 0) {
      // A full pipe already wakes the reader.
    }
  }

 private:
  void OpenWake() {
    // Without a pipe, poll skips the -1 and a Close is noticed when the current slice ends, 100 ms
    // later at most.
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
  }

  // Under mutex_.
  void WritePlayer() {
    std::vector<uint8_t> body;
    wire::PutWord(body, local_);
    const std::vector<uint8_t> frame = wire::MakeFrame(wire::Player, body.data(), body.size());
    // A failed write is not reported here; the broken connection shows up in ReadPeer.
    sock::WriteAll(peerFd_, frame.data(), frame.size());
  }

  void Pump(int32_t timeoutMs) {
    std::vector<int> fds{wake_[0], peerFd_};
    const bool listening = Clock::now() >= acceptPausedUntil_;
    for (int fd : listeners_) fds.push_back(listening ? fd : -1);
    fds.insert(fds.end(), queryPorts_.begin(), queryPorts_.end());
    for (const Pending& p : pending_) fds.push_back(p.fd);
    const std::vector<bool> readable = sock::WaitReadable(fds, timeoutMs);
    size_t at = 0;
    if (readable[at++]) DrainWake();
    if (readable[at++]) ReadPeer();
    for (int fd : listeners_) {
      if (readable[at++]) AcceptOne(fd);
    }
    for (int fd : queryPorts_) {
      if (readable[at++]) AnswerQuery(fd);
    }
    const size_t pendingCount = fds.size() - at;
    for (size_t i = 0; i < pendingCount && i < pending_.size(); ++i) {
      if (readable[at + i]) ReadPending(pending_[i]);
    }
    const auto now = Clock::now();
    for (Pending& p : pending_) {
      if (p.fd >= 0 && now - p.since > std::chrono::milliseconds(GreetingLimitMs)) sock::CloseFd(p.fd);
    }
    std::erase_if(pending_, [](const Pending& p) { return p.fd < 0; });
  }

  void DrainWake() {
    uint8_t bytes[16];
    while (read(wake_[0], bytes, sizeof bytes) > 0) {}
  }

  void AcceptOne(int listener) {
    bool outOfDescriptors = false;
    const int fd = sock::Accept(listener, outOfDescriptors);
    if (fd >= 0) {
      pending_.push_back({fd, {}, Clock::now()});
    } else if (outOfDescriptors) {
      // The connection stays queued and the listener readable: free what
      // strangers hold, and look again in a moment.
      for (Pending& p : pending_) sock::CloseFd(p.fd);
      acceptPausedUntil_ = Clock::now() + AcceptPause;
    }
  }

  void AnswerQuery(int fd) {
    sock::Datagram query;
    for (int n = 0; n < QueriesPerPass && sock::ReceiveDatagram(fd, query); ++n) {
      bool room = false;
      {
        std::lock_guard lock(mutex_);
        room = peerFd_ < 0 && !closed_;
      }
      if (room && wire::IsQuery(query.bytes.data(), query.bytes.size(), identity_)) {
        sock::SendDatagram(fd, query.from, wire::AnswerDatagram(identity_, name_, query.bytes.size()));
      }
    }
  }

  // Reads what is there, at most limit bytes; false when the connection ended.
  bool ReadInto(int fd, wire::FrameReader& reader, size_t limit, bool& lost) {
    uint8_t bytes[4096];
    for (size_t taken = 0; taken < limit;) {
      const long got = sock::ReadSome(fd, bytes, std::min(sizeof bytes, limit - taken), lost);
      if (got <= 0) return got == -1;
      reader.Feed(bytes, static_cast<size_t>(got));
      taken += static_cast<size_t>(got);
    }
    return true;
  }

  void ReadPending(Pending& p) {
    bool lost = false;
    const bool open = ReadInto(p.fd, p.reader, PendingReadLimit, lost);
    wire::Frame hello;
    if (!p.reader.Next(hello)) {
      if (!open) sock::CloseFd(p.fd);
      return;
    }
    const bool known = hello.type == wire::Hello && hello.body.size() == identity_.size() &&
                       std::equal(identity_.begin(), identity_.end(), hello.body.begin());
    std::lock_guard lock(mutex_);
    if (!known || peerFd_ >= 0 || closed_ || !open) {
      const uint8_t reason = known ? wire::RefuseFull : wire::RefuseIdentity;
      const std::vector<uint8_t> refuse = wire::MakeFrame(wire::Refuse, &reason, 1);
      sock::WriteAll(p.fd, refuse.data(), refuse.size());
      sock::CloseFd(p.fd);
      return;
    }
    peerFd_ = p.fd;
    p.fd = -1;
    peerReader_ = std::move(p.reader);
    const std::vector<uint8_t> welcome = wire::MakeFrame(wire::Welcome, nullptr, 0);
    sock::WriteAll(peerFd_, welcome.data(), welcome.size());
    if (local_ != 0) WritePlayer();
    FileFrames(peerReader_);
  }

  void ReadPeer() {
    if (peerFd_ < 0) return;
    bool lost = false;
    const bool open = ReadInto(peerFd_, peerReader_, PeerReadLimit, lost);
    ReadFrames(peerReader_);
    if (!open) PeerGone(lost);
  }

  void ReadFrames(wire::FrameReader& reader) {
    std::lock_guard lock(mutex_);
    FileFrames(reader);
  }

  // Under mutex_.
  void FileFrames(wire::FrameReader& reader) {
    wire::Frame frame;
    while (reader.Next(frame)) {
      // Only the first Player frame counts while a peer is known; later ones are ignored.
      if (frame.type == wire::Player && frame.body.size() == 4 && peer_ == 0) {
        const uint32_t id = wire::GetWord(frame.body.data());
        if (id == 0 || id == local_) continue;
        peer_ = id;
        ready_.push_back({0, 0, wire::Notice(NoticePlayerCreated, id)});
      } else if (frame.type == wire::Message && peer_ != 0) {
        ready_.push_back({peer_, local_, std::move(frame.body)});
      }
    }
  }

  void PeerGone(bool lost) {
    std::lock_guard lock(mutex_);
    sock::CloseFd(peerFd_);
    // Half a frame from the old connection must not run into the next one. With peerFd_ at -1 a
    // host can accept another peer.
    peerReader_ = {};
    // An unreachable peer is always reported as a lost session. After any other end the notice
    // goes out only if the peer had created a player.
    if (lost) {
      ready_.push_back({0, 0, wire::Notice(NoticeSessionLost, 0)});
    } else if (peer_ != 0) {
      ready_.push_back({0, 0, wire::Notice(NoticePlayerDestroyed, peer_)});
    }
    peer_ = 0;
  }

  const Identity identity_;
  const std::string name_;
  const bool host_;
  std::vector<int> listeners_, queryPorts_;
  std::vector<Pending> pending_;
  Clock::time_point acceptPausedUntil_{};
  int wake_[2] = {-1, -1};

  std::mutex pumpMutex_;  // one reader at a time
  std::mutex mutex_;      // everything below, and writes to the peer
  int peerFd_ = -1;
  wire::FrameReader peerReader_;
  uint32_t local_ = 0, peer_ = 0;
  bool closed_ = false;
  std::deque<Received> ready_;
};

}  // namespace

namespace tcp {

std::unique_ptr<Session> Host(const Address& address, const Identity& identity, const std::string& name,
                              OpenError& error) {
  const std::vector<sock::Endpoint> endpoints = sock::Resolve(address, true, false);
  if (endpoints.empty()) {
    error = OpenError::CannotResolve;
    return nullptr;
  }
  // A wildcard address resolves to both families; the IPv6 one, when the
  // machine has it, takes IPv4 connections as well.
  for (int family : {AF_INET6, AF_INET}) {
    for (const sock::Endpoint& endpoint : endpoints) {
      if (endpoint.family != family) continue;
      const int listener = sock::Listen(endpoint);
      if (listener < 0) continue;
      Address bound = address;
      bound.port = sock::LocalPort(listener);
      std::vector<int> queries;
      for (const sock::Endpoint& query : sock::Resolve(bound, true, true)) {
        if (query.family != endpoint.family) continue;
        const int fd = sock::BindDatagram(query);
        if (fd >= 0) queries.push_back(fd);
        break;
      }
      error = OpenError::None;
      return std::make_unique<TcpSession>(identity, name, std::vector<int>{listener}, queries);
    }
  }
  error = OpenError::CannotListen;
  return nullptr;
}

std::unique_ptr<Session> Join(const Address& address, const Identity& identity, OpenError& error,
                              const JoinWatch& watch) {
  const std::vector<sock::Endpoint> endpoints = sock::Resolve(address, false, false);
  error = endpoints.empty() ? OpenError::CannotResolve : OpenError::CannotConnect;
  bool cancelled = false;
  const JoinWatch watched = [&] {
    cancelled = cancelled || (watch && !watch());
    return !cancelled;
  };
  for (const sock::Endpoint& endpoint : endpoints) {
    int fd = sock::Connect(endpoint, GreetingLimitMs, watched);
    if (cancelled) {
      sock::CloseFd(fd);
      error = OpenError::Cancelled;
      return nullptr;
    }
    if (fd < 0) continue;
    const std::vector<uint8_t> hello = wire::MakeFrame(wire::Hello, identity.data(), identity.size());
    if (!sock::WriteAll(fd, hello.data(), hello.size())) {
      sock::CloseFd(fd);
      continue;
    }
    wire::FrameReader reader;
    const auto deadline = Clock::now() + std::chrono::milliseconds(GreetingLimitMs);
    error = OpenError::NoAnswer;
    while (Clock::now() < deadline && watched()) {
      if (!sock::WaitReadable({fd}, 50)[0]) continue;
      uint8_t bytes[256];
      bool lost = false;
      const long got = sock::ReadSome(fd, bytes, sizeof bytes, lost);
      if (got == 0 || got == -2) break;
      if (got > 0) reader.Feed(bytes, static_cast<size_t>(got));
      wire::Frame answer;
      if (!reader.Next(answer)) continue;
      if (answer.type == wire::Welcome) {
        error = OpenError::None;
        return std::make_unique<TcpSession>(identity, fd, std::move(reader));
      }
      if (answer.type == wire::Refuse && answer.body.size() == 1) {
        error = answer.body[0] == wire::RefuseFull ? OpenError::SessionFull : OpenError::WrongIdentity;
      }
      break;
    }
    sock::CloseFd(fd);
    if (cancelled) error = OpenError::Cancelled;
    if (error == OpenError::SessionFull || error == OpenError::WrongIdentity || cancelled) return nullptr;
  }
  return nullptr;
}

}  // namespace tcp

extern const Provider TcpIpRow{TcpIpProvider.data(), true, tcp::Host, tcp::Join, tcp::Find};

}  // namespace plat::net
