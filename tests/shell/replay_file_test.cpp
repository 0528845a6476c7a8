// The recording's file: what is written is read back whole; a file that is
// not one, is of another format, is cut short or damaged is refused with the
// byte where it goes wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/replay_file.h"

namespace {

Replay Sample() {
  Replay r;
  ReplayInfo& i = r.info;
  i.gameVersion = "9.8.7";
  i.dataHash = 0x0123456789abcdefULL;
  i.clock = TapeClock::Real;
  i.startClock = 77777;
  i.startFrame = 123;
  i.startedAt = 1700000000;
  i.options.assign(212, 3);
  i.switches.assign(20, 1);
  i.autoplay = 2;
  i.gameMode = 1;
  i.ruleSet = 2;
  i.courseChoice = 3;
  i.network = NetworkGuest;
  i.seed = 424242;
  i.ranking = {VsCpuTable, 2, 1234, {'A', 'B', 'C', 0}, 7};
  i.scores[0] = 1234;
  i.scores[1] = -5;
  i.frames = 4321;
  i.finished = true;
  i.peerRecording = "20250101-120000-network.replay";
  r.start.assign(3000, 0);
  for (size_t at = 0; at < r.start.size(); at += 97) r.start[at] = static_cast<uint8_t>(at);
  // A tape of 10000 bytes (three chunks): short clock entries.
  for (int n = 0; n < 5000; ++n) r.stream.insert(r.stream.end(), {0, 20});
  r.stream.insert(r.stream.end(), {3, 7});
  return r;
}

TEST(ReplayFile, WhatIsWrittenIsReadBackWhole) {
  const Replay written = Sample();
  Replay read;
  std::string message;
  ASSERT_TRUE(DecodeReplay(EncodeReplay(written), read, message)) << message;
  const ReplayInfo& a = written.info;
  const ReplayInfo& b = read.info;
  EXPECT_EQ(b.gameVersion, a.gameVersion);
  EXPECT_EQ(b.dataHash, a.dataHash);
  EXPECT_EQ(b.clock, a.clock);
  EXPECT_EQ(b.startClock, a.startClock);
  EXPECT_EQ(b.startFrame, a.startFrame);
  EXPECT_EQ(b.startedAt, a.startedAt);
  EXPECT_EQ(b.options, a.options);
  EXPECT_EQ(b.switches, a.switches);
  EXPECT_EQ(b.autoplay, a.autoplay);
  EXPECT_EQ(b.gameMode, a.gameMode);
  EXPECT_EQ(b.ruleSet, a.ruleSet);
  EXPECT_EQ(b.courseChoice, a.courseChoice);
  EXPECT_EQ(b.network, a.network);
  EXPECT_EQ(b.seed, a.seed);
  EXPECT_EQ(b.ranking.table, a.ranking.table);
  EXPECT_EQ(b.ranking.row, a.ranking.row);
  EXPECT_EQ(b.ranking.score, a.ranking.score);
  EXPECT_STREQ(b.ranking.name, a.ranking.name);
  EXPECT_EQ(b.ranking.round, a.ranking.round);
  EXPECT_EQ(b.scores[0], a.scores[0]);
  EXPECT_EQ(b.scores[1], a.scores[1]);
  EXPECT_EQ(b.frames, a.frames);
  EXPECT_EQ(b.finished, a.finished);
  EXPECT_EQ(b.peerRecording, a.peerRecording);
  EXPECT_EQ(read.start, written.start);
  EXPECT_EQ(read.stream, written.stream);
}

// Where the chunks of the sample's file begin: after the first line and the
// format, each is a kind byte, a length of four bytes, the bytes, a checksum.
std::vector<size_t> ChunkStarts(const std::string& file) {
  std::vector<size_t> starts;
  size_t at = 17;
  while (at < file.size()) {
    starts.push_back(at);
    const auto size = static_cast<uint8_t>(file[at + 1]) | static_cast<uint8_t>(file[at + 2]) << 8 |
                      static_cast<uint8_t>(file[at + 3]) << 16 | static_cast<uint8_t>(file[at + 4]) << 24;
    at += 5 + size + 4;
  }
  return starts;
}

TEST(ReplayFile, FaultsAreRefusedWithTheirByte) {
  const std::string file = EncodeReplay(Sample());
  const std::vector<size_t> chunks = ChunkStarts(file);
  ASSERT_EQ(chunks.size(), 6u);  // header, start, three of the tape, end
  struct Case {
    std::string name;
    std::string bytes;
    std::string refusal;
  };
  std::vector<Case> cases = {
      {"not a replay", "PK\3\4 something else entirely", "not a recording of an Orbtide game"},
      {"empty", "", "not a recording of an Orbtide game"},
      {"another format", file.substr(0, 15) + std::string("\2\0", 2) + file.substr(17),
       "recorded in replay format 2; this game reads format 1"},
      {"cut in its first line", file.substr(0, 16), "truncated at byte 16"},
      {"without its end", file.substr(0, chunks[5]), "truncated at byte " + std::to_string(chunks[5])},
  };
  // Cut inside each chunk: the chunk that starts there goes on past the end.
  for (size_t c = 0; c < chunks.size(); ++c) {
    cases.push_back({"cut in chunk " + std::to_string(c), file.substr(0, chunks[c] + 3),
                     "the chunk that starts at byte " + std::to_string(chunks[c]) + " goes on past the end"});
  }
  // A byte changed in each chunk: that chunk fails its checksum.
  for (size_t c = 0; c + 1 < chunks.size(); ++c) {
    std::string damaged = file;
    damaged[chunks[c] + 7] ^= 0x10;
    cases.push_back({"damaged chunk " + std::to_string(c), damaged,
                     "damaged at byte " + std::to_string(chunks[c]) + ": the chunk there fails its checksum"});
  }
  std::string after = file + "x";
  cases.push_back({"bytes after the end", after, "damaged at byte " + std::to_string(file.size())});
  for (const Case& c : cases) {
    Replay read;
    std::string message;
    EXPECT_FALSE(DecodeReplay(c.bytes, read, message)) << c.name;
    EXPECT_NE(message.find(c.refusal), std::string::npos) << c.name << ": " << message;
  }
}

TEST(ReplayFile, AnUnreadableTapeEntryIsNamedByItsByteInTheFile) {
  Replay r = Sample();
  // A head byte no entry has, in the second tape chunk.
  const size_t bad = 4096 + 101;
  r.stream[bad] = 13;
  const std::string file = EncodeReplay(r);
  const std::vector<size_t> chunks = ChunkStarts(file);
  Replay read;
  std::string message;
  EXPECT_FALSE(DecodeReplay(file, read, message));
  const size_t entryAt = chunks[3] + 5 + (bad - 1 - 4096);
  EXPECT_NE(message.find("damaged at byte " + std::to_string(entryAt) + ": an unreadable entry on the tape"),
            std::string::npos)
      << message;
}

TEST(ReplayFile, ZeroRunsPackAndUnpackAnyBytes) {
  const std::vector<std::vector<uint8_t>> cases = {
      {}, {0}, {0, 0, 0, 0, 0}, {1, 2, 3}, {0, 0, 0, 5}, {5, 0, 0, 0}, {5, 0, 5, 0, 0, 5}, {0, 0, 7, 0, 0, 0, 0, 9},
  };
  for (const std::vector<uint8_t>& bytes : cases) {
    const std::vector<uint8_t> packed = PackZeroRuns(bytes);
    std::vector<uint8_t> unpacked;
    size_t faultAt = 0;
    EXPECT_TRUE(UnpackZeroRuns(packed.data(), packed.size(), unpacked, faultAt));
    EXPECT_EQ(unpacked, bytes);
    if (packed.size() > 1) {
      EXPECT_FALSE(UnpackZeroRuns(packed.data(), packed.size() - 1, unpacked, faultAt)) << bytes.size();
    }
  }
  std::vector<uint8_t> mostlyZero(100000, 0);
  mostlyZero[500] = 1;
  EXPECT_LT(PackZeroRuns(mostlyZero).size(), 16u);
}

}  // namespace
