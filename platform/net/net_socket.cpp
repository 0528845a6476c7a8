/*
 * Turns host names into raw socket addresses, opens TCP and UDP sockets on them and moves bytes
 * through those sockets. A caller resolves first, hands an endpoint to the listening, binding or
 * connecting call, and gets back a non-blocking descriptor that it owns and later gives to
 * CloseFd. Because such descriptors return at once, waiting is done with poll: WaitReadable before
 * input, and short slices inside Connect and WriteAll. No state is kept here between calls, and
 * failures come back as -1, false or an empty result.
 */
#include "platform/net/net_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace plat::net::sock {
namespace {

const sockaddr* Raw(const Endpoint& endpoint) { return reinterpret_cast<const sockaddr*>(endpoint.address.data()); }
socklen_t RawSize(const Endpoint& endpoint) { return static_cast<socklen_t>(endpoint.address.size()); }

void SetOption(int fd, int level, int name, int value) { setsockopt(fd, level, name, &value, sizeof value); }

// A peer that vanishes without closing (a cable pulled, a machine gone) is
// noticed within about ten seconds instead of never.
void KeepAlive(int fd) {
  // The first probe goes out after 5 idle seconds, then 5 probes one second apart go unanswered: 5
  // + 5 * 1 = 10 seconds.
  SetOption(fd, SOL_SOCKET, SO_KEEPALIVE, 1);
  SetOption(fd, IPPROTO_TCP, TCP_KEEPIDLE, 5);
  SetOption(fd, IPPROTO_TCP, TCP_KEEPINTVL, 1);
  SetOption(fd, IPPROTO_TCP, TCP_KEEPCNT, 5);
  // Key messages are a dozen bytes each and must not wait for company.
  SetOption(fd, IPPROTO_TCP, TCP_NODELAY, 1);
}

}  // namespace

// Passive with an empty host yields the wildcard address, while an empty host without passive
// yields loopback. A failed lookup returns an empty list, which callers must check for.
std::vector<Endpoint> Resolve(const Address& address, bool passive, bool datagram) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Naming one socket type keeps getaddrinfo from listing the same address once per type.
  hints.ai_socktype = datagram ? SOCK_DGRAM : SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV | (passive ? AI_PASSIVE : 0);
  const std::string port = std::to_string(address.port);
  addrinfo* found = nullptr;
  std::vector<Endpoint> out;
  if (getaddrinfo(address.host.empty() ? nullptr : address.host.c_str(), port.c_str(), &hints, &found) != 0) return out;
  for (addrinfo* at = found; at; at = at->ai_next) {
    if (at->ai_family != AF_INET && at->ai_family != AF_INET6) continue;
    const auto* bytes = reinterpret_cast<const uint8_t*>(at->ai_addr);
    out.push_back({at->ai_family, std::vector<uint8_t>(bytes, bytes + at->ai_addrlen)});
  }
  freeaddrinfo(found);
  return out;
}

// Any family but AF_INET is read as IPv6, which holds for endpoints from Resolve since it drops
// the others. The bytes are copied into a typed struct because the vector holds them as plain
// uint8_t.
std::string HostText(const Endpoint& endpoint) {
  char text[INET6_ADDRSTRLEN] = {};
  if (endpoint.family == AF_INET) {
    sockaddr_in in{};
    std::memcpy(&in, endpoint.address.data(), sizeof in);
    inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
  } else {
    sockaddr_in6 in{};
    std::memcpy(&in, endpoint.address.data(), sizeof in);
    inet_ntop(AF_INET6, &in.sin6_addr, text, sizeof text);
  }
  return text;
}

// A socket of the type bound to the endpoint, taking both families on an
// IPv6 wildcard; -1 on failure.
int BoundSocket(const Endpoint& endpoint, int type) {
  int fd = socket(endpoint.family, type | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  SetOption(fd, SOL_SOCKET, SO_REUSEADDR, 1);
  if (endpoint.family == AF_INET6) SetOption(fd, IPPROTO_IPV6, IPV6_V6ONLY, 0);
  // CloseFd also sets fd to -1, so the return below reports the failure; Listen relies on the same
  // effect.
  if (bind(fd, Raw(endpoint), RawSize(endpoint)) != 0) CloseFd(fd);
  return fd;
}

int Listen(const Endpoint& endpoint) {
  int fd = BoundSocket(endpoint, SOCK_STREAM);
  if (fd >= 0 && listen(fd, 4) != 0) CloseFd(fd);
  if (fd >= 0) SetNonBlocking(fd);
  return fd;
}

int BindDatagram(const Endpoint& endpoint) {
  const int fd = BoundSocket(endpoint, SOCK_DGRAM);
  if (fd >= 0) SetNonBlocking(fd);
  return fd;
}

// Gives the port the system chose when the socket was bound to port 0, in host byte order; 0 means
// the query failed.
uint16_t LocalPort(int fd) {
  sockaddr_storage local{};
  socklen_t size = sizeof local;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
  if (local.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in*>(&local)->sin_port);
  return ntohs(reinterpret_cast<sockaddr_in6*>(&local)->sin6_port);
}

int Connect(const Endpoint& endpoint, int32_t timeoutMs, const JoinWatch& watch) {
  int fd = socket(endpoint.family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  SetNonBlocking(fd);
  if (connect(fd, Raw(endpoint), RawSize(endpoint)) != 0) {
    if (errno != EINPROGRESS) {
      CloseFd(fd);
      return -1;
    }
    constexpr int32_t WatchSliceMs = 50;
    pollfd wait{fd, POLLOUT, 0};
    int ready = 0;
    // A timeout of 120 ms is polled as 50, 50 and 20 ms, with the watch asked before each slice.
    // If the watch gives up, ready stays 0 and the check below closes the socket.
    for (int32_t left = timeoutMs; left > 0 && ready == 0; left -= WatchSliceMs) {
      if (watch && !watch()) break;
      ready = poll(&wait, 1, std::min(left, WatchSliceMs));
    }
    // A refused connection also makes the socket writable, so only SO_ERROR tells success from
    // failure.
    int error = 0;
    socklen_t size = sizeof error;
    if (ready != 1 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
      CloseFd(fd);
      return -1;
    }
  }
  KeepAlive(fd);
  return fd;
}

int Accept(int listenFd, bool& outOfDescriptors) {
  const int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  // Read errno before KeepAlive, whose calls may change it, and only when accept4 failed, since
  // success leaves an old value there.
  outOfDescriptors = fd < 0 && (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM);
  if (fd >= 0) KeepAlive(fd);
  return fd;
}

void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }

// The five seconds cover the whole call, not each send. After false, part of the bytes may already
// have gone out, so the stream can't be resumed at a frame boundary.
bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (size > 0) {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and by default end
    // the process.
    const ssize_t sent = send(fd, bytes, size, MSG_NOSIGNAL);
    if (sent > 0) {
      bytes += sent;
      size -= static_cast<size_t>(sent);
      continue;
    }
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
      // A peer that stops reading must not hold this copy forever.
      if (std::chrono::steady_clock::now() > giveUp) return false;
      pollfd wait{fd, POLLOUT, 0};
      poll(&wait, 1, 50);
      continue;
    }
    return false;
  }
  return true;
}

long ReadSome(int fd, uint8_t* bytes, size_t size, bool& lost) {
  lost = false;
  const ssize_t got = recv(fd, bytes, size, 0);
  if (got >= 0) return static_cast<long>(got);
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return -1;
  // Expired keep-alive probes surface here as ETIMEDOUT; the session then files a lost-session
  // notice instead of a destroyed player.
  lost = errno == ETIMEDOUT || errno == EHOSTUNREACH || errno == ENETUNREACH;
  return -2;
}

// Takes the descriptor by reference and leaves -1, so closing twice is harmless and can't hit a
// number the system has since reused.
void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// The result matches fds index by index. Entries of -1 are skipped by poll and stay false, so a
// caller can keep a slot for a paused listener or an absent peer.
std::vector<bool> WaitReadable(const std::vector<int>& fds, int32_t timeoutMs) {
  std::vector<pollfd> waits;
  for (int fd : fds) waits.push_back({fd, POLLIN, 0});
  std::vector<bool> readable(fds.size(), false);
  if (poll(waits.data(), waits.size(), timeoutMs) <= 0) return readable;
  // Hang-up and error count as readable, so that the caller goes on to read and learns of the end.
  for (size_t i = 0; i < waits.size(); ++i)
    readable[i] = fds[i] >= 0 && (waits[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
  return readable;
}

bool ReceiveDatagram(int fd, Datagram& out) {
  sockaddr_storage from{};
  socklen_t size = sizeof from;
  // A longer datagram is cut to 256 bytes, and out.bytes then has that size.
  uint8_t bytes[256];
  const ssize_t got = recvfrom(fd, bytes, sizeof bytes, 0, reinterpret_cast<sockaddr*>(&from), &size);
  if (got < 0) return false;
  const auto* raw = reinterpret_cast<const uint8_t*>(&from);
  out.from = {from.ss_family, std::vector<uint8_t>(raw, raw + size)};
  out.bytes.assign(bytes, bytes + got);
  return true;
}

void SendDatagram(int fd, const Endpoint& to, const std::vector<uint8_t>& bytes) {
  sendto(fd, bytes.data(), bytes.size(), 0, Raw(to), RawSize(to));
}

int OpenDatagramSender(int family) {
  const int fd = socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // Sending to an IPv4 broadcast address is refused without this option; IPv6 has no broadcast.
  if (family == AF_INET) SetOption(fd, SOL_SOCKET, SO_BROADCAST, 1);
  SetNonBlocking(fd);
  return fd;
}

}  // namespace plat::net::sock
