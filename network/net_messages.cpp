/*
 * Decides whether received bytes may be acted on, by matching them against a table of kinds and
 * exact sizes. CheckNetMessage finds the kind by its leading characters, then tests length and
 * terminator, and for "data" decodes the key value and tests its frame and command. A refusal sets
 * the reason and returns false; out is to be used only after true.
 */
#include "network/net_messages.h"

#include <cstring>

namespace {

// A size of 0 never matches, since a message is at least as long as its kind's text; "data"
// therefore passes at 12 or 20 bytes only.
struct KindRule {
  const char* text;
  NetKind kind;
  size_t shortSize;   // the kind's characters alone
  size_t longSize;    // with a payload (0: none allowed)
  size_t longerSize;  // a second long form (0: none)
};

// Each kind with the sizes it may be sent at.
constexpr KindRule Rules[] = {
    {"data", NetKind::Data, 0, KindFieldSize + DataKeySize, KindFieldSize + DataKeySize + DataMirrorSize},
    {"rnd", NetKind::Rnd, 0, KindFieldSize + RandomTableBytes, 0},
    {"send", NetKind::Send, 4, 0, 0},
    {"start", NetKind::Start, 5, 0, 0},
    {"OK", NetKind::Ok, 2, 0, 0},
    {"conti", NetKind::Conti, 5, 0, 0},
    {"paused", NetKind::Paused, 6, 14, 0},
    {"exitpse", NetKind::ExitPause, 7, 0, 0},
    {"end", NetKind::End, 3, 11, 0},
};

int32_t ReadInt(const uint8_t* bytes) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | bytes[i];
  return static_cast<int32_t>(v);
}

bool NearPlay(int32_t frame, int32_t nextFrame) {
  // With nextFrame 100, frames 92 to 124 pass; with nextFrame 1, frames 1 to 25.
  return frame >= 1 && frame >= nextFrame - DataFramesBehind && frame <= nextFrame + DataFramesAhead;
}

}  // namespace

bool KnownCommand(int32_t lowByte) {
  // 251 and 252 are the low bytes of -5 and -4.
  return (lowByte >= 0 && lowByte <= 5) || (lowByte >= 10 && lowByte <= 79) || lowByte == 251 || lowByte == 252;
}

bool CheckNetMessage(const uint8_t* bytes, size_t size, int32_t nextFrame, NetMessage& out, const char*& reason) {
  const KindRule* rule = nullptr;
  for (const KindRule& r : Rules) {
    const size_t length = std::strlen(r.text);
    // No kind's text begins another's, so at most one rule matches and the order of the table is
    // free.
    if (size >= length && std::memcmp(bytes, r.text, length) == 0) rule = &r;
  }
  if (!rule) {
    reason = "unknown kind";
    return false;
  }
  const size_t length = std::strlen(rule->text);
  const bool isLong = size > length;
  if (size != rule->shortSize && size != rule->longSize && (rule->longerSize == 0 || size != rule->longerSize)) {
    reason = "wrong length for its kind";
    return false;
  }
  // A payload follows a terminated kind.
  if (isLong && bytes[length] != 0) {
    reason = "unterminated kind";
    return false;
  }
  out = NetMessage{};
  out.kind = rule->kind;
  if (rule->kind != NetKind::Data) return true;
  out.value = ReadInt(bytes + KindFieldSize);
  out.frame = out.value / 256;
  if (out.value < 0 || !NearPlay(out.frame, nextFrame)) {
    reason = "key for a frame out of play";
    return false;
  }
  if (!KnownCommand(out.value & 0xFF)) {
    reason = "command outside the command set";
    return false;
  }
  // A mirror frame out of range only leaves hasMirror false; the key still counts. With nextFrame
  // 100, frames 52 to 123 are in range.
  if (size == rule->longerSize) {
    out.mirrorFrame = ReadInt(bytes + KindFieldSize + DataKeySize);
    out.mirrorHash = static_cast<uint32_t>(ReadInt(bytes + KindFieldSize + DataKeySize + 4));
    // A hash for a frame already long gone, or not yet played, is noise.
    out.hasMirror = out.mirrorFrame >= 1 && out.mirrorFrame < nextFrame + DataFramesAhead &&
                    out.mirrorFrame >= nextFrame - 2 * DataFramesAhead;
  }
  return true;
}
