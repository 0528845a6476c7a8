// The tape: readings recorded come back the same when played, whatever came
// between them; a tape that runs out ends the playing, and a game that reads
// something else than the tape holds is caught.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frame/input_tape.h"

namespace {

// A machine whose readings a test sets.
uint32_t MachineMs = 0;
uint32_t ReadMachineMs() { return MachineMs; }
std::vector<plat::Message> MachineMessages;
bool PollMachine(plat::Message& message) {
  if (MachineMessages.empty()) return false;
  message = MachineMessages.front();
  MachineMessages.erase(MachineMessages.begin());
  return true;
}
uint64_t StateHash = 0;
uint64_t ReadStateHash() { return StateHash; }

TapeStop StoppedWhy = TapeStop::Ended;
std::string StoppedDetail;
int Stops = 0;
void OnStop(TapeStop why, const std::string& detail) {
  StoppedWhy = why;
  StoppedDetail = detail;
  ++Stops;
}

// One reading of a game, and what it gave.
struct Reading {
  char kind;  // 't' clock, 'm' message, 'k' keys, 'p' pointer, 'u' music, 'f' frame
  uint32_t ms = 0;
  plat::Message message{};
  bool hasMessage = false;
  int key = -1;  // the key held (k)
  int32_t x = 0, y = 0;
  bool flag = false;  // the pointer's button, the music playing
};

struct Taken {
  uint32_t ticks = 0;
  bool got = false;
  plat::Message message{};
  uint8_t keys[TapeKeyBytes] = {};
  int32_t x = 0, y = 0;
  bool flag = false;
  bool operator==(const Taken& o) const {
    return ticks == o.ticks && got == o.got && message.type == o.message.type && message.a == o.message.a &&
           message.b == o.message.b && std::memcmp(keys, o.keys, sizeof keys) == 0 && x == o.x && y == o.y &&
           flag == o.flag;
  }
};

// Takes the readings from the machine (recording) or the tape (playing).
std::vector<Taken> TakeAll(const std::vector<Reading>& readings) {
  std::vector<Taken> taken;
  for (const Reading& r : readings) {
    Taken t;
    switch (r.kind) {
      case 't':
        MachineMs = r.ms;
        t.ticks = TapeTicks(ReadMachineMs);
        break;
      case 'm':
        MachineMessages.clear();
        if (r.hasMessage) MachineMessages.push_back(r.message);
        t.got = TapeMessage(t.message, PollMachine);
        break;
      case 'k':
        if (r.key >= 0) t.keys[r.key] = 0x80;
        TapeKeys(t.keys, t.keys + 256);
        break;
      case 'p':
        t.x = r.x;
        t.y = r.y;
        t.flag = r.flag;
        TapePointer(t.x, t.y, t.flag);
        break;
      case 'u':
        t.flag = TapeMusicPlaying(r.flag);
        break;
      case 'f':
        TapePresent(ReadStateHash);
        break;
    }
    if (Stops > 0) break;
    taken.push_back(t);
  }
  return taken;
}

// A wait of a frame as the headless game makes it: the clock a millisecond
// on per reading, the keys and the pump between; `key` (a byte of the
// snapshot, or from 256 on a word beside it) held from keyFrom to keyTo.
std::vector<Reading> Frames(int frames, uint32_t& ms, int keyFrom, int keyTo, int key = 32) {
  std::vector<Reading> readings;
  for (int f = 0; f < frames; ++f) {
    for (int i = 0; i < 80; ++i) {
      readings.push_back({'m'});
      readings.push_back({'k', 0, {}, false, f >= keyFrom && f < keyTo ? key : -1});
      readings.push_back({'t', ++ms});
    }
    readings.push_back({'f'});
  }
  return readings;
}

class Tape : public ::testing::Test {
 protected:
  void SetUp() override {
    Stops = 0;
    SetTapeStopHandler(OnStop);
  }
  void TearDown() override {
    StopTape();
    SetTapeStopHandler(nullptr);
  }
  // Records the readings from a clock last read at startMs, then plays them.
  std::vector<Taken> RecordAndPlay(TapeClock clock, uint32_t startMs, const std::vector<Reading>& readings,
                                   std::vector<Taken>& recorded) {
    StopTape();
    MachineMs = startMs;
    TapeTicks(ReadMachineMs);
    StartTapeRecording(clock);
    recorded = TakeAll(readings);
    stream = TapeStream();
    StopTape();
    StartTapePlayback(stream, clock, TapeStartClock());
    // The machine gives nothing while a tape plays.
    MachineMs = 0;
    std::vector<Reading> silent = readings;
    for (Reading& r : silent) r = {r.kind};
    return TakeAll(silent);
  }
  std::vector<uint8_t> stream;
};

TEST_F(Tape, WhatWasReadComesBackReadingForReading) {
  uint32_t ms = 5000;
  std::vector<Reading> readings = Frames(3, ms, 1, 2);
  // A pause of the clock, a music notice, typed text, the pointer, the music.
  ms += 700;
  readings.push_back({'t', ms});
  readings.push_back({'m', 0, {plat::MessageType::Char, 'A', 0}, true});
  readings.push_back({'m', 0, {plat::MessageType::MenuCommand, 40014, 0}, true});
  readings.push_back({'p', 0, {}, false, -1, 320, -4, true});
  readings.push_back({'p', 0, {}, false, -1, 320, -4, true});
  readings.push_back({'u', 0, {}, false, -1, 0, 0, true});
  readings.push_back({'t', ms - 3});  // a clock read by another thread gone backwards
  for (const Reading& r : Frames(2, ms, 0, 1)) readings.push_back(r);
  for (const TapeClock clock : {TapeClock::Virtual, TapeClock::Real}) {
    std::vector<Taken> recorded;
    const std::vector<Taken> played = RecordAndPlay(clock, 4990, readings, recorded);
    ASSERT_EQ(played.size(), recorded.size());
    for (size_t i = 0; i < played.size(); ++i) EXPECT_TRUE(played[i] == recorded[i]) << "reading " << i;
    EXPECT_EQ(Stops, 0) << StoppedDetail;
  }
}

// Every byte the keys' reading holds is kept when it alone changes: the
// snapshot's first and last, and each word beside it (a stick's command, its
// pause request, a pause key's tap, a pad's pause press).
TEST_F(Tape, AChangeOfAnyByteOfTheKeysIsKept) {
  for (const int key : {0, 32, 255, 256, 257, 258, 259, 260, 261, 262}) {
    uint32_t ms = 100;
    std::vector<Taken> recorded;
    const std::vector<Taken> played = RecordAndPlay(TapeClock::Virtual, 99, Frames(4, ms, 1, 3, key), recorded);
    ASSERT_EQ(played.size(), recorded.size()) << "byte " << key;
    for (size_t i = 0; i < played.size(); ++i)
      ASSERT_TRUE(played[i] == recorded[i]) << "byte " << key << ", reading " << i;
    EXPECT_EQ(Stops, 0) << StoppedDetail;
  }
}

TEST_F(Tape, ReadingsThatGiveWhatWasExpectedCostNothing) {
  uint32_t ms = 0;
  std::vector<Taken> recorded;
  RecordAndPlay(TapeClock::Virtual, 0, Frames(200, ms, 300, 300), recorded);
  // 200 frames of 80 waits, each with a pump, the keys and the clock: a few
  // bytes, the state hashes of the frames kept now and then.
  EXPECT_LT(stream.size(), 40u);
}

TEST_F(Tape, ARecordingCutOffEndsThePlayingWhereItEnds) {
  uint32_t ms = 0;
  const std::vector<Reading> readings = Frames(4, ms, 1, 3);
  std::vector<Taken> recorded;
  MachineMs = 0;
  TapeTicks(ReadMachineMs);
  StartTapeRecording(TapeClock::Virtual);
  TakeAll(readings);
  stream = TapeStream();  // cut here: the game goes on unrecorded
  StopTape();
  StartTapePlayback(stream, TapeClock::Virtual, TapeStartClock());
  std::vector<Reading> longer = readings;
  for (const Reading& r : Frames(2, ms, 0, 0)) longer.push_back({r.kind});
  const std::vector<Taken> played = TakeAll(longer);
  EXPECT_EQ(played.size(), readings.size());
  EXPECT_EQ(Stops, 1);
  EXPECT_EQ(StoppedWhy, TapeStop::Ended);
  EXPECT_FALSE(TapePlaying());
}

TEST_F(Tape, AGameThatReadsOtherwiseIsOutOfStep) {
  struct Case {
    const char* name;
    std::vector<Reading> played;
  };
  uint32_t ms = 100;
  const std::vector<Reading> recorded = {{'t', ms + 1}, {'k', 0, {}, false, 32}, {'f'}, {'t', ms + 2}};
  // The recorded keys change at the second reading: a game that reads the
  // clock there, or a frame, or a message, has left the recording.
  const Case cases[] = {
      {"clock for keys", {{'t'}, {'t'}}},
      {"message for keys", {{'t'}, {'m'}}},
      {"frame for keys", {{'t'}, {'f'}}},
  };
  for (const Case& c : cases) {
    Stops = 0;
    MachineMs = ms;
    TapeTicks(ReadMachineMs);
    StartTapeRecording(TapeClock::Virtual);
    TakeAll(recorded);
    stream = TapeStream();
    StopTape();
    StartTapePlayback(stream, TapeClock::Virtual, TapeStartClock());
    TakeAll(c.played);
    EXPECT_EQ(Stops, 1) << c.name;
    EXPECT_EQ(StoppedWhy, TapeStop::OutOfStep) << c.name;
    EXPECT_NE(StoppedDetail.find("the keys"), std::string::npos) << c.name << ": " << StoppedDetail;
  }
}

TEST_F(Tape, AFrameWhoseStateIsNotTheRecordedOneIsOutOfStep) {
  uint32_t ms = 0;
  const std::vector<Reading> readings = Frames(260, ms, 0, 0);
  StateHash = 7;
  MachineMs = 0;
  TapeTicks(ReadMachineMs);
  StartTapeRecording(TapeClock::Virtual);
  TakeAll(readings);
  stream = TapeStream();
  StopTape();
  StartTapePlayback(stream, TapeClock::Virtual, TapeStartClock());
  StateHash = 8;
  TakeAll(readings);
  EXPECT_EQ(Stops, 1);
  EXPECT_EQ(StoppedWhy, TapeStop::OutOfStep);
  EXPECT_NE(StoppedDetail.find("frame 250"), std::string::npos) << StoppedDetail;
}

TEST_F(Tape, AStreamIsCheckedEntryByEntry) {
  uint32_t ms = 0;
  std::vector<Taken> recorded;
  RecordAndPlay(TapeClock::Virtual, 0, Frames(3, ms, 1, 2), recorded);
  size_t at = 0;
  std::string fault;
  EXPECT_TRUE(CheckTapeStream(stream, at, fault)) << fault;
  std::vector<uint8_t> cut(stream.begin(), stream.end() - 1);
  EXPECT_FALSE(CheckTapeStream(cut, at, fault));
  std::vector<uint8_t> longer = stream;
  longer.push_back(0);
  EXPECT_FALSE(CheckTapeStream(longer, at, fault));
  EXPECT_EQ(at, stream.size());
  const std::vector<uint8_t> unknownKind = {0, 9};
  EXPECT_FALSE(CheckTapeStream(unknownKind, at, fault));
  EXPECT_EQ(at, 0u);
}

}  // namespace
