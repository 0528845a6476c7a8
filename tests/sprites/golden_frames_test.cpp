// Golden frames: exact hashes of whole frames of fields played by the
// computer, so that any change in what the side drawing and the sprite pass
// put on the screen shows up. The values live in one data file (see there
// for how to regenerate them).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "rules/rules.h"
#include "tests/sprites/field_driver.h"

namespace {

namespace fs = std::filesystem;

const fs::path GoldenFile = fs::path(TIDEPOP_TEST_DATA_DIR) / "sprites" / "golden_frames.txt";

std::map<std::string, uint64_t> ReadGolden() {
  std::map<std::string, uint64_t> values;
  std::ifstream in(GoldenFile);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string name, hex;
    if (words >> name >> hex) values[name] = std::stoull(hex, nullptr, 16);
  }
  return values;
}

// Rewrites one value in the data file, keeping its comments and order.
void WriteGolden(const std::string& name, uint64_t value) {
  std::ifstream in(GoldenFile);
  std::ostringstream out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(name + " ", 0) == 0) {
      char hex[24];
      std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(value));
      line = name + " " + hex;
    }
    out << line << '\n';
  }
  in.close();
  std::ofstream(GoldenFile) << out.str();
}

class GoldenFrames : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(spritetest::OpenBuiltPictures()); }
  void TearDown() override { spritetest::CloseBuiltPictures(); }

  static void Check(const std::string& name) {
    const uint64_t hash = spritetest::FrameHash();
    const fs::path dir = fs::path(testing::TempDir()) / "tidepop_sprites";
    fs::create_directories(dir);
    const fs::path png = dir / (name + ".png");
    spritetest::WriteFramePng(png.string());
    if (std::getenv("TIDEPOP_GOLDEN_WRITE") != nullptr) {
      WriteGolden(name, hash);
      std::printf("%s %016llx (%s)\n", name.c_str(), static_cast<unsigned long long>(hash), png.string().c_str());
      return;
    }
    const auto golden = ReadGolden();
    const auto it = golden.find(name);
    ASSERT_NE(it, golden.end()) << name << " missing from " << GoldenFile;
    EXPECT_EQ(it->second, hash) << name << ": the frame differs (see " << png << ")";
  }
};

TEST_F(GoldenFrames, VsFieldInMidPlay) {
  spritetest::StartVsField(2);
  for (int frame = 1; frame <= 400; ++frame) ASSERT_LT(spritetest::PlayVsFrame(), 0) << frame;
  Check("vs_mid_play");
}

TEST_F(GoldenFrames, OnePlayerFieldWithALoweredCeiling) {
  spritetest::StartOnePlayerField(3);
  int frame = 0;
  while (PlayerState[0].CeilingDrop < 2 && frame < 3000) {
    ASSERT_EQ(spritetest::PlayOnePlayerFrame(), 0) << frame;
    ++frame;
  }
  ASSERT_EQ(PlayerState[0].CeilingDrop, 2);
  for (int i = 0; i < 10; ++i) spritetest::PlayOnePlayerFrame();
  Check("one_player_lowered_ceiling");
}

}  // namespace
