// A peer made by hand for the tests: it speaks the session's framing over
// loopback and sends whatever the test wants, well-formed or not.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/net_wire.h"

namespace e2e {

namespace wire = plat::net::wire;

class RawPeer {
 public:
  ~RawPeer() { Close(); }

  // Connects (retrying while the copy starts up) and greets with identity;
  // then announces its player (0: none).
  bool Join(uint16_t port, const plat::net::Identity& identity, uint32_t player, int seconds = 20) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < giveUp) {
      fd_ = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in at{};
      at.sin_family = AF_INET;
      at.sin_port = htons(port);
      at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      if (connect(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0) break;
      Close();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (fd_ < 0) return false;
    SendFrame(wire::Hello, std::vector<uint8_t>(identity.begin(), identity.end()));
    wire::Frame answer;
    if (!NextFrame(answer, 5000) || answer.type != wire::Welcome) return false;
    if (player != 0) SendPlayer(player);
    return true;
  }

  // Listens on a loopback port of its own for a copy to join (Port() says
  // which); AcceptJoiner takes its greeting and welcomes it, and that is all.
  bool Listen() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof at;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || listen(listener_, 4) != 0) return false;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size);
    port_ = ntohs(at.sin_port);
    return true;
  }
  uint16_t Port() const { return port_; }
  bool AcceptJoiner(int timeoutMs) {
    pollfd wait{listener_, POLLIN, 0};
    if (poll(&wait, 1, timeoutMs) != 1) return false;
    fd_ = accept(listener_, nullptr, nullptr);
    wire::Frame hello;
    if (fd_ < 0 || !NextFrame(hello, 5000) || hello.type != wire::Hello) return false;
    SendFrame(wire::Welcome, {});
    return true;
  }

  void SendPlayer(uint32_t player) {
    std::vector<uint8_t> id;
    wire::PutWord(id, player);
    SendFrame(wire::Player, id);
  }

  void SendFrame(uint8_t type, const std::vector<uint8_t>& body) {
    const std::vector<uint8_t> frame = wire::MakeFrame(type, body.data(), body.size());
    SendBytes(frame);
  }
  // A header announcing `length` bytes, then that many bytes.
  void SendOversized(size_t length) {
    // The length goes low byte first and leaves out the three header bytes: 3000 (0x0BB8) is sent
    // as B8 0B. It must fit in 16 bits.
    std::vector<uint8_t> bytes{static_cast<uint8_t>(length & 0xFF), static_cast<uint8_t>(length >> 8), wire::Message};
    bytes.resize(3 + length, 'z');
    SendBytes(bytes);
  }
  void Send(const std::vector<uint8_t>& image) { SendFrame(wire::Message, image); }

  // The next message image from the copy within timeoutMs; false if none.
  bool NextMessage(std::vector<uint8_t>& image, int timeoutMs) {
    wire::Frame frame;
    while (NextFrame(frame, timeoutMs)) {
      if (frame.type == wire::Message) {
        image = frame.body;
        return true;
      }
    }
    return false;
  }
  // Reads messages until one begins with `kind`; false when none came in time.
  bool AwaitKind(const std::string& kind, int timeoutMs, std::vector<uint8_t>* image = nullptr) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::vector<uint8_t> got;
    while (std::chrono::steady_clock::now() < giveUp) {
      if (!NextMessage(got, 200)) {
        if (ended_) return false;
        continue;
      }
      if (got.size() >= kind.size() && std::memcmp(got.data(), kind.data(), kind.size()) == 0) {
        if (image) *image = got;
        return true;
      }
    }
    return false;
  }

  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (listener_ >= 0) close(listener_);
    listener_ = -1;
  }
  // True once the copy has closed its end (it waits up to timeoutMs).
  bool ClosedByCopy(int timeoutMs) {
    wire::Frame frame;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < giveUp) {
      if (!NextFrame(frame, 50) && ended_) return true;
    }
    return ended_;
  }

 private:
  void SendBytes(const std::vector<uint8_t>& bytes) {
    size_t sent = 0;
    while (fd_ >= 0 && sent < bytes.size()) {
      // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
      // closed connection into an error instead of a SIGPIPE that would end the test process.
      const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }

  bool NextFrame(wire::Frame& frame, int timeoutMs) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!reader_.Next(frame)) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now()).count();
      if (left <= 0 || fd_ < 0) return false;
      pollfd wait{fd_, POLLIN, 0};
      if (poll(&wait, 1, static_cast<int>(left)) <= 0) continue;
      uint8_t bytes[2048];
      const ssize_t got = recv(fd_, bytes, sizeof bytes, 0);
      if (got <= 0) {
        ended_ = true;
        return false;
      }
      reader_.Feed(bytes, static_cast<size_t>(got));
    }
    return true;
  }

  int fd_ = -1;
  int listener_ = -1;
  uint16_t port_ = 0;
  bool ended_ = false;
  wire::FrameReader reader_;
};

// Message images as the game builds them.
inline std::vector<uint8_t> Image(const std::string& kind, size_t payload = 0) {
  std::vector<uint8_t> image(kind.begin(), kind.end());
  // The payload starts at offset 8, with zeros between it and the kind: "data" with 4 gives 12
  // bytes. Without a payload the image is the bare kind.
  if (payload > 0) image.resize(8 + payload, 0);
  return image;
}
inline std::vector<uint8_t> DataImage(int32_t frame, int32_t command, bool withMirror = false, int32_t mirrorFrame = 0,
                                      uint32_t mirrorHash = 0) {
  std::vector<uint8_t> image = Image("data", withMirror ? 12 : 4);
  // The command takes the low byte, so frame 3 with command 5 gives 773; commands stay within 0 to
  // 255 to leave the frame intact.
  const int32_t value = frame * 256 + command;
  std::memcpy(image.data() + 8, &value, 4);
  if (withMirror) {
    std::memcpy(image.data() + 12, &mirrorFrame, 4);
    std::memcpy(image.data() + 16, &mirrorHash, 4);
  }
  return image;
}

}  // namespace e2e
