/*
 * Turns a Replay into one string of bytes and back. After the magic line and the format number
 * come chunks in a fixed order: header, start state, any number of tape pieces, end, each closed
 * by a checksum. Decoding walks the same order, stops at the first fault with a message that gives
 * its place in the file, and checks the joined tape last. A failed decode can leave the Replay
 * partly filled.
 */
#include "shell/replay_file.h"

#include <xxhash.h>

#include <cstring>

namespace {

constexpr std::string_view Magic = "Orbtide replay\n";
// Must equal what PutChunk writes before a payload: DecodeReplay uses it to find the payload and
// the span of the checksum.
constexpr size_t ChunkHead = 5;  // kind byte, length (4 bytes)
constexpr size_t ChunkCheck = 4;
constexpr size_t TapeChunkBytes = 4096;

enum class Chunk : uint8_t { Header = 'H', Start = 'S', Tape = 'T', End = 'E' };

// These numbers are stored in the files, so changing one makes existing recordings unreadable. A
// required field needs a number below 32 to fit DecodeHeader's mask.
enum class Tag : uint8_t {
  GameVersion = 1,
  DataHash = 2,
  Clock = 3,
  StartedAt = 4,
  Options = 5,
  Switches = 6,
  Autoplay = 7,
  Game = 8,
  Seed = 9,
  Ranking = 10,
  Scores = 11,
  Frames = 12,
  PeerRecording = 13,
};

// --- writing ---
class Out {
 public:
  void Byte(uint8_t b) { bytes.push_back(static_cast<char>(b)); }
  // Lowest byte first on every machine: a 16-bit 0x1234 is written as 34 12. The argument's type
  // sets the width, so changing the type of a ReplayInfo member that is written this way changes
  // the file format.
  template <typename T>
  void Word(T value) {
    const auto bits = static_cast<uint64_t>(value);
    for (size_t i = 0; i < sizeof(T); ++i) Byte(static_cast<uint8_t>(bits >> (8 * i)));
  }
  // Seven bits to a byte, lowest first, the top bit set while more follow: 300 is written as AC
  // 02.
  void Varint(uint64_t v) {
    while (v >= 0x80) {
      Byte(static_cast<uint8_t>(v | 0x80));
      v >>= 7;
    }
    Byte(static_cast<uint8_t>(v));
  }
  void Bytes(const void* data, size_t size) { bytes.append(static_cast<const char*>(data), size); }
  std::string bytes;
};

// The length before the value is what lets a reader step over a tag it does not know.
void Field(Out& out, Tag tag, const Out& value) {
  out.Byte(static_cast<uint8_t>(tag));
  out.Varint(value.bytes.size());
  out.Bytes(value.bytes.data(), value.bytes.size());
}

void PutChunk(std::string& file, Chunk kind, std::string_view payload) {
  Out head;
  head.Byte(static_cast<uint8_t>(kind));
  head.Word(static_cast<uint32_t>(payload.size()));
  const size_t at = file.size();
  file += head.bytes;
  file += payload;
  Out check;
  // The sum covers the kind and length as well as the payload, so damage to any of them shows.
  check.Word(static_cast<uint32_t>(XXH32(file.data() + at, file.size() - at, 0)));
  file += check.bytes;
}

std::string EncodeHeader(const ReplayInfo& info) {
  Out out, v;
  v.Bytes(info.gameVersion.data(), info.gameVersion.size());
  Field(out, Tag::GameVersion, v);
  // Emptied before each field; otherwise the field would also carry the bytes of the ones before
  // it.
  v = {};
  v.Word(info.dataHash);
  Field(out, Tag::DataHash, v);
  v = {};
  v.Byte(static_cast<uint8_t>(info.clock));
  v.Word(info.startClock);
  v.Word(info.startFrame);
  Field(out, Tag::Clock, v);
  v = {};
  v.Word(info.startedAt);
  Field(out, Tag::StartedAt, v);
  v = {};
  v.Bytes(info.options.data(), info.options.size());
  Field(out, Tag::Options, v);
  v = {};
  v.Bytes(info.switches.data(), info.switches.size());
  Field(out, Tag::Switches, v);
  v = {};
  v.Word(info.autoplay);
  Field(out, Tag::Autoplay, v);
  v = {};
  v.Word(info.gameMode);
  v.Word(info.ruleSet);
  v.Word(info.courseChoice);
  v.Word(info.network);
  Field(out, Tag::Game, v);
  v = {};
  v.Word(info.seed);
  Field(out, Tag::Seed, v);
  v = {};
  const ReplayRankingRow& r = info.ranking;
  v.Word(r.table);
  v.Word(r.row);
  v.Word(r.score);
  v.Bytes(r.name, sizeof r.name);
  v.Word(r.round);
  Field(out, Tag::Ranking, v);
  v = {};
  v.Word(info.scores[0]);
  v.Word(info.scores[1]);
  Field(out, Tag::Scores, v);
  v = {};
  v.Word(info.frames);
  v.Byte(info.finished ? 1 : 0);
  Field(out, Tag::Frames, v);
  // Left out when empty. The reader does not require it, and its absence leaves the string empty.
  if (!info.peerRecording.empty()) {
    v = {};
    v.Bytes(info.peerRecording.data(), info.peerRecording.size());
    Field(out, Tag::PeerRecording, v);
  }
  return out.bytes;
}

// --- reading ---
class In {
 public:
  // base is where these bytes begin in the file, so that FileOffset gives a place in the whole
  // file from inside a chunk.
  In(std::string_view bytes, size_t base) : bytes_(bytes), base_(base) {}
  bool Byte(uint8_t& b) {
    if (at_ >= bytes_.size()) return false;
    b = static_cast<uint8_t>(bytes_[at_++]);
    return true;
  }
  template <typename T>
  bool Word(T& value) {
    // at_ never passes the size, so the subtraction cannot wrap. A short read fails without moving
    // at_ or touching value.
    if (sizeof(T) > bytes_.size() - at_) return false;
    uint64_t bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) bits |= uint64_t{static_cast<uint8_t>(bytes_[at_ + i])} << (8 * i);
    at_ += sizeof(T);
    value = static_cast<T>(bits);
    return true;
  }
  bool Varint(uint64_t& v) {
    v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      uint8_t b = 0;
      if (!Byte(b)) return false;
      v |= static_cast<uint64_t>(b & 0x7F) << shift;
      // The tenth byte arrives at shift 63, where one bit is left of the 64: a value above 1 there
      // would overflow and is refused.
      if ((b & 0x80) == 0) return shift < 63 || b <= 1;
    }
    return false;
  }
  // out is a view into the caller's bytes, not a copy, and lives no longer than they do.
  bool Bytes(uint64_t size, std::string_view& out) {
    if (size > bytes_.size() - at_) return false;
    out = bytes_.substr(at_, size);
    at_ += size;
    return true;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }
  size_t FileOffset() const { return base_ + at_; }

 private:
  std::string_view bytes_;
  size_t base_;
  size_t at_ = 0;
};

std::string At(size_t offset) { return "at byte " + std::to_string(offset); }

// Fields may come in any order, and a repeated one replaces the earlier value. info is filled as
// the fields are read, so it may be half changed when this fails.
bool DecodeHeader(std::string_view payload, size_t base, ReplayInfo& info, std::string& message) {
  In in(payload, base);
  uint32_t seen = 0;
  while (!in.AtEnd()) {
    const size_t fieldAt = in.FileOffset();
    uint8_t tag = 0;
    uint64_t size = 0;
    std::string_view value;
    if (!in.Byte(tag) || !in.Varint(size) || !in.Bytes(size, value)) {
      message = "damaged " + At(fieldAt) + ": a header field runs past the header";
      return false;
    }
    In v(value, 0);
    bool ok = true;
    switch (static_cast<Tag>(tag)) {
      case Tag::GameVersion:
        info.gameVersion = std::string(value);
        break;
      case Tag::DataHash:
        ok = v.Word(info.dataHash);
        break;
      case Tag::Clock: {
        uint8_t clock = 0;
        // The chain reads in the order EncodeHeader wrote, and the clock's range is checked before
        // the byte is taken as a TapeClock.
        ok = v.Byte(clock) && clock <= static_cast<uint8_t>(TapeClock::Real) && v.Word(info.startClock) &&
             v.Word(info.startFrame);
        info.clock = static_cast<TapeClock>(clock);
        break;
      }
      case Tag::StartedAt:
        ok = v.Word(info.startedAt);
        break;
      case Tag::Options:
        info.options.assign(value.begin(), value.end());
        break;
      case Tag::Switches:
        info.switches.assign(value.begin(), value.end());
        break;
      case Tag::Autoplay:
        ok = v.Word(info.autoplay);
        break;
      case Tag::Game:
        ok = v.Word(info.gameMode) && v.Word(info.ruleSet) && v.Word(info.courseChoice) && v.Word(info.network);
        break;
      case Tag::Seed:
        ok = v.Word(info.seed);
        break;
      case Tag::Ranking: {
        ReplayRankingRow& r = info.ranking;
        std::string_view name;
        ok = v.Word(r.table) && v.Word(r.row) && v.Word(r.score) && v.Bytes(sizeof r.name, name) && v.Word(r.round);
        if (ok) std::memcpy(r.name, name.data(), sizeof r.name);
        // The name is stored as raw bytes at its full size, so the file need not hold a
        // terminator; the last byte is made one.
        r.name[sizeof r.name - 1] = 0;
        break;
      }
      case Tag::Scores:
        ok = v.Word(info.scores[0]) && v.Word(info.scores[1]);
        break;
      case Tag::Frames: {
        uint8_t finished = 0;
        ok = v.Word(info.frames) && v.Byte(finished) && finished <= 1;
        info.finished = finished != 0;
        break;
      }
      case Tag::PeerRecording:
        info.peerRecording = std::string(value);
        break;
      default:
        // A field this game does not know is skipped: a later game may add some.
        continue;
    }
    if (!ok) {
      message = "damaged " + At(fieldAt) + ": header field " + std::to_string(tag) + " is unreadable";
      return false;
    }
    // Unknown tags have already gone back to the loop's start. The bound keeps the shift within
    // the mask's 32 bits: tag 5 sets 0x20.
    if (tag < 32) seen |= 1u << tag;
  }
  // Without these the recording is refused. The other fields may be absent and then keep the
  // values info came with.
  for (const Tag needed : {Tag::GameVersion, Tag::DataHash, Tag::Clock, Tag::Options, Tag::Switches, Tag::Frames}) {
    if ((seen & (1u << static_cast<uint8_t>(needed))) == 0) {
      message = "damaged " + At(base) + ": the header lacks field " + std::to_string(static_cast<int>(needed));
      return false;
    }
  }
  return true;
}

bool DecodeStart(std::string_view payload, size_t base, std::vector<uint8_t>& state, std::string& message) {
  size_t faultAt = 0;
  if (UnpackZeroRuns(reinterpret_cast<const uint8_t*>(payload.data()), payload.size(), state, faultAt)) return true;
  message = "damaged " + At(base + faultAt) + ": the start state is unreadable";
  return false;
}

}  // namespace

// Mostly runs of zero bytes: each zero run, then the bytes up to the next
// run, each behind its length.
std::vector<uint8_t> PackZeroRuns(const std::vector<uint8_t>& bytes) {
  Out out;
  // The full size goes first, so that the reader knows when to stop. The bytes 0 0 0 0 5 0 7 pack
  // to 7, then 4 zeros, then 3 literals: 07 04 03 05 00 07.
  out.Varint(bytes.size());
  size_t at = 0;
  while (at < bytes.size()) {
    size_t zeros = 0;
    while (at + zeros < bytes.size() && bytes[at + zeros] == 0) ++zeros;
    at += zeros;
    // A literal ends where three zeros follow: a shorter run costs more to
    // name than to copy.
    size_t literal = 0;
    while (at + literal < bytes.size()) {
      const size_t i = at + literal;
      // One or two zeros at the very end stay in the literal, as no third can follow them.
      if (bytes[i] == 0 && i + 2 < bytes.size() && bytes[i + 1] == 0 && bytes[i + 2] == 0) break;
      ++literal;
    }
    // Each round moves on by at least one byte: with no zeros in front, the literal starts at a
    // byte that is not zero.
    out.Varint(zeros);
    out.Varint(literal);
    out.Bytes(bytes.data() + at, literal);
    at += literal;
  }
  return {out.bytes.begin(), out.bytes.end()};
}

bool UnpackZeroRuns(const uint8_t* packed, size_t size, std::vector<uint8_t>& bytes, size_t& faultAt) {
  In in(std::string_view(reinterpret_cast<const char*>(packed), size), 0);
  uint64_t total = 0;
  // No snapshot of the game comes near this; a larger claim is damage.
  constexpr uint64_t MaxBytes = 16u << 20;
  faultAt = 0;
  // Refused before the reserve, so a damaged size cannot ask for a huge block of memory.
  if (!in.Varint(total) || total > MaxBytes) return false;
  bytes.clear();
  bytes.reserve(total);
  while (bytes.size() < total) {
    faultAt = in.FileOffset();
    uint64_t zeros = 0, literal = 0;
    std::string_view run;
    // zeros is checked first, so that the next subtraction cannot wrap. With 7 bytes due and 4
    // zeros claimed, the literal may be 3 at most.
    if (!in.Varint(zeros) || !in.Varint(literal) || zeros > total - bytes.size() ||
        literal > total - bytes.size() - zeros || !in.Bytes(literal, run))
      return false;
    bytes.resize(bytes.size() + zeros, 0);
    bytes.insert(bytes.end(), run.begin(), run.end());
  }
  faultAt = in.FileOffset();
  // Bytes left over once the total is reached are a fault too, and faultAt then points to the
  // first of them.
  return in.AtEnd();
}

std::string EncodeReplay(const Replay& replay) {
  std::string file(Magic);
  Out format;
  format.Word(ReplayFormat);
  file += format.bytes;
  PutChunk(file, Chunk::Header, EncodeHeader(replay.info));
  const std::vector<uint8_t> start = PackZeroRuns(replay.start);
  PutChunk(file, Chunk::Start, std::string_view(reinterpret_cast<const char*>(start.data()), start.size()));
  const std::vector<uint8_t>& stream = replay.stream;
  // A stream of 10000 bytes becomes chunks of 4096, 4096 and 1808. An empty one writes none, and
  // the end chunk comes third.
  for (size_t at = 0; at < stream.size(); at += TapeChunkBytes) {
    const size_t size = std::min(TapeChunkBytes, stream.size() - at);
    PutChunk(file, Chunk::Tape, std::string_view(reinterpret_cast<const char*>(stream.data() + at), size));
  }
  // It has no payload; its presence tells a whole recording from one cut off exactly between two
  // chunks.
  PutChunk(file, Chunk::End, {});
  return file;
}

bool DecodeReplay(std::string_view bytes, Replay& replay, std::string& message) {
  replay = Replay();
  if (bytes.substr(0, Magic.size()) != Magic) {
    message = "not a recording of an Orbtide game";
    return false;
  }
  In in(bytes, 0);
  std::string_view magic;
  uint16_t format = 0;
  if (!in.Bytes(Magic.size(), magic) || !in.Word(format)) {
    message = "truncated " + At(bytes.size()) + ": the file ends inside its first line";
    return false;
  }
  if (format != ReplayFormat) {
    message = "recorded in replay format " + std::to_string(format) + "; this game reads format " +
              std::to_string(ReplayFormat);
    return false;
  }
  // Where each tape chunk's bytes begin, in the file and in the stream.
  std::vector<std::pair<size_t, size_t>> tapeChunks;
  int chunksRead = 0;
  bool ended = false;
  while (!in.AtEnd()) {
    const size_t chunkAt = in.FileOffset();
    if (ended) {
      message = "damaged " + At(chunkAt) + ": bytes after the end of the recording";
      return false;
    }
    uint8_t kind = 0;
    uint32_t size = 0;
    std::string_view payload, check;
    if (!in.Byte(kind) || !in.Word(size) || !in.Bytes(size, payload) || !in.Bytes(ChunkCheck, check)) {
      message = "truncated " + At(bytes.size()) + ": the chunk that starts " + At(chunkAt) + " goes on past the end";
      return false;
    }
    uint32_t stored = 0;
    // check holds exactly four bytes here, so this read cannot fail.
    In(check, 0).Word(stored);
    if (stored != static_cast<uint32_t>(XXH32(bytes.data() + chunkAt, ChunkHead + size, 0))) {
      message = "damaged " + At(chunkAt) + ": the chunk there fails its checksum";
      return false;
    }
    const size_t payloadAt = chunkAt + ChunkHead;
    // The first chunk must be the header and the second the start state. From the third on a tape
    // or an end chunk will do, and an unknown kind is refused everywhere.
    const auto expected = chunksRead == 0 ? Chunk::Header : chunksRead == 1 ? Chunk::Start : Chunk::Tape;
    const auto got = static_cast<Chunk>(kind);
    if (got != expected && !(chunksRead >= 2 && got == Chunk::End)) {
      message = "damaged " + At(chunkAt) + ": a chunk out of its place";
      return false;
    }
    ++chunksRead;
    switch (got) {
      case Chunk::Header:
        if (!DecodeHeader(payload, payloadAt, replay.info, message)) return false;
        break;
      case Chunk::Start:
        if (!DecodeStart(payload, payloadAt, replay.start, message)) return false;
        break;
      case Chunk::Tape:
        // Noted before the insert, while the stream's size is still the place where this piece
        // will begin.
        tapeChunks.emplace_back(payloadAt, replay.stream.size());
        replay.stream.insert(replay.stream.end(), payload.begin(), payload.end());
        break;
      case Chunk::End:
        ended = true;
        break;
    }
  }
  if (!ended) {
    message = "truncated " + At(bytes.size()) + ": the recording's end is missing";
    return false;
  }
  size_t faultAt = 0;
  std::string fault;
  // Run on the joined stream, so nothing on the tape has to fit within one chunk.
  if (!CheckTapeStream(replay.stream, faultAt, fault)) {
    size_t fileAt = 0;
    for (const auto& [file, stream] : tapeChunks) {
      // The pieces are in rising order, so the last one that begins at or before the fault wins.
      // Fault 5000 lies in the piece that begins at 4096, 904 bytes into its payload.
      if (stream <= faultAt) fileAt = file + (faultAt - stream);
    }
    message = "damaged " + At(fileAt) + ": " + fault + " on the tape";
    return false;
  }
  return true;
}
