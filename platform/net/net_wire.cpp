/*
 * Builds and recognises what two peers exchange: length-prefixed frames on the TCP stream and
 * tagged datagrams for finding sessions. Stream bytes go in through Feed in whatever pieces they
 * arrive, then Next is called until it returns false, as one piece may complete several frames.
 * The two share a buffer and a count of bytes still to drop, which carries a skip across calls.
 * Datagrams keep no state and are checked whole.
 */
#include "platform/net/net_wire.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace plat::net::wire {
namespace {

constexpr char QueryTag[4] = {'T', 'P', 'Q', '1'};
constexpr char AnswerTag[4] = {'T', 'P', 'A', '1'};
constexpr size_t MaxSessionName = 127;

// The size test comes first, so neither comparison reads past a short datagram.
bool Tagged(const uint8_t* bytes, size_t size, const char (&tag)[4], const Identity& identity) {
  return size >= 4 + identity.size() && std::memcmp(bytes, tag, 4) == 0 &&
         std::memcmp(bytes + 4, identity.data(), identity.size()) == 0;
}

std::vector<uint8_t> TaggedDatagram(const char (&tag)[4], const Identity& identity, size_t extra = 0) {
  std::vector<uint8_t> out(4 + identity.size() + extra);
  std::memcpy(out.data(), tag, 4);
  std::memcpy(out.data() + 4, identity.data(), identity.size());
  return out;
}

}  // namespace

// A type outside the enum gets the control limit too, so an unknown frame of up to 64 bytes is
// still delivered.
size_t MaxBody(uint8_t type) { return type == Message ? MaxMessageSize : MaxControlBody; }

// The length field has two bytes, so size must stay below 65536. A 544-byte body (0x220) of type 5
// starts with 20 02 05 in hex.
std::vector<uint8_t> MakeFrame(uint8_t type, const uint8_t* body, size_t size) {
  std::vector<uint8_t> out(HeaderSize + size);
  out[0] = static_cast<uint8_t>(size & 0xFF);
  out[1] = static_cast<uint8_t>(size >> 8);
  out[2] = type;
  if (size > 0) std::memcpy(out.data() + HeaderSize, body, size);
  return out;
}

// Pays off a pending skip before storing anything. discard_ is nonzero only while the buffer is
// empty, so the buffer starts at a frame header.
void FrameReader::Feed(const uint8_t* bytes, size_t size) {
  while (size > 0 && discard_ > 0) {
    const size_t skip = std::min(size, discard_);
    discard_ -= skip;
    bytes += skip;
    size -= skip;
  }
  buffer_.insert(buffer_.end(), bytes, bytes + size);
}

bool FrameReader::Next(Frame& out) {
  while (buffer_.size() >= HeaderSize) {
    const size_t length = buffer_[0] | (static_cast<size_t>(buffer_[1]) << 8);
    const uint8_t type = buffer_[2];
    if (length > MaxBody(type)) {
      ++skipped_;
      std::fprintf(stderr, "tidepop: network: skipped a frame of %zu bytes (type %u)\n", length, type);
      // With type 2, a length of 100 and 40 body bytes buffered, 40 go now and Feed drops the next
      // 60.
      const size_t here = std::min(length, buffer_.size() - HeaderSize);
      buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(HeaderSize + here));
      discard_ = length - here;
      if (discard_ > 0) {
        // Whatever is buffered belongs to the skipped body.
        const size_t more = std::min(discard_, buffer_.size());
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(more));
        discard_ -= more;
      }
      continue;
    }
    if (buffer_.size() < HeaderSize + length) return false;
    out.type = type;
    out.body.assign(buffer_.begin() + HeaderSize, buffer_.begin() + static_cast<std::ptrdiff_t>(HeaderSize + length));
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(HeaderSize + length));
    return true;
  }
  return false;
}

std::vector<uint8_t> QueryDatagram(const Identity& identity) { return TaggedDatagram(QueryTag, identity); }

bool IsQuery(const uint8_t* bytes, size_t size, const Identity& identity) {
  // Tagged allows trailing bytes; a query must be exactly 20 long.
  return size == 4 + identity.size() && Tagged(bytes, size, QueryTag, identity);
}

std::vector<uint8_t> AnswerDatagram(const Identity& identity, const std::string& name) {
  const size_t length = std::min(name.size(), MaxSessionName);
  std::vector<uint8_t> out = TaggedDatagram(AnswerTag, identity, length);
  std::memcpy(out.data() + 4 + identity.size(), name.data(), length);
  return out;
}

bool ReadAnswer(const uint8_t* bytes, size_t size, const Identity& identity, std::string& name) {
  if (!Tagged(bytes, size, AnswerTag, identity) || size > 4 + identity.size() + MaxSessionName) return false;
  name.assign(reinterpret_cast<const char*>(bytes) + 4 + identity.size(), size - 4 - identity.size());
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
  // Without the casts a byte is promoted to signed int, and shifting a high one by 24 would reach
  // the sign bit.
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
