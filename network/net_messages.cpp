/*
 * Turns messages into the byte images that travel between the copies, and checks the images that
 * arrive. Both directions rely on one table of kinds and sizes, so a changed payload has to be
 * changed in the table, the writer and the checker together. Numbers are written lowest byte
 * first, whatever the machine's own order. An arriving image is matched to a kind, then held to
 * that kind's sizes, and only then is its payload read.
 */
#include "network/net_messages.h"

#include <algorithm>
#include <cstring>

#include "network/key_tables.h"

namespace {

// A kind with a payload travels as its text in an 8-byte field, NUL-padded,
// then the payload; one without, as its characters alone.
constexpr size_t KindFieldSize = 8;
constexpr size_t KeySize = 4;
// The frame and its hash, four bytes each.
constexpr size_t MirrorSize = 8;
constexpr size_t LeadSize = 4;
constexpr size_t TableBytes = RandomTableEntries * 2;
constexpr size_t HashSize = 8;
// The padding of the long pause and end forms, which carries no meaning.
constexpr size_t LongPausedPadding = 6;
constexpr size_t LongEndPadding = 3;

// Sizes count the whole image, kind field included: a start is 5 bytes bare or 8 + 4 = 12 with its
// lead, and nothing between.
struct KindRule {
  NetKind kind;
  const char* text;
  size_t shortSize;   // the image without a payload (0: not allowed)
  size_t longSize;    // with its payload (0: none)
  size_t longerSize;  // a second long form (0: none)
};

// Each kind with the sizes it may travel at.
constexpr KindRule Rules[] = {
    {NetKind::Data, "data", 0, KindFieldSize + KeySize, KindFieldSize + KeySize + MirrorSize},
    {NetKind::Rnd, "rnd", 0, KindFieldSize + TableBytes, 0},
    {NetKind::Send, "send", 4, 0, 0},
    {NetKind::Start, "start", 5, KindFieldSize + LeadSize, 0},
    {NetKind::Ok, "OK", 2, KindFieldSize + LeadSize, 0},
    {NetKind::Conti, "conti", 5, 0, 0},
    {NetKind::Paused, "paused", 6, KindFieldSize + LongPausedPadding, 0},
    {NetKind::ExitPause, "exitpse", 7, 0, 0},
    {NetKind::End, "end", 3, KindFieldSize + LongEndPadding, 0},
    {NetKind::Hello, "hello", 0, KindFieldSize + GreetingVersionSize + HashSize, 0},
    {NetKind::OutOfStep, "outstep", 0, KindFieldSize + KeySize, 0},
    {NetKind::Recording, "record", 0, KindFieldSize + RecordingNameSize, 0},
};

const KindRule& RuleOf(NetKind kind) {
  for (const KindRule& r : Rules) {
    if (r.kind == kind) return r;
  }
  return Rules[0];
}

// Lowest byte first, the reverse of PutInt: the bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
int32_t ReadInt(const uint8_t* bytes) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | bytes[i];
  return static_cast<int32_t>(v);
}

void PutInt(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// The payload of a message, without the kind field.
std::vector<uint8_t> PayloadOf(const NetMessage& m) {
  std::vector<uint8_t> out;
  switch (m.kind) {
    case NetKind::Data:
      PutInt(out, static_cast<uint32_t>(KeyValue(m)));
      if (m.hasMirror) {
        PutInt(out, static_cast<uint32_t>(m.mirrorFrame));
        PutInt(out, m.mirrorHash);
      }
      break;
    case NetKind::Rnd:
      for (const int16_t entry : m.table) {
        const auto v = static_cast<uint16_t>(entry);
        out.push_back(static_cast<uint8_t>(v & 0xFF));
        out.push_back(static_cast<uint8_t>(v >> 8));
      }
      break;
    case NetKind::Start:
    case NetKind::Ok:
      // Without a lead the payload stays empty, and NetImage then sends the bare text.
      if (m.lead > 0) PutInt(out, static_cast<uint32_t>(m.lead));
      break;
    case NetKind::Paused:
      if (m.longForm) out.assign(LongPausedPadding, 0);
      break;
    case NetKind::End:
      if (m.longForm) out.assign(LongEndPadding, 0);
      break;
    case NetKind::Hello:
      out.assign(GreetingVersionSize, 0);
      // A longer version is cut to the field; a shorter one keeps the zeros behind it, which
      // Printable requires.
      std::memcpy(out.data(), m.version.data(), std::min(m.version.size(), GreetingVersionSize));
      PutInt(out, static_cast<uint32_t>(m.dataHash));
      PutInt(out, static_cast<uint32_t>(m.dataHash >> 32));
      break;
    case NetKind::OutOfStep:
      PutInt(out, static_cast<uint32_t>(m.frame));
      break;
    case NetKind::Recording:
      out.assign(RecordingNameSize, 0);
      std::memcpy(out.data(), m.recording.data(), std::min(m.recording.size(), RecordingNameSize));
      break;
    default:
      break;
  }
  return out;
}

// Reads a fixed field of plain ASCII text. A text that fills the field needs no NUL; an empty one
// is refused, as is anything but zeros after the first NUL.
bool Printable(const uint8_t* text, size_t size, std::string& out) {
  out.clear();
  size_t length = 0;
  while (length < size && text[length] != 0) ++length;
  for (size_t i = 0; i < length; ++i) {
    if (text[i] < 32 || text[i] > 126) return false;
  }
  // Nothing but padding after the text.
  for (size_t i = length; i < size; ++i) {
    if (text[i] != 0) return false;
  }
  out.assign(reinterpret_cast<const char*>(text), length);
  return length > 0;
}

NetCheck Refuse(const char*& reason, const char* why) {
  reason = why;
  return NetCheck::Refused;
}

// Splits a key value into frame and command: 513 is frame 2, command 1. The frame has to lie in
// the window of KeyTableSize frames that starts at nextFrame.
NetCheck CheckKey(const uint8_t* payload, size_t size, int32_t nextFrame, NetMessage& out, const char*& reason) {
  const int32_t value = ReadInt(payload);
  if (value < 0) return Refuse(reason, "key for a frame out of play");
  out.frame = value / 256;
  out.command = value & 0xFF;
  if (!KnownCommand(out.command)) return Refuse(reason, "command outside the command set");
  if (out.frame < nextFrame) return Refuse(reason, "key for a frame already played");
  // Has its own result, apart from Refused, so the caller can tell a key that came too early from
  // a malformed one.
  if (out.frame > nextFrame + KeyTableSize - 1) {
    reason = "key beyond what the key table holds";
    return NetCheck::BeyondKeyTable;
  }
  // A mirror frame outside the range does not refuse the key; hasMirror just stays false and the
  // command still counts.
  if (size == KeySize + MirrorSize) {
    out.mirrorFrame = ReadInt(payload + KeySize);
    out.mirrorHash = static_cast<uint32_t>(ReadInt(payload + KeySize + 4));
    // A copy sends with each key the hash of a frame it played before it.
    out.hasMirror = out.mirrorFrame >= 1 && out.mirrorFrame < out.frame;
  }
  return NetCheck::Accepted;
}

}  // namespace

// The ranges have gaps: 6 to 9 and 80 to 250 are refused, as are 253 to 255.
bool KnownCommand(int32_t lowByte) {
  return (lowByte >= 0 && lowByte <= 5) || (lowByte >= 10 && lowByte <= 79) || lowByte == 251 || lowByte == 252;
}

const char* NetKindText(NetKind kind) { return RuleOf(kind).text; }

std::vector<uint8_t> NetImage(const NetMessage& message) {
  const KindRule& rule = RuleOf(message.kind);
  const std::vector<uint8_t> payload = PayloadOf(message);
  const size_t length = std::strlen(rule.text);
  if (payload.empty()) return std::vector<uint8_t>(rule.text, rule.text + length);
  std::vector<uint8_t> image(KindFieldSize, 0);
  // The longest kind texts have seven characters, so at least one NUL always ends the text in the
  // field, as CheckNetMessage demands.
  std::memcpy(image.data(), rule.text, length);
  image.insert(image.end(), payload.begin(), payload.end());
  return image;
}

// Sets reason whenever the result is not Accepted. An unknown kind or a wrong length leaves out
// untouched; a later refusal may leave it partly filled, so it is only to be used once accepted.
NetCheck CheckNetMessage(const uint8_t* bytes, size_t size, int32_t nextFrame, NetMessage& out, const char*& reason) {
  const KindRule* rule = nullptr;
  for (const KindRule& r : Rules) {
    const size_t length = std::strlen(r.text);
    // Only the start of the image is compared here. No kind's text begins with another's, so at
    // most one rule can match; a new kind has to keep to that.
    if (size >= length && std::memcmp(bytes, r.text, length) == 0) rule = &r;
  }
  if (!rule) return Refuse(reason, "unknown kind");
  // The reads below use fixed offsets and rely on this check to stay inside the image. Zero is
  // tested apart because a size of 0 in the table means that the form does not exist.
  if (size == 0 || (size != rule->shortSize && size != rule->longSize && size != rule->longerSize)) {
    return Refuse(reason, "wrong length for its kind");
  }
  const size_t length = std::strlen(rule->text);
  const bool isLong = size > length;
  // A payload follows a terminated kind.
  if (isLong && bytes[length] != 0) return Refuse(reason, "unterminated kind");
  // Clears what an earlier message left, so that fields this kind does not carry hold their
  // defaults.
  out = NetMessage{};
  out.kind = rule->kind;
  out.longForm = isLong;
  const uint8_t* payload = bytes + KindFieldSize;
  const size_t payloadSize = isLong ? size - KindFieldSize : 0;
  switch (rule->kind) {
    case NetKind::Data:
      return CheckKey(payload, payloadSize, nextFrame, out, reason);
    case NetKind::Rnd:
      for (size_t i = 0; i < RandomTableEntries; ++i) {
        out.table[i] = static_cast<int16_t>(payload[2 * i] | (payload[2 * i + 1] << 8));
      }
      return NetCheck::Accepted;
    case NetKind::Start:
    case NetKind::Ok:
      if (isLong) {
        out.lead = ReadInt(payload);
        if (out.lead < 1 || out.lead > 255) return Refuse(reason, "lead out of range");
      }
      return NetCheck::Accepted;
    case NetKind::Hello:
      if (!Printable(payload, GreetingVersionSize, out.version)) return Refuse(reason, "unreadable version");
      // Each half passes through uint32_t first: a low half with its top bit set would otherwise
      // be sign-extended and overwrite the high half with ones.
      out.dataHash = static_cast<uint32_t>(ReadInt(payload + GreetingVersionSize)) |
                     static_cast<uint64_t>(static_cast<uint32_t>(ReadInt(payload + GreetingVersionSize + 4))) << 32;
      return NetCheck::Accepted;
    case NetKind::OutOfStep:
      out.frame = ReadInt(payload);
      return NetCheck::Accepted;
    case NetKind::Recording:
      if (!Printable(payload, RecordingNameSize, out.recording)) return Refuse(reason, "unreadable recording name");
      return NetCheck::Accepted;
    default:
      return NetCheck::Accepted;
  }
}
