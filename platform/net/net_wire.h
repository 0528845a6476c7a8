// What the TCP sessions put on the stream and in datagrams. Each frame is a
// 16-bit little-endian body length, a frame type and the body; a message's
// body is its image as the game made it. A frame longer than its type allows
// is skipped unread, so a peer can never write past a receive buffer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net_session.h"

namespace plat::net::wire {

enum FrameType : uint8_t {
  Hello = 1,    // body: the joiner's identity
  Welcome = 2,  // body: none
  Refuse = 3,   // body: one byte, the reason below
  Player = 4,   // body: 32-bit identifier of the sender's player
  Message = 5,  // body: a message image
};

enum RefuseReason : uint8_t { RefuseIdentity = 1, RefuseFull = 2 };

constexpr size_t HeaderSize = 3;
constexpr size_t MaxControlBody = 64;

// Largest body the frame type may carry.
size_t MaxBody(uint8_t type);

std::vector<uint8_t> MakeFrame(uint8_t type, const uint8_t* body, size_t size);

struct Frame {
  uint8_t type = 0;
  std::vector<uint8_t> body;
};

// Cuts frames out of a byte stream as it arrives.
class FrameReader {
 public:
  void Feed(const uint8_t* bytes, size_t size);
  // The next whole frame; false when none is complete yet.
  bool Next(Frame& out);
  // Frames skipped for being too long, since the start.
  uint32_t Skipped() const { return skipped_; }

 private:
  std::vector<uint8_t> buffer_;
  size_t discard_ = 0;  // bytes of an oversized body still to skip
  uint32_t skipped_ = 0;
};

// The session query on the datagram port, and its answer.
std::vector<uint8_t> QueryDatagram(const Identity& identity);
bool IsQuery(const uint8_t* bytes, size_t size, const Identity& identity);
std::vector<uint8_t> AnswerDatagram(const Identity& identity, const std::string& name);
bool ReadAnswer(const uint8_t* bytes, size_t size, const Identity& identity, std::string& name);

void PutWord(std::vector<uint8_t>& out, uint32_t value);
uint32_t GetWord(const uint8_t* bytes);
std::vector<uint8_t> Notice(uint32_t type, uint32_t player);

}  // namespace plat::net::wire
