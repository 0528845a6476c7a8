// Golden frames: exact hashes of whole frames of fields played by the
// computer, so that any change in what the side drawing and the sprite pass
// put on the screen shows up. The values live in one data file (see there
// for how to regenerate them).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "rules/rules.h"
#include "tests/sprites/field_driver.h"
#include "tests/sprites/golden_values.h"

namespace {

namespace fs = std::filesystem;

const fs::path GoldenFile = fs::path(TIDEPOP_TEST_DATA_DIR) / "sprites" / "golden_frames.txt";

class GoldenFrames : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(spritetest::OpenBuiltPictures()); }
  void TearDown() override { spritetest::CloseBuiltPictures(); }

  static void Check(const std::string& name) { golden::CheckFrame(GoldenFile, name); }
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
