// What DrawPlayerSide puts where, read back from pictures that are single
// pixels coloured with their own numbers; and the rule steps it runs.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "tests/rules/rules_fixture.h"
#include "tests/sprites/numbered_pictures.h"

namespace {

using spritetest::NumberedPictures;

// Fixture with the numbered archive open for one test, so that a pixel of the work surface names
// the picture drawn there.
class SideDrawing : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // Made after the base set-up, so the work surface and data root chosen by the archive's
    // constructor are the ones in force during the test.
    pictures_ = std::make_unique<NumberedPictures>();
    ShellState.AttractActive = 1;  // no score text unless a test wants it
  }
  static int32_t At(int32_t x, int32_t y) { return NumberedPictures::At(x, y); }

  // Side `s` of a VS field with two colour rows, ready to draw.
  static PlayerStateRecord& VsSide(int16_t s, int16_t character) {
    BuildField(2, s, {"1 1 2 2 1 1 2 2"}, 1);
    PlayerStateRecord& side = PlayerState[s];
    side.Character = character;
    return side;
  }
  // The global and the argument name the same side, as they do in the frame driver.
  static void Draw(int16_t s) {
    CurrentPlayer = s;
    DrawPlayerSide(CurrentPlayer);
  }

  void TearDown() override {
    // Destroying the pictures closes the archive, and that happens before the base fixture tears
    // its own state down.
    pictures_.reset();
    RulesTest::TearDown();
  }

  std::unique_ptr<NumberedPictures> pictures_;
};

// One expected pixel; picture -1 means that the place is still cleared.
struct Placed {
  int32_t x, y, picture;
};

TEST_F(SideDrawing, EveryPartInItsPlaceOnBothSides) {
  struct Case {
    int16_t side, character;
    std::vector<Placed> expected;
  };
  // Side 1 mirrors side 0 about the 320-pixel screen: each x is 320 minus its counterpart, so 88
  // becomes 232 and 24 becomes 296, while y stays the same. The incoming attack of 9 shows as one
  // picture 712 and two of 711, with the fourth place empty.
  const Case cases[] = {
      {0,
       0,
       {{88, 200, 825},
        {136, 200, 830},
        {128, 216, 831},
        {88, 192, 533},
        {128, 208, 560},
        {48, 224, 1017},
        {144, 176, 712},
        {132, 176, 711},
        {124, 176, 711},
        {116, 176, -1},
        {24, 192, 805},
        {88, 186, 521}}},
      {1,
       2,
       {{232, 200, 836},
        {184, 200, 841},
        {192, 216, 842},
        {232, 192, 533},
        {192, 208, 560},
        {272, 224, 1095},
        {176, 176, 712},
        {188, 176, 711},
        {196, 176, 711},
        {204, 176, -1},
        {296, 192, 812},
        {232, 186, 521}}},
  };
  for (const Case& c : cases) {
    NumberedPictures::Clear();
    PlayerStateRecord& side = VsSide(c.side, c.character);
    side.LoadedKind = 3;
    side.NextKind = 4;
    side.IncomingAttack = 9;
    side.FrameCount = 115;  // 65 frames before the launcher fires by itself: a blink phase
    side.RisingGarbage[3] = RisingEntry{11, 2};
    Draw(c.side);
    for (const Placed& p : c.expected)
      EXPECT_EQ(At(p.x, p.y), p.picture) << "side " << c.side << " at " << p.x << "," << p.y;
  }
}

TEST_F(SideDrawing, CharacterFourteenBringsItsOwnLauncher) {
  PlayerStateRecord& side = VsSide(0, 14);
  side.Angle = 40;
  side.LoseFrame = 50;  // no bubbles on the launcher: its centre shows the cannon
  Draw(0);
  // Angle 40 gives picture 781, 20 past 761, so the offset here is half the angle. The two -1
  // checks below are at places where character 0 has pictures 825 and 830.
  EXPECT_EQ(At(88, 192), 761 + 20);
  EXPECT_EQ(At(96, 200), 760);
  EXPECT_EQ(At(88, 200), -1);
  EXPECT_EQ(At(136, 200), -1);
}

TEST_F(SideDrawing, BubblesOnTheLauncherFollowThePlayAndItsPictures) {
  PlayerStateRecord& vs = VsSide(0, 0);
  vs.LoadedKind = 3;
  vs.ClearFrame = 10;
  Draw(0);
  EXPECT_EQ(At(88, 192), 926 + 31) << "a VS field that is over shows no bubbles";
  NumberedPictures::Clear();
  // Replaces the VS field by a one-player one. LoseFrame is set to show that, unlike in VS, the
  // end of play does not take the bubbles off the launcher.
  BuildField(0, 0, {"1 2"}, 0);
  PlayerState[0].LoadedKind = 3;
  PlayerState[0].NextKind = 2;
  PlayerState[0].LoseFrame = 10;
  Draw(0);
  EXPECT_EQ(At(160, 192), 322) << "one player: always, with the one-player pictures";
  EXPECT_EQ(At(200, 208), 301);
}

TEST_F(SideDrawing, ScoreShowsNineColumnsAndTheTrailingZero) {
  ShellState.AttractActive = 0;
  struct Case {
    int16_t side, mode;
    int32_t score;
    std::vector<Placed> expected;  // 8-pixel glyphs: picture = code + 76
  };
  // Side 0 has its label at x 8 and 16, nine digit columns from 24 to 88, and a fixed zero at 96.
  // A score of 12 therefore puts 1 at 80 and 2 at 88 and reads as 120; a score of 0 leaves all
  // nine columns blank. Side 1 has the same layout 208 pixels further right.
  const Case cases[] = {
      {0, 1, 0, {{8, 4, 'P' + 76}, {16, 4, '1' + 76}, {24, 4, -1}, {88, 4, -1}, {96, 4, '0' + 76}}},
      {0, 1, 12, {{80, 4, '1' + 76}, {88, 4, '2' + 76}, {96, 4, '0' + 76}}},
      {1, 2, 7, {{216, 4, 'P' + 76}, {224, 4, '2' + 76}, {296, 4, '7' + 76}, {304, 4, '0' + 76}}},
      {1, 1, 7, {{216, 4, -1}, {304, 4, -1}}},  // the computer's score is not shown
  };
  for (const Case& c : cases) {
    NumberedPictures::Clear();
    VsSide(c.side, 0).Score = c.score;
    ShellState.GameMode = c.mode;
    Draw(c.side);
    for (const Placed& p : c.expected) EXPECT_EQ(At(p.x, p.y), p.picture) << c.score << " at " << p.x;
  }
}

TEST_F(SideDrawing, AutoFireCountdownTicksEveryTwelveFrames) {
  struct Case {
    int16_t fieldState;
    std::vector<int32_t> ticks;  // frames since the last shot with effect 3
  };
  // With no shot fired, the frame count itself is the time waited. Ticks run from 109 in steps of
  // 12 up to 169, the last before the shot at 180; states 5 and 6 silence them.
  for (const Case& c : {Case{0, {109, 121, 133, 145, 157, 169}}, Case{6, {}}, Case{5, {}}}) {
    PlayerStateRecord& side = VsSide(0, 0);
    std::vector<int32_t> ticks;
    for (int32_t e = 100; e <= 185; ++e) {
      side.FieldState = c.fieldState;
      side.FrameCount = e;
      SetRulesSoundLogging(true);
      Draw(0);
      for (int16_t effect : Sounds())
        if (effect == 3) ticks.push_back(e);
    }
    EXPECT_EQ(ticks, c.ticks) << "state " << c.fieldState;
  }
}

TEST_F(SideDrawing, CountdownDigitsBlinkSixFramesOnAndSixOff) {
  struct Case {
    int32_t elapsed, picture;
  };
  // Each 12-frame cycle shows a digit picture for six frames and then 805 for six. The digit drops
  // by one per cycle: (169 - 109) / 12 = 5 cycles after 804 gives 799. Frame 108 is just before
  // the countdown and draws nothing.
  const Case cases[] = {{108, -1},  {109, 804}, {114, 804}, {115, 805}, {120, 805},
                        {121, 803}, {169, 799}, {174, 799}, {175, 805}, {180, 805}};
  for (const Case& c : cases) {
    NumberedPictures::Clear();
    PlayerStateRecord& side = VsSide(0, 0);
    side.FrameCount = c.elapsed;
    Draw(0);
    EXPECT_EQ(At(24, 192), c.picture) << c.elapsed;
  }
}

// The guide's dots: every fourth sub-step of the predicted flight, shifted
// by one sub-step each frame; a useful path blinks.
TEST_F(SideDrawing, GuideCrawlsAlongThePathAndBlinksWhenItWouldHit) {
  PlayerStateRecord& side = VsSide(0, 0);
  side.GuideOn = 1;
  side.LoadedKind = 1;
  side.Angle = 31;
  struct Dot {
    std::set<std::pair<int, int>> at;
    int32_t phase;
  };
  // Predicts the dots from the flight simulation itself. The callback captures nothing, so the
  // phase and the collected points travel through the context pointer. In frame 1 the phase is 1
  // and sub-steps 1, 5, 9 and so on count; the y limit matches the area that drawnDots scans.
  const auto expectedDots = [](int32_t frame) {
    Dot dots{{}, frame % 4};
    ShotSimulatePath(
        31,
        [](int32_t sub, int16_t x, int16_t y, void* context) {
          Dot& d = *static_cast<Dot*>(context);
          if (sub % 4 == d.phase && y < 170) d.at.insert({x, y});
        },
        &dots);
    return dots.at;
  };
  // Scans the field's 128 pixel columns, from 24 to 151. The dot picture depends on the loaded
  // kind: 813 for kind 1 here, 815 for kind 3 below.
  const auto drawnDots = []() {
    std::set<std::pair<int, int>> at;
    for (int y = 0; y < 170; ++y)
      for (int x = 24; x < 152; ++x)
        if (At(x, y) == 813) at.insert({x, y});
    return at;
  };
  std::vector<int32_t> blinks;
  for (int32_t frame = 1; frame <= 4; ++frame) {
    NumberedPictures::Clear();
    side.FrameCount = frame;
    Draw(0);
    // Read after the draw: 1 means that this frame showed a useful path, and the next frame then
    // hides the guide and sets it back to 0.
    blinks.push_back(side.GuideBlink);
    const auto dots = drawnDots();
    if (side.GuideBlink == 1) {
      EXPECT_EQ(dots, expectedDots(frame)) << frame;
      EXPECT_FALSE(dots.empty());
    } else {
      EXPECT_TRUE(dots.empty()) << "the frame after a useful path shows no guide";
    }
  }
  EXPECT_EQ(blinks, (std::vector<int32_t>{1, 0, 1, 0}));

  side.LoadedKind = 3;  // no colour 3 to hit: the guide shows every frame
  for (int32_t frame = 5; frame <= 6; ++frame) {
    NumberedPictures::Clear();
    side.FrameCount = frame;
    Draw(0);
    EXPECT_EQ(side.GuideBlink, 0);
    int dots = 0;
    for (int y = 0; y < 170; ++y)
      for (int x = 24; x < 152; ++x) dots += At(x, y) == 815;
    EXPECT_GT(dots, 3) << frame;
  }
  side.LoadedKind = KindStar;
  Draw(0);
  EXPECT_EQ(side.GuideBlink, 1) << "a star is always useful";
  // Cleared first, because a blink left over from the star would hide the guide by itself and the
  // check for no dots would prove nothing about the flight.
  side.GuideBlink = 0;
  side.ShotVelY = -4096;  // in flight: no guide
  NumberedPictures::Clear();
  Draw(0);
  EXPECT_EQ(side.GuideBlink, 0);
  for (int y = 0; y < 170; ++y)
    for (int x = 24; x < 152; ++x) ASSERT_NE(At(x, y), 819);
}

TEST_F(SideDrawing, FieldStateIsTakenAgainWhenItsTimerRunsOut) {
  PlayerStateRecord& side = VsSide(0, 0);
  // A timer of 2 lasts two draws: the first leaves 1 and keeps state 3, the second reaches 0 and
  // the state is worked out afresh, giving 0 for this nearly empty field.
  side.FieldState = 3;
  side.FieldStateTimer = 2;
  Draw(0);
  EXPECT_EQ(side.FieldState, 3);
  EXPECT_EQ(side.FieldStateTimer, 1);
  Draw(0);
  EXPECT_EQ(side.FieldStateTimer, 0);
  EXPECT_EQ(side.FieldState, 0);
}

TEST_F(SideDrawing, LostFieldGreysOneRowPerFrameFromTheBottom) {
  BuildField(2, 0, {"1 1 2 2", " 3 3 4", "5 5"}, 1);
  PlayerStateRecord& side = PlayerState[0];
  side.FieldState = 5;
  const auto rowEmpty = [&](int r) {
    for (int c = 0; c < 8; ++c)
      if (side.Grid[c][r] != 0) return false;
    return true;
  };
  for (int frame = 1; frame <= 3; ++frame) {
    Draw(0);
    // Rows empty from the highest index down: frame 1 clears row 2, frame 2 row 1 and frame 3 row
    // 0.
    for (int r = 0; r < 3; ++r) EXPECT_EQ(rowEmpty(r), r >= 3 - frame) << "frame " << frame << " row " << r;
  }
  // The rows hold 4, 3 and 2 bubbles. Their grid cells are empty by now, but all 9 sprites remain,
  // with behaviour 2 and the grey picture 279.
  EXPECT_EQ(CountBehaviour(2), 9);
  for (const Sprite& s : SpriteTable) {
    if (s.Kind != 0) {
      EXPECT_EQ(s.Picture, 279);
    }
  }
}

}  // namespace
