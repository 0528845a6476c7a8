// A recorded game as a file: a header (what made it, the options and
// settings it was played with, what it was, how it went), the state the game
// started from, and the tape of what the game took, frame by frame. The file
// is a line of text naming it, the format's number, then chunks, each with
// its length and a checksum, so that a damaged or cut file is refused with
// the byte where it goes wrong.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/input_tape.h"

constexpr uint16_t ReplayFormat = 1;

// The best-five row a game entered (table 0: none).
struct ReplayRankingRow {
  int16_t table = 0;  // 1 the puzzle table, 2 the VS CPU table
  int16_t row = 0;    // 0 for the best
  int32_t score = 0;  // in units of ten, as the table keeps it
  char name[4] = {};
  int16_t round = 0;
};
constexpr int16_t PuzzleTable = 1;
constexpr int16_t VsCpuTable = 2;

// What the game's network copy was (0: no network game).
constexpr int16_t NetworkHost = 1;
constexpr int16_t NetworkGuest = 2;

struct ReplayInfo {
  std::string gameVersion;
  uint64_t dataHash = 0;  // the data pack and maps the game was played on
  TapeClock clock = TapeClock::Virtual;
  uint32_t startClock = 0;        // the clock's last read before the game
  uint32_t startFrame = 0;        // frames presented before the game's first
  int64_t startedAt = 0;          // seconds since 1970, UTC
  std::vector<uint8_t> options;   // the option record, as the option file holds it
  std::vector<uint8_t> switches;  // the registry switches
  int16_t autoplay = 0;           // 1: the computer played side 0, 2: side 1, 3: both
  int16_t gameMode = -1;          // GameMode once chosen (-1: not yet)
  int16_t ruleSet = 0;
  int16_t courseChoice = 0;
  int16_t network = 0;  // NetworkHost or NetworkGuest for a network game
  uint32_t seed = 0;    // the random generator's state at the start
  ReplayRankingRow ranking;
  int32_t scores[2] = {};
  uint32_t frames = 0;
  bool finished = false;      // the game played to its end (else it was cut)
  std::string peerRecording;  // a network game: the other copy's file name
};

struct Replay {
  ReplayInfo info;
  std::vector<uint8_t> start;   // the game snapshot it starts from
  std::vector<uint8_t> stream;  // the tape
};

std::string EncodeReplay(const Replay& replay);
// False with a message that names the byte where the file goes wrong.
bool DecodeReplay(std::string_view bytes, Replay& replay, std::string& message);

// Bytes that are mostly zero (a snapshot, the difference of two), packed as
// runs of zeros and the bytes between them.
std::vector<uint8_t> PackZeroRuns(const std::vector<uint8_t>& bytes);
// False when packed is not whole; faultAt is then the offset of the run at fault.
bool UnpackZeroRuns(const uint8_t* packed, size_t size, std::vector<uint8_t>& bytes, size_t& faultAt);
