// The music the build renders: every track the game can ask for exists,
// plays for the length its screen needs, and no two pieces are the same.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "audio/audio.h"
#include "audio/track_files.h"

namespace {

struct Measure {
  double length = 0, rms = 0, peak = 0;
  double decodedPeak = 0;  // of the file as a player decodes it
  long clipped = -1;
  double loudest = 0;  // dBFS over its loudest 50 ms, as the effects are measured
  bool loops = false;
  std::string signature;
};

Measure Read(int track) {
  char file[24];
  std::snprintf(file, sizeof file, "track%02d.txt", track);
  std::ifstream in(std::string(TIDEPOP_BINARY_DIR) + "/music_measurements/" + file);
  std::map<std::string, std::string> fields;
  std::string key, value;
  while (in >> key >> value) fields[key] = value;
  Measure m;
  m.length = std::atof(fields["length"].c_str());
  m.rms = std::atof(fields["rms"].c_str());
  m.peak = std::atof(fields["peak"].c_str());
  m.loops = fields["loop"] == "yes";
  m.decodedPeak = fields.count("decodedpeak") ? std::atof(fields["decodedpeak"].c_str()) : 0.0;
  m.clipped = fields.count("clipped") ? std::atol(fields["clipped"].c_str()) : -1;
  m.loudest = fields.count("loudest") ? std::atof(fields["loudest"].c_str()) : 0.0;
  m.signature = fields["signature"];
  return m;
}

const int Tracks[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21};

TEST(ShippedMusic, EveryTrackExistsAndMeasuresAsRendered) {
  for (int track : Tracks) {
    std::string path;
    ASSERT_TRUE(FindTrackFile(TIDEPOP_BINARY_DIR, static_cast<int16_t>(track), path)) << track;
    const Measure m = Read(track);
    EXPECT_NEAR(MeasureTrackMs(path) / 1000.0, m.length, 0.05) << track;
  }
  for (int16_t music = 0; music < MusicNumberCount; ++music) {
    std::string path;
    EXPECT_TRUE(FindTrackFile(TIDEPOP_BINARY_DIR, MusicTrackTable[music], path)) << "music " << music;
  }
}

TEST(ShippedMusic, PiecesAreDistinctAndEquallyLoud) {
  std::set<std::string> signatures;
  for (int track : Tracks) {
    const Measure m = Read(track);
    signatures.insert(m.signature);
    EXPECT_NEAR(m.rms, -17.7, 1.0) << track;
    EXPECT_LT(m.peak, -0.5) << track;
    // The encoder's peaks overshoot the mix: what a player decodes keeps
    // 1 dB of headroom and never reaches full scale.
    EXPECT_LT(m.decodedPeak, -1.0) << track;
    EXPECT_EQ(m.clipped, 0) << track;
    // Its loudest moments stand as loud as the effects (-11 dBFS over their
    // loudest 50 ms), not far above them.
    EXPECT_NEAR(m.loudest, -11.0, 3.0) << track;
  }
  EXPECT_EQ(signatures.size(), std::size(Tracks));
}

// Lengths and looping as the screens use them.
TEST(ShippedMusic, LengthsSuitTheirScreens) {
  const struct {
    int track;
    bool loops;
    double minSeconds, maxSeconds;
  } cases[] = {
      {11, false, 13.0, 16.5},    // title, about 15.5 s on screen
      {12, false, 5.0, 10.0},     // the final clear's fanfare
      {14, true, 12.8, 14.0},     // CONTINUE countdown: 160 frames of 80 ms, so it never restarts
      {15, false, 130.0, 150.0},  // ending and staff roll
      {21, false, 4.0, 6.5},      // game over scene
      {9, true, 30.0, 60.0},      // selection
      {10, true, 15.0, 25.0},     // encounter
      {13, true, 30.0, 60.0},     // name entry
      {8, true, 45.0, 75.0},      // waiting
      {2, true, 40.0, 180.0},    {3, true, 40.0, 180.0},  {4, true, 40.0, 180.0},
      {5, true, 40.0, 180.0},    {6, true, 40.0, 180.0},  {7, true, 40.0, 180.0},
      {16, true, 40.0, 180.0},   {17, true, 40.0, 180.0}, {18, true, 40.0, 180.0},
  };
  for (const auto& c : cases) {
    const Measure m = Read(c.track);
    EXPECT_EQ(m.loops, c.loops) << c.track;
    EXPECT_GE(m.length, c.minSeconds) << c.track;
    EXPECT_LE(m.length, c.maxSeconds) << c.track;
  }
}

}  // namespace
