// The message kinds two copies exchange, and the check every received
// message passes before anything acts on it: its kind, its length for that
// kind, and for "data" a frame near the frames in play and a command of the
// command set; for "rnd" a table of exactly 512 bytes.
#pragma once
#include <cstddef>
#include <cstdint>

enum class NetKind { Data, Rnd, Send, Start, Ok, Conti, Paused, ExitPause, End };

// The payload of "data" past the key value: a frame number and the mirror
// hash of that frame. A receiver that reads only the key value still
// understands the message.
constexpr size_t DataKeySize = 4;
constexpr size_t DataMirrorSize = 8;
constexpr size_t RandomTableBytes = 512;
constexpr size_t KindFieldSize = 8;

struct NetMessage {
  NetKind kind = NetKind::Data;
  int32_t value = 0;       // data: frame * 256 + command
  int32_t frame = 0;       // data: value / 256
  bool hasMirror = false;  // data: carries a mirror hash
  int32_t mirrorFrame = 0;
  uint32_t mirrorHash = 0;
};

// The low byte of a command as it travels: the keys, the start, the set-angle
// range, and the computer's two-step turns (-4 and -5).
bool KnownCommand(int32_t lowByte);

// nextFrame is the frame whose keys this copy takes next. On refusal the
// reason is set and the message must be dropped.
bool CheckNetMessage(const uint8_t* bytes, size_t size, int32_t nextFrame, NetMessage& out, const char*& reason);

// How far around the next frame a peer's "data" may lie.
constexpr int32_t DataFramesBehind = 8;
constexpr int32_t DataFramesAhead = 24;
