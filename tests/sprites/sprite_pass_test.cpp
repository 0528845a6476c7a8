// The sprite passes over time: random draws in their order, a burst's whole
// life, the field shake, and the lowered ceiling of the one-player pass.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "graphics/pictures.h"
#include "rules/rules.h"
#include "state/shell_state.h"
#include "tests/graphics/test_archive.h"
#include "tests/sprites/numbered_pictures.h"
#include "tests/sprites/sprite_test_support.h"

namespace {

using spritetest::Draws;
using spritetest::S;

// Steps sprites directly, without an archive: these tests look at the frames that StepSprite
// returns and at the records it leaves behind.
class SpritePass : public testing::Test {
 protected:
  void SetUp() override {
    ResetRulesState();
    ShellState.GameMode = 1;
  }
  // One pass over the table as AnimateSprites runs it, returning what each
  // slot drew.
  static std::vector<std::pair<int16_t, SpriteFrame>> Pass(bool twoField) {
    std::vector<std::pair<int16_t, SpriteFrame>> drawn;
    for (int16_t slot = 0; slot < SpriteCount; ++slot) {
      // Kind is read when the loop reaches the slot, so a fragment thrown into a later slot is
      // stepped in the same pass as its burst.
      if (SpriteTable[slot].Kind == 0) continue;
      const SpriteFrame frame = StepSprite(slot, twoField);
      if (frame.drawn) drawn.emplace_back(slot, frame);
    }
    return drawn;
  }
};

TEST_F(SpritePass, RestingBubbleStartsABlinkWithOneChanceInNine) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SpriteTable[0] = S(2, 1, 301, 0);
    // The expected draw comes from the same seed that StepSprite is then given. Of the nine values
    // 0 to 8, 0 starts the blink.
    const bool blink = Draws(seed, {{0, 8}})[0] == 0;
    RandomState.Seed = seed;
    EXPECT_EQ(StepSprite(0, false).picture, blink ? 302 : 301) << seed;
  }
  SpriteTable[0] = S(2, 1, 506, 0);
  // An unchanged seed is the sign that no random number was taken.
  const uint32_t seed = RandomState.Seed;
  StepSprite(0, true);
  EXPECT_EQ(RandomState.Seed, seed) << "the two-field idle cycle draws nothing";
}

TEST_F(SpritePass, MarkerStartsABlinkWithOneChanceInSixteen) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SpriteTable[0] = S(14, 15, 696, 0);
    RandomState.Seed = seed;
    EXPECT_EQ(StepSprite(0, true).picture, Draws(seed, {{0, 15}})[0] == 0 ? 697 : 696) << seed;
  }
}

TEST_F(SpritePass, BurstThrowsAFragmentWithItsDrawsInOrder) {
  SpriteTable[3] = S(14, 5, 506, 6).At(90, 80).Owner(1);
  RandomState.Seed = 77;
  // The order of the ranges matters, since all draws come from one generator: sideways speed,
  // upward speed, then timer. Draws is called after the seed is set, so the test relies on it
  // leaving RandomState alone.
  const std::vector<int16_t> d = Draws(77, {{0, 8}, {0, 12}, {0, 3}});
  StepSprite(3, true);
  // In an otherwise empty table the fragment lands in the last slot.
  const Sprite& fragment = SpriteTable[SpriteCount - 1];
  EXPECT_EQ(fragment.Kind, 14);
  EXPECT_EQ(fragment.Behaviour, 6);
  EXPECT_EQ(fragment.Picture, 506);
  EXPECT_EQ(fragment.X, 90);
  EXPECT_EQ(fragment.Y, 80);
  // Subtracting 4 turns a draw of 0 to 8 into a speed of -4 to 4. The vertical draw is negated
  // because y grows downwards, so the fragment starts by rising or level.
  EXPECT_EQ(fragment.VelX, d[0] - 4);
  EXPECT_EQ(fragment.VelY, -d[1]);
  EXPECT_EQ(fragment.Timer, d[2]);
  EXPECT_EQ(fragment.AccelY, 3);
}

TEST_F(SpritePass, LoosenedBubbleFallsWithItsDrawsInOrder) {
  SpriteTable[0] = S(4, 10, 343, 0);
  RandomState.Seed = 5;
  // Same scheme as the burst, but with an upward draw of 0 to 6 and no draw for a timer.
  const std::vector<int16_t> d = Draws(5, {{0, 8}, {0, 6}});
  StepSprite(0, false);
  EXPECT_EQ(SpriteTable[0].Behaviour, 3);
  EXPECT_EQ(SpriteTable[0].VelX, d[0] - 4);
  EXPECT_EQ(SpriteTable[0].VelY, -d[1]);
  EXPECT_EQ(SpriteTable[0].AccelY, 4);
}

TEST_F(SpritePass, AppearingBubbleStartsItsIdleLoopAtARandomFrame) {
  struct Case {
    int16_t kind;
    uint16_t high;  // 0: no draw
  };
  // The upper bound depends on the kind: 0 to 4 for kind 9 and 0 to 7 for kind 3. Kinds 11 and 15
  // start at 0 and must leave the seed untouched, or every later draw would shift.
  for (const Case c : {Case{9, 4}, Case{3, 7}, Case{11, 0}, Case{15, 0}}) {
    SpriteTable[0] = S(c.kind, 14, 271, 4);
    RandomState.Seed = 31;
    StepSprite(0, true);
    EXPECT_EQ(SpriteTable[0].Behaviour, 1);
    EXPECT_EQ(SpriteTable[0].Timer, c.high == 0 ? 0 : Draws(31, {{0, c.high}})[0]) << c.kind;
    EXPECT_EQ(RandomState.Seed != 31, c.high != 0) << c.kind;
  }
}

// A burst bubble shows seven burst frames; then its fragment falls off the
// screen while a remnant rises for ten frames; then nothing is left.
TEST_F(SpritePass, BurstLivesSevenFramesThenFragmentAndRemnant) {
  SpriteTable[0] = S(14, 5, 280, 0).At(100, 120);
  std::vector<int16_t> pictures;
  int fragmentFrames = 0, remnantFrames = 0;
  int frames = 0;
  // The limit of 200 ends the loop if a sprite never goes away, and the check on frames below then
  // fails. Normally the first pass that draws nothing ends it.
  for (; frames < 200; ++frames) {
    const auto drawn = Pass(false);
    if (drawn.empty()) break;
    for (const auto& [slot, frame] : drawn) {
      // The burst and its remnant share slot 0, so whatever is drawn from another slot is the
      // fragment.
      if (slot != 0) {
        ++fragmentFrames;
        EXPECT_GE(frame.picture, 280 + 17);
        EXPECT_LE(frame.picture, 280 + 20);
      } else if (frame.picture == 139) {
        // The remnant climbs one pixel per frame: y 119 in its first frame, 110 in its tenth.
        EXPECT_EQ(frame.y, 120 - 1 - remnantFrames);
        ++remnantFrames;
      } else {
        pictures.push_back(frame.picture);
      }
    }
  }
  EXPECT_EQ(pictures, (std::vector<int16_t>{284, 285, 286, 287, 288, 289, 290}));
  EXPECT_EQ(remnantFrames, 10);
  EXPECT_GT(fragmentFrames, 3);
  EXPECT_LT(frames, 200);
  for (const Sprite& s : SpriteTable) EXPECT_EQ(s.Kind, 0);
}

TEST_F(SpritePass, FieldShakesInTheLastTwoShotsBeforeItComesDown) {
  struct Case {
    int16_t countdown;
    std::vector<int16_t> offsets;  // frames 0, 1, 2, ...
  };
  // The offsets cycle through 0, -1, 0, 1. With countdown 1 each lasts one frame, with countdown 2
  // three frames: frame 10 is in step 10 / 3 = 3, so the offset is 1. Countdowns 3 and 0 keep the
  // field still.
  const Case cases[] = {
      {1, {0, -1, 0, 1, 0, -1, 0, 1}},
      {2, {0, 0, 0, -1, -1, -1, 0, 0, 0, 1, 1, 1, 0}},
      {3, {0, 0, 0, 0, 0, 0}},
      {0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<int16_t> seen;
    PlayerState[1].CeilingCountdown = c.countdown;
    for (int32_t f = 0; f < static_cast<int32_t>(c.offsets.size()); ++f) {
      PlayerState[1].FrameCount = f;
      // Set up anew for each frame, so every offset is measured from the resting x of 100 and none
      // carries over.
      SpriteTable[0] = S(11, 2, 278, 0).Owner(1);
      seen.push_back(static_cast<int16_t>(StepSprite(0, true).x - 100));
    }
    EXPECT_EQ(seen, c.offsets) << "countdown " << c.countdown;
  }
  // Only the owner's field shakes.
  PlayerState[0].CeilingCountdown = 9;
  SpriteTable[0] = S(11, 2, 278, 0).Owner(0);
  EXPECT_EQ(StepSprite(0, true).x, 100);
}

// The map pieces' art (456..478) lies end to end, kind after kind: a piece
// placed by a stage map idles through every frame of its own and shows none
// of another kind's.
TEST_F(SpritePass, EachMapPieceIdlesThroughItsOwnFramesOnly) {
  constexpr int16_t FirstPieceKind = 15, FirstPieceFrame = 456, LastPieceFrame = 478;
  std::map<int16_t, int16_t> kindShowing;  // picture -> the kind that showed it
  for (int16_t kind = FirstPieceKind; kind <= LastKind; ++kind) {
    // Starting over for each kind leaves cell (4, 0) free for the next piece; its sprite slot is
    // then looked up through the grid.
    ResetRulesState();
    PlaceStageBubble1P(kind, 4, 0);
    const int16_t slot = PlayerState[0].GridSprite[4][0];
    for (int frame = 0; frame < 12; ++frame) {
      const int16_t picture = StepSprite(slot, false).picture;
      // When the picture is already known, emplace keeps the old entry and returns it, so a
      // picture shared by two kinds fails with both kinds named.
      const auto [at, added] = kindShowing.emplace(picture, kind);
      EXPECT_EQ(at->second, kind) << "picture " << picture << " shown by kinds " << at->second << " and " << kind;
    }
  }
  ASSERT_FALSE(kindShowing.empty());
  // The map is ordered by picture. First key 456, last key 478 and 23 entries together mean that
  // no frame in between was skipped.
  EXPECT_EQ(kindShowing.begin()->first, FirstPieceFrame);
  EXPECT_EQ(kindShowing.rbegin()->first, LastPieceFrame);
  EXPECT_EQ(kindShowing.size(), static_cast<size_t>(LastPieceFrame - FirstPieceFrame + 1));
}

// The ceiling pieces are solid blocks of their own colours; the test reads
// back which piece covers each 14-pixel row band of the field.
class LoweredCeiling : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ResetRulesState();
    gfxtest::ResetGraphicsWithWorkSurface();
    // The name includes the parameter's index, so each case gets its own folder even when the
    // cases run in parallel.
    archive_ = std::make_unique<gfxtest::TestArchive>(spritetest::RunningTestName());
    archive_->Write({{843, gfxtest::Solid(128, 31, 0x000043)},
                     {844, gfxtest::Solid(128, 14, 0x000044)},
                     {845, gfxtest::Solid(128, 17, 0x000045)},
                     {846, gfxtest::Solid(272, 31, 0x000046)},
                     {847, gfxtest::Solid(272, 14, 0x000047)},
                     {848, gfxtest::Solid(272, 17, 0x000048)}});
    ShellState.DataRoot = archive_->Dir().string();
    ASSERT_TRUE(OpenPictureArchive());
    LoadPictureRange(843, 848);
  }
  void TearDown() override {
    // The archive is closed while its files still have their owner; the owner goes afterwards.
    ClosePictureArchive();
    archive_.reset();
  }
  static uint16_t At(int x, int y) { return DisplayState.WorkSurface.Row(y)[x]; }
  std::unique_ptr<gfxtest::TestArchive> archive_;
};

TEST_P(LoweredCeiling, SlicesThenTheBottomPiece) {
  struct Case {
    int16_t layout, drop;
    std::vector<uint32_t> bands;  // colour at y = 22 + 14 i + 1, i = 0, 1, ...
  };
  // From drop 2 on, the piece is 31 tall and the rows above it are 14-pixel slices, one for each
  // drop beyond 2. At drop 4, slices fill y 22 to 49 and the piece covers 50 to 80, reaching three
  // pixels into the fifth band. Layout 1 uses the narrow pieces, and layout 2 draws none.
  static const Case cases[] = {
      {0, 0, {0, 0}},
      {0, 1, {0x48, 0x48, 0}},  // 17 tall: reaches into the second band
      {0, 2, {0x46, 0x46, 0x46, 0}},
      {0, 4, {0x47, 0x47, 0x46, 0x46, 0x46, 0}},
      {1, 1, {0x45, 0x45, 0}},
      {1, 3, {0x44, 0x43, 0x43, 0x43, 0}},
      {2, 3, {0, 0}},
  };
  const Case& c = cases[GetParam()];
  FieldLayout = c.layout;
  PlayerState[0].CeilingDrop = c.drop;
  AnimateSprites1P();
  const int x = c.layout == 1 ? 100 : 28;
  for (size_t i = 0; i < c.bands.size(); ++i) {
    // Bands are probed one pixel below their top, which still hits a piece's three-pixel overhang.
    // The last, expected clear, is probed ten pixels down: for drop 4 that is 22 + 70 + 10 = 102.
    const int y = static_cast<int>(22 + 14 * i + (i == c.bands.size() - 1 ? 10 : 1));
    EXPECT_EQ(At(x, y), c.bands[i] == 0 ? 0 : gfxtest::Pixel(c.bands[i])) << "band " << i;
  }
  EXPECT_EQ(At(c.layout == 1 ? 90 : 20, 30), 0) << "nothing left of the field";
}

// Range leaves out its end, so the parameters 0 to 6 index the seven cases; a new case needs a
// higher bound.
INSTANTIATE_TEST_SUITE_P(Drops, LoweredCeiling, testing::Range(0, 7));

}  // namespace

namespace {

// Needs no tear-down of its own: destroying the fixture destroys pictures_, whose destructor
// closes the archive.
class SpritePassDrawing : public testing::Test {
 protected:
  void SetUp() override {
    ResetRulesState();
    ShellState.GameMode = 1;
    pictures_ = std::make_unique<spritetest::NumberedPictures>();
  }
  std::unique_ptr<spritetest::NumberedPictures> pictures_;
};

TEST_F(SpritePassDrawing, LaterSlotsCoverEarlierOnesAndHiddenOnesLeaveNoTrace) {
  // Slot 7 is filled before slot 2 at the same point, so finding 278 on top shows that the slot
  // number decides, not the order of assignment.
  SpriteTable[7] = S(11, 2, 278, 0).At(50, 60);
  SpriteTable[2] = S(14, 2, 139, 0).At(50, 60);
  SpriteTable[3] = S(1, 13, 479, 4).At(70, 60);             // waiting to appear: not drawn
  SpriteTable[4] = S(14, 16, 707, 3).At(90, 60).Vel(2, 2);  // attacks fly only in the two-field pass
  AnimateSprites1P();
  EXPECT_EQ(spritetest::NumberedPictures::At(50, 60), 278);
  EXPECT_EQ(spritetest::NumberedPictures::At(70, 60), -1);
  EXPECT_EQ(spritetest::NumberedPictures::At(90, 60), -1);
  // Without clearing, pixels from the first pass could satisfy the checks on the second.
  spritetest::NumberedPictures::Clear();
  AnimateSprites2P();
  EXPECT_EQ(spritetest::NumberedPictures::At(50, 60), 278);
  EXPECT_EQ(spritetest::NumberedPictures::At(70, 60), -1);
  // One step of (2, 2) from (90, 60). Had the one-player pass moved the attack as well, it would
  // now be at (94, 64).
  EXPECT_EQ(spritetest::NumberedPictures::At(92, 62), 709);
}

}  // namespace
