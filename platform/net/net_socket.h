// Thin helpers over POSIX sockets for the TCP sessions (internal to platform/).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net_session.h"

namespace plat::net::sock {

// A resolved endpoint, kept as raw sockaddr bytes.
struct Endpoint {
  int family = 0;
  std::vector<uint8_t> address;  // a sockaddr_in or sockaddr_in6
};

// Resolves host and port (empty host: the wildcard address for listening).
std::vector<Endpoint> Resolve(const Address& address, bool passive, bool datagram);
// Numeric text of an endpoint's host.
std::string HostText(const Endpoint& endpoint);

int Listen(const Endpoint& endpoint);        // -1 on failure
int BindDatagram(const Endpoint& endpoint);  // -1 on failure
uint16_t LocalPort(int fd);
// Connects within timeoutMs; -1 on failure, or when the watch (asked every
// 50 ms, if any) gives up.
int Connect(const Endpoint& endpoint, int32_t timeoutMs, const JoinWatch& watch = {});
// A non-blocking socket, or -1; outOfDescriptors tells a failure for want
// of a descriptor (the connection then stays queued).
int Accept(int listenFd, bool& outOfDescriptors);

void SetNonBlocking(int fd);
// Writes everything (the socket may be non-blocking); false when the peer is gone.
bool WriteAll(int fd, const uint8_t* bytes, size_t size);
// Reads what is there. >0 bytes, 0 orderly close, -1 nothing yet, -2 failed;
// lost is set when the failure says the peer became unreachable.
long ReadSome(int fd, uint8_t* bytes, size_t size, bool& lost);
void CloseFd(int& fd);

// Waits on the descriptors for input; returns which are readable.
std::vector<bool> WaitReadable(const std::vector<int>& fds, int32_t timeoutMs);

struct Datagram {
  Endpoint from;
  std::vector<uint8_t> bytes;
};
bool ReceiveDatagram(int fd, Datagram& out);
void SendDatagram(int fd, const Endpoint& to, const std::vector<uint8_t>& bytes);
int OpenDatagramSender(int family);  // broadcast allowed on IPv4

}  // namespace plat::net::sock
