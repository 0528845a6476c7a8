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

// Cuts frames out of a byte stream as it arrives, in time linear in the
// bytes: frames are read at an offset, and what is left of the buffer moves
// to its front once per Feed. It holds at most what one Feed brought and
// the rest of one frame.
class FrameReader {
 public:
  void Feed(const uint8_t* bytes, size_t size);
  // The next whole frame; false when none is complete yet.
  bool Next(Frame& out);
  // Frames skipped for being too long, since the start; each is noted as a
  // refusal (LogPeerRefusal).
  uint32_t Skipped() const { return skipped_; }
  // Bytes held and not yet handed out as frames.
  size_t Held() const { return buffer_.size() - start_; }

 private:
  std::vector<uint8_t> buffer_;
  size_t start_ = 0;    // where the next frame begins in buffer_
  size_t discard_ = 0;  // bytes of an oversized body still to skip
  uint32_t skipped_ = 0;
};

// The session query on the datagram port, and its answer: each a tag and
// the application identity (SearchTagSize bytes), the query padded with
// zeros to QuerySize, the answer followed by the session's name. An answer
// is never longer than the query it answers, so the search cannot be turned
// on a third machine as a loudspeaker: a shorter query (copies before the
// padding sent SearchTagSize bytes) gets the name shortened to fit, or none.
constexpr size_t SearchTagSize = 4 + sizeof(Identity);
constexpr size_t MaxSessionName = 127;
constexpr size_t QuerySize = SearchTagSize + MaxSessionName;

std::vector<uint8_t> QueryDatagram(const Identity& identity);
// A query of this identity, SearchTagSize to QuerySize bytes long.
bool IsQuery(const uint8_t* bytes, size_t size, const Identity& identity);
// The answer to a query of querySize bytes.
std::vector<uint8_t> AnswerDatagram(const Identity& identity, const std::string& name, size_t querySize);
// The name of an answer of this identity, its characters outside printable
// ASCII shown as '?'.
bool ReadAnswer(const uint8_t* bytes, size_t size, const Identity& identity, std::string& name);

void PutWord(std::vector<uint8_t>& out, uint32_t value);
uint32_t GetWord(const uint8_t* bytes);
std::vector<uint8_t> Notice(uint32_t type, uint32_t player);

}  // namespace plat::net::wire
