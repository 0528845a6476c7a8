#include "frame/input_tape.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Each entry: the count of readings before it that gave what was expected
// (a varint), its kind (a byte), then what the reading gave.
enum class Entry : uint8_t {
  Clock = 0,    // zigzag varint: the difference from the expected reading
  Message = 1,  // type byte, a and b as zigzag varints
  Keys = 2,     // count, then (index varint, value byte) for each change
  Pointer = 3,  // x and y as zigzag differences, then the button byte
  Music = 4,    // byte: 1 while the music plays
  Blob = 5,     // tag byte, length varint, bytes
  Check = 6,    // the low 32 bits of the state hash, little-endian
  End = 7,      // the game ended here
  Tail = 8,     // the recording was cut here (the count before it still plays)
  // The keys again, when one key alone went down or up (nearly always): its
  // index (a varint) only.
  KeyDown = 9,
  KeyUp = 10,
  Word = 11,  // the word's tag byte, then its zigzag difference from its last value
};
constexpr uint8_t LastEntry = static_cast<uint8_t>(Entry::Word);
constexpr uint8_t LastWord = static_cast<uint8_t>(TapeWord::PeerConnected);
constexpr uint8_t KeyHeld = 0x80;
// A clock entry with a small difference is its head byte alone: heads from
// ShortClock on stand for the differences from ShortClockLeast up.
constexpr uint8_t ShortClock = 16;
constexpr int64_t ShortClockLeast = -32;
constexpr int64_t ShortClockMost = ShortClockLeast + 255 - ShortClock;
// The virtual clock's step is expected by how many message pumps and
// whether a present came between two readings (the headless music reads
// the clock in each pump, the timed sounds as a frame is shown).
constexpr uint32_t PumpContexts = 4;
constexpr uint32_t StepContexts = 2 * PumpContexts;
// Presents between two state hashes kept (20 seconds of play): often enough
// to tell where a replay left the recorded game, seldom enough to cost
// nothing a frame.
constexpr uint32_t CheckEvery = 250;
constexpr uint8_t LastMessageType = static_cast<uint8_t>(plat::MessageType::Quit);

enum class Mode { Off, Recording, Playing };

// A short clock entry's difference comes with its head.
struct Head {
  uint64_t skip = 0;
  Entry kind = Entry::Tail;
  bool shortClock = false;
  int64_t delta = 0;
  int16_t singleKey = -1;  // KeyDown, KeyUp: the key's new value (the index follows)
};

struct TapeRecord {
  Mode mode = Mode::Off;
  TapeClock clock = TapeClock::Virtual;
  bool suspended = false;
  bool ended = false;      // recording: End written; playing: End reached
  uint32_t lastClock = 0;  // ms (Virtual) or ticks (Real) at the last reading
  uint32_t startClock = 0;
  // Virtual: the clock's last step between two readings after as many pumps,
  // expected again.
  uint32_t steps[StepContexts] = {1, 1, 1, 1, 1, 1, 1, 1};
  uint32_t pumps = 0;      // message readings since the clock's last
  bool presented = false;  // and whether a frame was presented since
  uint32_t lastMs = 0;     // the platform clock's last read, whatever the mode
  uint8_t keys[TapeKeyBytes] = {};
  int32_t pointerX = 0, pointerY = 0;
  uint8_t pointerHeld = 0;
  uint8_t music = 0;
  uint32_t words[LastWord + 1] = {};
  uint32_t presents = 0;
  // Recording.
  std::vector<uint8_t> stream;
  uint64_t unchanged = 0;  // readings since the last entry
  // Playing: the entry whose contents start at `at`, head.skip readings ahead.
  size_t at = 0;
  Head head;
};
TapeRecord Tape;
TapeStopHandler StopHandler = nullptr;

// --- writing ---
void PutVarint(std::vector<uint8_t>& out, uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<uint8_t>(v));
}
void PutSigned(std::vector<uint8_t>& out, int64_t v) {
  PutVarint(out, (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
}
void BeginEntry(Entry kind) {
  PutVarint(Tape.stream, Tape.unchanged);
  Tape.stream.push_back(static_cast<uint8_t>(kind));
  Tape.unchanged = 0;
}

// --- reading ---
class StreamReader {
 public:
  StreamReader(const std::vector<uint8_t>& bytes, size_t at) : bytes_(bytes), at_(at) {}
  bool Varint(uint64_t& v) {
    v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (at_ >= bytes_.size()) return false;
      const uint8_t b = bytes_[at_++];
      v |= static_cast<uint64_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) return shift < 63 || b <= 1;
    }
    return false;
  }
  bool Signed(int64_t& v) {
    uint64_t u = 0;
    if (!Varint(u)) return false;
    v = static_cast<int64_t>(u >> 1) ^ -static_cast<int64_t>(u & 1);
    return true;
  }
  bool Byte(uint8_t& b) {
    if (at_ >= bytes_.size()) return false;
    b = bytes_[at_++];
    return true;
  }
  bool Bytes(size_t n, std::vector<uint8_t>* out) {
    if (n > bytes_.size() - at_) return false;
    if (out)
      out->assign(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                  bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + n));
    at_ += n;
    return true;
  }
  size_t At() const { return at_; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t at_;
};

[[nodiscard]] bool ReadHead(StreamReader& in, Head& head) {
  uint8_t k = 0;
  if (!in.Varint(head.skip) || !in.Byte(k)) return false;
  head.shortClock = k >= ShortClock;
  if (head.shortClock) {
    head.kind = Entry::Clock;
    head.delta = ShortClockLeast + (k - ShortClock);
    return true;
  }
  if (k > LastEntry) return false;
  head.kind = static_cast<Entry>(k);
  head.singleKey = -1;
  if (head.kind == Entry::KeyDown || head.kind == Entry::KeyUp) {
    head.singleKey = head.kind == Entry::KeyDown ? KeyHeld : 0;
    head.kind = Entry::Keys;
  }
  return true;
}

// Reads one entry's contents; `apply` gets them when given (playing), else
// they are only checked.
struct EntryValues {
  int64_t delta = 0;
  plat::Message message;
  std::vector<std::pair<uint16_t, uint8_t>> keyChanges;
  int64_t dx = 0, dy = 0;
  uint8_t byte = 0;
  std::vector<uint8_t> blob;
  uint32_t check = 0;
};

[[nodiscard]] bool ReadValues(StreamReader& in, const Head& head, EntryValues& v) {
  switch (head.kind) {
    case Entry::Clock:
      if (head.shortClock) {
        v.delta = head.delta;
        return true;
      }
      return in.Signed(v.delta);
    case Entry::Message: {
      uint8_t type = 0;
      int64_t a = 0, b = 0;
      if (!in.Byte(type) || type < 1 || type > LastMessageType || !in.Signed(a) || !in.Signed(b)) return false;
      if (a < INT32_MIN || a > INT32_MAX || b < INT32_MIN || b > INT32_MAX) return false;
      v.message = {static_cast<plat::MessageType>(type), static_cast<int32_t>(a), static_cast<int32_t>(b)};
      return true;
    }
    case Entry::Keys: {
      uint64_t count = 0;
      v.keyChanges.clear();
      if (head.singleKey >= 0) {
        uint64_t index = 0;
        if (!in.Varint(index) || index >= 256) return false;
        v.keyChanges.emplace_back(static_cast<uint16_t>(index), static_cast<uint8_t>(head.singleKey));
        return true;
      }
      if (!in.Varint(count) || count == 0 || count > TapeKeyBytes) return false;
      v.keyChanges.clear();
      for (uint64_t i = 0; i < count; ++i) {
        uint64_t index = 0;
        uint8_t value = 0;
        if (!in.Varint(index) || index >= TapeKeyBytes || !in.Byte(value)) return false;
        v.keyChanges.emplace_back(static_cast<uint16_t>(index), value);
      }
      return true;
    }
    case Entry::Pointer:
      return in.Signed(v.dx) && in.Signed(v.dy) && in.Byte(v.byte) && v.byte <= 1;
    case Entry::Music:
      return in.Byte(v.byte) && v.byte <= 1;
    case Entry::Word:
      return in.Byte(v.byte) && v.byte >= 1 && v.byte <= LastWord && in.Signed(v.delta);
    case Entry::Blob: {
      uint64_t length = 0;
      return in.Byte(v.byte) && in.Varint(length) && in.Bytes(length, &v.blob);
    }
    case Entry::Check: {
      v.check = 0;
      for (int i = 0; i < 4; ++i) {
        uint8_t b = 0;
        if (!in.Byte(b)) return false;
        v.check |= static_cast<uint32_t>(b) << (8 * i);
      }
      return true;
    }
    case Entry::End:
    case Entry::Tail:
      return true;
    case Entry::KeyDown:
    case Entry::KeyUp:
      break;  // read as Keys with their one change
  }
  return false;
}

const char* EntryName(Entry kind) {
  switch (kind) {
    case Entry::Clock:
      return "the clock";
    case Entry::Message:
      return "a message";
    case Entry::Keys:
      return "the keys";
    case Entry::Pointer:
      return "the pointer";
    case Entry::Music:
      return "the music";
    case Entry::Word:
      return "the machine's time";
    case Entry::Blob:
      return "a pause or a box";
    case Entry::Check:
      return "a frame";
    case Entry::End:
      return "the end of the game";
    case Entry::KeyDown:
    case Entry::KeyUp:
      return "the keys";
    case Entry::Tail:
      return "the end of the recording";
  }
  return "?";
}

void Stop(TapeStop why, const std::string& detail) {
  Tape.mode = Mode::Off;
  if (StopHandler) StopHandler(why, detail);
}

void LoadNextEntry() {
  StreamReader in(Tape.stream, Tape.at);
  if (Tape.at >= Tape.stream.size()) {
    // A stream without its Tail ends after its last entry.
    Tape.head = Head();
    return;
  }
  if (!ReadHead(in, Tape.head)) {
    Tape.head = Head();
    Tape.head.kind = Entry::Tail;
    Tape.at = Tape.stream.size();
    return;
  }
  Tape.at = in.At();
}

// Playing: true when this reading is the entry's (its values are then read
// into v); false when the reading gives what was expected.
bool PlayedEntry(Entry kind, EntryValues& v) {
  if (Tape.head.skip > 0) {
    --Tape.head.skip;
    return false;
  }
  if (Tape.head.kind == Entry::End || Tape.head.kind == Entry::Tail) {
    if (Tape.head.kind == Entry::End) Tape.ended = true;
    Stop(TapeStop::Ended, "");
    return false;
  }
  if (Tape.head.kind != kind) {
    Stop(TapeStop::OutOfStep, std::string("the game read ") + EntryName(kind) + " where the recording holds " +
                                  EntryName(Tape.head.kind) + " (frame " + std::to_string(Tape.presents) + ")");
    return false;
  }
  StreamReader in(Tape.stream, Tape.at);
  if (!ReadValues(in, Tape.head, v)) {
    Stop(TapeStop::OutOfStep, "the recording is damaged at stream byte " + std::to_string(Tape.at));
    return false;
  }
  Tape.at = in.At();
  LoadNextEntry();
  return true;
}

// Virtual: the last reading and its step again; Real: the same tick.
uint32_t& ExpectedStep() {
  return Tape.steps[std::min(Tape.pumps, PumpContexts - 1) + (Tape.presented ? PumpContexts : 0)];
}
uint32_t ExpectedClock() { return Tape.clock == TapeClock::Virtual ? Tape.lastClock + ExpectedStep() : Tape.lastClock; }

bool Recording() { return Tape.mode == Mode::Recording && !Tape.suspended && !Tape.ended; }

void ResetValues(TapeClock clock, uint32_t lastClock) {
  Tape.clock = clock;
  Tape.lastClock = lastClock;
  Tape.startClock = lastClock;
  for (uint32_t& step : Tape.steps) step = 1;
  Tape.pumps = 0;
  Tape.presented = false;
  Tape.suspended = false;
  Tape.ended = false;
  std::memset(Tape.keys, 0, sizeof Tape.keys);
  Tape.pointerX = Tape.pointerY = 0;
  Tape.pointerHeld = 0;
  Tape.music = 0;
  for (uint32_t& word : Tape.words) word = 0;
  Tape.presents = 0;
  Tape.unchanged = 0;
}

}  // namespace

void StartTapeRecording(TapeClock clock) {
  ResetValues(clock, clock == TapeClock::Virtual ? Tape.lastMs : Tape.lastMs >> 4);
  Tape.stream.clear();
  Tape.stream.reserve(64 * 1024);
  Tape.mode = Mode::Recording;
}

uint32_t TapeStartClock() { return Tape.startClock; }
bool TapeRecording() { return Tape.mode == Mode::Recording; }

void EndTapeRecording() {
  if (Tape.mode != Mode::Recording || Tape.ended) return;
  BeginEntry(Entry::End);
  Tape.ended = true;
}

std::vector<uint8_t> TapeStream() {
  std::vector<uint8_t> stream = Tape.stream;
  if (Tape.mode == Mode::Recording && !Tape.ended) {
    PutVarint(stream, Tape.unchanged);
    stream.push_back(static_cast<uint8_t>(Entry::Tail));
  }
  return stream;
}

uint32_t TapeFrames() { return Tape.presents; }

void SetTapeStopHandler(TapeStopHandler handler) { StopHandler = handler; }

void StartTapePlayback(std::vector<uint8_t> stream, TapeClock clock, uint32_t lastClock) {
  ResetValues(clock, lastClock);
  Tape.stream = std::move(stream);
  Tape.at = 0;
  Tape.mode = Mode::Playing;
  LoadNextEntry();
}

bool TapePlaying() { return Tape.mode == Mode::Playing; }
uint32_t TapeClockTicks() { return Tape.clock == TapeClock::Virtual ? Tape.lastClock >> 4 : Tape.lastClock; }
bool TapePlayedToEnd() {
  return Tape.ended || (Tape.mode == Mode::Playing && Tape.head.skip == 0 && Tape.head.kind == Entry::End);
}

void FailTapePlayback(const std::string& detail) {
  if (Tape.mode == Mode::Playing) Stop(TapeStop::OutOfStep, detail);
}

void StopTape() {
  Tape.mode = Mode::Off;
  Tape.suspended = false;
}

void SuspendTape(bool suspended) { Tape.suspended = suspended; }
bool TapeSuspended() { return Tape.suspended; }

namespace {

// The three readings the game takes most (a frame's wait reads the clock,
// the pump and the keys over and over) keep what playing needs, and the
// entries they seldom write, out of line: the usual reading, the same as
// expected, is then a count and nothing more.

// Playing: the clock as the tape has it; false when playing stopped here
// (the machine is read instead).
[[gnu::noinline]] bool PlayTicks(uint32_t& ticks) {
  EntryValues v;
  const int64_t delta = PlayedEntry(Entry::Clock, v) ? v.delta : 0;
  if (Tape.mode != Mode::Playing) return false;
  const uint32_t now = static_cast<uint32_t>(ExpectedClock() + delta);
  if (Tape.clock == TapeClock::Virtual) ExpectedStep() = now - Tape.lastClock;
  Tape.pumps = 0;
  Tape.presented = false;
  Tape.lastClock = now;
  ticks = Tape.clock == TapeClock::Virtual ? now >> 4 : now;
  return true;
}

[[gnu::noinline]] void RecordClock(int64_t delta) {
  PutVarint(Tape.stream, Tape.unchanged);
  Tape.unchanged = 0;
  if (delta >= ShortClockLeast && delta <= ShortClockMost) {
    Tape.stream.push_back(static_cast<uint8_t>(ShortClock + (delta - ShortClockLeast)));
  } else {
    Tape.stream.push_back(static_cast<uint8_t>(Entry::Clock));
    PutSigned(Tape.stream, delta);
  }
}

// Playing: the tape's message, if this reading holds one; `played` false
// when playing stopped here.
[[gnu::noinline]] bool PlayMessage(plat::Message& message, bool& played) {
  EntryValues v;
  if (PlayedEntry(Entry::Message, v)) {
    message = v.message;
    played = true;
    return true;
  }
  played = Tape.mode == Mode::Playing;
  return false;
}

[[gnu::noinline]] void RecordMessage(const plat::Message& message) {
  BeginEntry(Entry::Message);
  Tape.stream.push_back(static_cast<uint8_t>(message.type));
  PutSigned(Tape.stream, message.a);
  PutSigned(Tape.stream, message.b);
}

// Playing: the keys as the tape has them; false when playing stopped here.
[[gnu::noinline]] bool PlayKeys(uint8_t snapshot[256], uint8_t extra[TapeKeyExtraBytes]) {
  EntryValues v;
  if (PlayedEntry(Entry::Keys, v)) {
    for (const auto& [index, value] : v.keyChanges) Tape.keys[index] = value;
  }
  if (Tape.mode != Mode::Playing) return false;
  std::memcpy(snapshot, Tape.keys, 256);
  std::memcpy(extra, Tape.keys + 256, TapeKeyExtraBytes);
  return true;
}

[[gnu::noinline]] void RecordKeys(const uint8_t snapshot[256], const uint8_t extra[TapeKeyExtraBytes]) {
  const auto now = [&](size_t i) { return i < 256 ? snapshot[i] : extra[i - 256]; };
  uint64_t count = 0;
  size_t changed = 0;
  for (size_t i = 0; i < TapeKeyBytes; ++i) {
    if (now(i) == Tape.keys[i]) continue;
    ++count;
    changed = i;
  }
  if (count == 1 && changed < 256 && (now(changed) == KeyHeld || now(changed) == 0)) {
    BeginEntry(now(changed) == KeyHeld ? Entry::KeyDown : Entry::KeyUp);
    PutVarint(Tape.stream, changed);
    Tape.keys[changed] = now(changed);
    return;
  }
  BeginEntry(Entry::Keys);
  PutVarint(Tape.stream, count);
  for (size_t i = 0; i < TapeKeyBytes; ++i) {
    if (now(i) == Tape.keys[i]) continue;
    PutVarint(Tape.stream, i);
    Tape.stream.push_back(now(i));
    Tape.keys[i] = now(i);
  }
}

}  // namespace

uint32_t TapeTicks(uint32_t (*readMs)()) {
  uint32_t played = 0;
  if (Tape.mode == Mode::Playing && PlayTicks(played)) return played;
  const uint32_t ms = readMs();
  Tape.lastMs = ms;
  if (!Recording()) return ms >> 4;
  const uint32_t now = Tape.clock == TapeClock::Virtual ? ms : ms >> 4;
  const uint32_t expected = ExpectedClock();
  if (Tape.clock == TapeClock::Virtual) ExpectedStep() = now - Tape.lastClock;
  Tape.pumps = 0;
  Tape.presented = false;
  if (now != expected) {
    RecordClock(static_cast<int64_t>(now) - static_cast<int64_t>(expected));
  } else {
    ++Tape.unchanged;
  }
  Tape.lastClock = now;
  return ms >> 4;
}

bool TapeMessage(plat::Message& message, bool (*poll)(plat::Message&)) {
  if (Tape.mode == Mode::Playing || Recording()) ++Tape.pumps;
  if (Tape.mode == Mode::Playing) {
    bool played = false;
    const bool got = PlayMessage(message, played);
    if (played) return got;
  }
  const bool got = poll(message);
  if (!Recording()) return got;
  if (!got) {
    ++Tape.unchanged;
    return false;
  }
  RecordMessage(message);
  return true;
}

void TapeKeys(uint8_t snapshot[256], uint8_t extra[TapeKeyExtraBytes]) {
  if (Tape.mode == Mode::Playing && PlayKeys(snapshot, extra)) return;
  if (!Recording()) return;
  // The usual reading, the keys as they were: the words beside the snapshot
  // compared byte by byte (the caller has just stored them so, and a wider
  // load of them would wait for those stores), then the snapshot at once.
  for (size_t i = 0; i < TapeKeyExtraBytes; ++i) {
    if (extra[i] != Tape.keys[256 + i]) {
      RecordKeys(snapshot, extra);
      return;
    }
  }
  if (std::memcmp(snapshot, Tape.keys, 256) == 0) {
    ++Tape.unchanged;
    return;
  }
  RecordKeys(snapshot, extra);
}

void TapePointer(int32_t& x, int32_t& y, bool& leftHeld) {
  if (Tape.mode == Mode::Playing) {
    EntryValues v;
    if (PlayedEntry(Entry::Pointer, v)) {
      Tape.pointerX = static_cast<int32_t>(Tape.pointerX + v.dx);
      Tape.pointerY = static_cast<int32_t>(Tape.pointerY + v.dy);
      Tape.pointerHeld = v.byte;
    }
    if (Tape.mode == Mode::Playing) {
      x = Tape.pointerX;
      y = Tape.pointerY;
      leftHeld = Tape.pointerHeld != 0;
      return;
    }
  }
  if (!Recording()) return;
  const uint8_t held = leftHeld ? 1 : 0;
  if (x == Tape.pointerX && y == Tape.pointerY && held == Tape.pointerHeld) {
    ++Tape.unchanged;
    return;
  }
  BeginEntry(Entry::Pointer);
  PutSigned(Tape.stream, int64_t{x} - Tape.pointerX);
  PutSigned(Tape.stream, int64_t{y} - Tape.pointerY);
  Tape.stream.push_back(held);
  Tape.pointerX = x;
  Tape.pointerY = y;
  Tape.pointerHeld = held;
}

bool TapeMusicPlaying(bool playing) {
  if (Tape.mode == Mode::Playing) {
    EntryValues v;
    if (PlayedEntry(Entry::Music, v)) Tape.music = v.byte;
    if (Tape.mode == Mode::Playing) return Tape.music != 0;
  }
  if (!Recording()) return playing;
  const uint8_t now = playing ? 1 : 0;
  if (now == Tape.music) {
    ++Tape.unchanged;
  } else {
    BeginEntry(Entry::Music);
    Tape.stream.push_back(now);
    Tape.music = now;
  }
  return playing;
}

uint32_t TapeMachineWord(TapeWord word, uint32_t (*read)()) {
  uint32_t& last = Tape.words[static_cast<uint8_t>(word)];
  if (Tape.mode == Mode::Playing) {
    EntryValues v;
    if (PlayedEntry(Entry::Word, v)) {
      if (v.byte != static_cast<uint8_t>(word)) {
        Stop(TapeStop::OutOfStep, "the game read another word of the machine than the recording holds");
      } else {
        last = static_cast<uint32_t>(last + v.delta);
      }
    }
    if (Tape.mode == Mode::Playing) return last;
  }
  const uint32_t now = read();
  if (!Recording()) return now;
  if (now == last) {
    ++Tape.unchanged;
    return now;
  }
  BeginEntry(Entry::Word);
  Tape.stream.push_back(static_cast<uint8_t>(word));
  PutSigned(Tape.stream, static_cast<int64_t>(now) - static_cast<int64_t>(last));
  last = now;
  return now;
}

bool TapeArrival(TapeBlob tag, std::vector<uint8_t>& bytes, bool (*take)(std::vector<uint8_t>& bytes)) {
  if (Tape.mode == Mode::Playing) {
    EntryValues v;
    if (PlayedEntry(Entry::Blob, v)) {
      if (v.byte != static_cast<uint8_t>(tag)) {
        Stop(TapeStop::OutOfStep, "the recording holds another kind of arrival here");
        return false;
      }
      bytes = std::move(v.blob);
      return true;
    }
    if (Tape.mode == Mode::Playing) return false;
  }
  const bool came = take(bytes);
  if (!Recording()) return came;
  if (!came) {
    ++Tape.unchanged;
    return false;
  }
  RecordTapeBlob(tag, bytes);
  return true;
}

void RecordTapeBlob(TapeBlob tag, const std::vector<uint8_t>& bytes) {
  if (!Recording()) return;
  BeginEntry(Entry::Blob);
  Tape.stream.push_back(static_cast<uint8_t>(tag));
  PutVarint(Tape.stream, bytes.size());
  Tape.stream.insert(Tape.stream.end(), bytes.begin(), bytes.end());
}

bool PlayTapeBlob(TapeBlob tag, std::vector<uint8_t>& bytes) {
  if (Tape.mode != Mode::Playing) return false;
  EntryValues v;
  if (!PlayedEntry(Entry::Blob, v)) {
    if (Tape.mode == Mode::Playing) Stop(TapeStop::OutOfStep, "the recording holds no pause or box here");
    return false;
  }
  if (v.byte != static_cast<uint8_t>(tag)) {
    Stop(TapeStop::OutOfStep, "the recording holds another kind of pause or box here");
    return false;
  }
  bytes = std::move(v.blob);
  return true;
}

void TapePresent(uint64_t (*stateHash)()) {
  if (Tape.mode == Mode::Playing || Recording()) Tape.presented = true;
  if (Tape.mode == Mode::Playing) {
    ++Tape.presents;
    EntryValues v;
    if (!PlayedEntry(Entry::Check, v)) return;
    const auto now = static_cast<uint32_t>(stateHash());
    if (now != v.check) {
      Stop(TapeStop::OutOfStep, "the game left the recorded one at frame " + std::to_string(Tape.presents) +
                                    " (its state is not the one recorded)");
    }
    return;
  }
  if (!Recording()) return;
  ++Tape.presents;
  if (Tape.presents % CheckEvery != 0) {
    ++Tape.unchanged;
    return;
  }
  BeginEntry(Entry::Check);
  const auto hash = static_cast<uint32_t>(stateHash());
  for (int i = 0; i < 4; ++i) Tape.stream.push_back(static_cast<uint8_t>(hash >> (8 * i)));
}

bool CheckTapeStream(const std::vector<uint8_t>& stream, size_t& faultOffset, std::string& fault) {
  StreamReader in(stream, 0);
  while (in.At() < stream.size()) {
    const size_t start = in.At();
    Head head;
    EntryValues v;
    if (!ReadHead(in, head) || !ReadValues(in, head, v)) {
      faultOffset = start;
      fault = "an unreadable entry";
      return false;
    }
    if ((head.kind == Entry::End || head.kind == Entry::Tail) && in.At() != stream.size()) {
      faultOffset = in.At();
      fault = "entries after the end";
      return false;
    }
  }
  return true;
}
