// The messages two copies exchange, as records: each kind has one text on
// the wire and the sizes it may travel at, written down once in
// net_messages.cpp. Every received image passes its check before anything
// acts on it: its kind, its length for that kind, and its values (a key for
// a frame the key table can hold and a command of the command set, a table
// of exactly 256 entries, a greeting with a printable version).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class NetKind : uint8_t {
  Data,       // a key: frame and command, with the mirror hash of a frame played
  Rnd,        // the parent's random table for the round
  Send,       // the child took the table
  Start,      // the parent starts the round (with its proposed lead)
  Ok,         // the child answers the start (with its proposed lead)
  Conti,      // this copy's player took the CONTINUE
  Paused,     // a pause here: the long form when the pause key started it
  ExitPause,  // the pause here ended
  End,        // after the last result screen: the long form answers
  Hello,      // the greeting: the game's version and the hash of its data
  OutOfStep,  // this copy found the two games apart and ends the match
  Recording,  // after the greeting: the name of the file this copy records the game to
};

constexpr size_t RandomTableEntries = 256;
// Room for the version text in the greeting (longer versions are cut).
constexpr size_t GreetingVersionSize = 16;
// Room for a recording's file name (a longer one is cut).
constexpr size_t RecordingNameSize = 64;

struct NetMessage {
  NetKind kind = NetKind::Data;
  // Paused: the pause key started the pause; End: the answer form.
  bool longForm = false;
  // Data: the key's frame and the low byte of the command. OutOfStep: the
  // frame the two games were found apart at.
  int32_t frame = 0;
  int32_t command = 0;
  // Data: the mirror hash of a frame this copy played (and which frame).
  bool hasMirror = false;
  int32_t mirrorFrame = 0;
  uint32_t mirrorHash = 0;
  // Start, Ok: the lead the sender proposes for the match (0: none).
  int32_t lead = 0;
  // Rnd.
  std::array<int16_t, RandomTableEntries> table{};
  // Hello.
  std::string version;
  uint64_t dataHash = 0;
  // Recording.
  std::string recording;
};

// A key as the key tables keep it: frame * 256 + command.
inline int32_t KeyValue(const NetMessage& m) { return m.frame * 256 + m.command; }

// The low byte of a command as it travels: the keys, the start, the set-angle
// range, and the computer's two-step turns (-4 and -5).
bool KnownCommand(int32_t lowByte);

// The image that goes on the wire.
std::vector<uint8_t> NetImage(const NetMessage& message);

enum class NetCheck {
  Accepted,
  Refused,         // malformed or out of place: dropped, counted, play goes on
  BeyondKeyTable,  // a key for a frame the key table cannot hold yet: the peer broke the exchange
};

// nextFrame is the frame whose keys this copy takes next: a key is accepted
// for it and the KeyTableSize - 1 frames after it. On refusal the reason is
// set and the message must be dropped.
NetCheck CheckNetMessage(const uint8_t* bytes, size_t size, int32_t nextFrame, NetMessage& out, const char*& reason);

// The text a kind travels as (for the log).
const char* NetKindText(NetKind kind);
