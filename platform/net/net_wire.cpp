/*
 * Builds and takes apart the bytes two peers exchange: framed messages on the stream, tagged
 * datagrams for the session search, and the image of a system notice. Received stream bytes enter
 * a FrameReader through Feed and leave as frames through repeated calls of Next, with an offset
 * and a discard count carried between the calls. The datagram functions keep no state.
 */
#include "platform/net/net_wire.h"

#include <algorithm>
#include <cstring>

namespace plat::net::wire {
namespace {

constexpr char QueryTag[4] = {'T', 'P', 'Q', '1'};
constexpr char AnswerTag[4] = {'T', 'P', 'A', '1'};

// The size is tested first, so a datagram shorter than tag and identity is never read past its
// end.
bool Tagged(const uint8_t* bytes, size_t size, const char (&tag)[4], const Identity& identity) {
  return size >= SearchTagSize && std::memcmp(bytes, tag, 4) == 0 &&
         std::memcmp(bytes + 4, identity.data(), identity.size()) == 0;
}

std::vector<uint8_t> TaggedDatagram(const char (&tag)[4], const Identity& identity, size_t extra = 0) {
  std::vector<uint8_t> out(4 + identity.size() + extra);
  std::memcpy(out.data(), tag, 4);
  std::memcpy(out.data() + 4, identity.data(), identity.size());
  return out;
}

}  // namespace

// A type that is not in FrameType gets the small control limit too.
size_t MaxBody(uint8_t type) { return type == Message ? MaxMessageSize : MaxControlBody; }

// Two bytes carry the length, low byte first, so size must fit 16 bits: 544 becomes 0x20, 0x02.
std::vector<uint8_t> MakeFrame(uint8_t type, const uint8_t* body, size_t size) {
  std::vector<uint8_t> out(HeaderSize + size);
  out[0] = static_cast<uint8_t>(size & 0xFF);
  out[1] = static_cast<uint8_t>(size >> 8);
  out[2] = type;
  if (size > 0) std::memcpy(out.data() + HeaderSize, body, size);
  return out;
}

void FrameReader::Feed(const uint8_t* bytes, size_t size) {
  // A discard is left over only when Next has used up all that was held, so the bytes to drop are
  // the first of the new ones.
  const size_t skip = std::min(size, discard_);
  discard_ -= skip;
  bytes += skip;
  size -= skip;
  if (start_ > 0) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
  }
  buffer_.insert(buffer_.end(), bytes, bytes + size);
}

bool FrameReader::Next(Frame& out) {
  while (Held() >= HeaderSize) {
    const uint8_t* at = buffer_.data() + start_;
    const size_t length = at[0] | (static_cast<size_t>(at[1]) << 8);
    const uint8_t type = at[2];
    if (length > MaxBody(type)) {
      ++skipped_;
      LogPeerRefusal("skipped a frame of " + std::to_string(length) + " bytes (type " + std::to_string(type) + ")");
      // The body is skipped unread: what is held of it now, the rest as it comes.
      const size_t here = std::min(length, Held() - HeaderSize);
      start_ += HeaderSize + here;
      // With 300 bytes held of a message frame of length 1000, 297 body bytes go now and 703 are
      // left for Feed.
      discard_ = length - here;
      continue;
    }
    if (Held() < HeaderSize + length) return false;
    out.type = type;
    out.body.assign(at + HeaderSize, at + HeaderSize + length);
    start_ += HeaderSize + length;
    return true;
  }
  return false;
}

std::vector<uint8_t> QueryDatagram(const Identity& identity) {
  return TaggedDatagram(QueryTag, identity, QuerySize - SearchTagSize);
}

bool IsQuery(const uint8_t* bytes, size_t size, const Identity& identity) {
  return size <= QuerySize && Tagged(bytes, size, QueryTag, identity);
}

std::vector<uint8_t> AnswerDatagram(const Identity& identity, const std::string& name, size_t querySize) {
  // The test keeps the unsigned subtraction from wrapping; a 147-byte query leaves 127 bytes for
  // the name, a 20-byte one none.
  const size_t room = querySize > SearchTagSize ? querySize - SearchTagSize : 0;
  const size_t length = std::min({name.size(), MaxSessionName, room});
  std::vector<uint8_t> out = TaggedDatagram(AnswerTag, identity, length);
  std::memcpy(out.data() + SearchTagSize, name.data(), length);
  return out;
}

bool ReadAnswer(const uint8_t* bytes, size_t size, const Identity& identity, std::string& name) {
  if (!Tagged(bytes, size, AnswerTag, identity) || size > SearchTagSize + MaxSessionName) return false;
  name.assign(reinterpret_cast<const char*>(bytes) + SearchTagSize, size - SearchTagSize);
  // A name is shown in a list: keep printable characters only.
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
  }
  return true;
}

void PutWord(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t GetWord(const uint8_t* bytes) {
  // The casts come before the shifts because a byte promotes to int, where a shift by 24 could
  // reach the sign bit.
  return bytes[0] | (static_cast<uint32_t>(bytes[1]) << 8) | (static_cast<uint32_t>(bytes[2]) << 16) |
         (static_cast<uint32_t>(bytes[3]) << 24);
}

std::vector<uint8_t> Notice(uint32_t type, uint32_t player) {
  std::vector<uint8_t> out;
  PutWord(out, type);
  PutWord(out, 0);
  PutWord(out, player);
  return out;
}

}  // namespace plat::net::wire
