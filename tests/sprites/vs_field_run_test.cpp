// Two computer-played fields drawn headless: bubbles burst and fall, garbage
// rises and joins the grid, both characters change pose. A few frames are
// written as PNGs for looking at.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "rules/rules.h"
#include "tests/platform/test_dir.h"
#include "tests/sprites/field_driver.h"

namespace {

namespace fs = std::filesystem;

// An existing directory is fine, so a rerun writes into the same one; a failure to create it
// throws.
fs::path FrameDir(const char* name) {
  const fs::path dir = plat_test::TestDir() / name;
  fs::create_directories(dir);
  return dir;
}

// Gathers over the whole run: flags are only ever set and states only added, so one frame showing
// an event is enough.
struct RoundSeen {
  bool burst = false, falling = false, fragment = false, garbageRising = false, garbageJoined = false;
  std::set<int16_t> states[2];  // field states, which choose the poses
};

void Watch(RoundSeen& seen, const RisingEntry (&before)[2][RisingColumns]) {
  for (const Sprite& s : SpriteTable) {
    // What an empty slot still holds in Behaviour must not count.
    if (s.Kind == 0) continue;
    seen.burst |= s.Behaviour == 5;
    seen.falling |= s.Behaviour == 3;
    seen.fragment |= s.Behaviour == 6;
  }
  for (int16_t side = 0; side < 2; ++side) {
    const PlayerStateRecord& p = PlayerState[side];
    seen.states[side].insert(p.FieldState);
    for (int16_t c = 0; c < RisingColumns; ++c) {
      const RisingEntry& was = before[side][c];
      seen.garbageRising |= p.RisingGarbage[c].Kind != 0;
      // An entry joined if it emptied during the frame and its kind now stands in the grid at its
      // old row. The row is checked first because it indexes the grid.
      if (was.Kind != 0 && p.RisingGarbage[c].Kind == 0 && was.Row >= 0 && was.Row < GridRows &&
          p.Grid[c][was.Row] == was.Kind)
        seen.garbageJoined = true;
    }
  }
}

class VsFieldRun : public testing::Test {
 protected:
  // If this assertion fails, the test body is skipped, but TearDown still runs.
  void SetUp() override { ASSERT_TRUE(spritetest::OpenBuiltPictures()); }
  void TearDown() override { spritetest::CloseBuiltPictures(); }
};

TEST_F(VsFieldRun, BubblesBurstGarbageRisesAndBothCharactersChangePose) {
  const fs::path dir = FrameDir("vs");
  spritetest::StartVsField(2);
  RoundSeen seen;
  int32_t end = 6000;
  bool garbageShown = false;
  for (int32_t frame = 1; frame <= end; ++frame) {
    // Copied before the frame is played, since afterwards an entry that joined the grid is already
    // empty.
    RisingEntry before[2][RisingColumns];
    for (int s = 0; s < 2; ++s)
      for (int c = 0; c < RisingColumns; ++c) before[s][c] = PlayerState[s].RisingGarbage[c];
    // The run goes on for 60 frames past a result: one at frame 1500 makes 1560 the last.
    if (spritetest::PlayVsFrame() >= 0) end = frame + 60;
    Watch(seen, before);
    // True in one frame at most, so the first rising garbage gets a picture even between the
    // hundreds.
    const bool firstGarbage = !garbageShown && seen.garbageRising;
    garbageShown |= firstGarbage;
    if (frame % 100 == 0 || frame == end || firstGarbage) {
      char name[32];
      std::snprintf(name, sizeof name, "vs_%05d.png", static_cast<int>(frame));
      ASSERT_TRUE(spritetest::WriteFramePng((dir / name).string()));
    }
  }
  EXPECT_TRUE(seen.burst);
  EXPECT_TRUE(seen.falling);
  EXPECT_TRUE(seen.fragment);
  EXPECT_TRUE(seen.garbageRising);
  EXPECT_TRUE(seen.garbageJoined);
  for (int side = 0; side < 2; ++side) EXPECT_GE(seen.states[side].size(), 3u) << "side " << side;
  std::printf("frames in %s, round over at %d\n", dir.string().c_str(), static_cast<int>(end - 60));
}

}  // namespace
