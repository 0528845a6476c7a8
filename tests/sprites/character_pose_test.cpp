// The characters' poses: every picture of every character in every field
// state stays inside that character's pictures, and the figures with rules
// of their own run as they should.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "modes/modes.h"
#include "tests/rules/rules_fixture.h"
#include "tests/sprites/golden_values.h"

namespace {

class CharacterPoses : public RulesTest {
 protected:
  // Makes s the current player as well, which is why the tests can pass CurrentPlayer to
  // CharacterPose. FrameCount, FieldStateTimer and PoseFrame are left as they were; tests set
  // those they need through the returned reference to the live record.
  static PlayerStateRecord& Side(int16_t s, int16_t character, int16_t state) {
    CurrentPlayer = s;
    PlayerStateRecord& side = PlayerState[s];
    // Expected places follow from these: character 0 stands 40 outside the launcher, at 88 - 40 =
    // 48 on the left and 232 + 40 = 272 on the right, with its feet at 192 + 32 = 224.
    side.LauncherX = s == 0 ? 88 : 232;
    side.LauncherY = 192;
    side.Character = character;
    side.FieldState = state;
    return side;
  }
  static bool InRange(int16_t character, int16_t picture) {
    const CharacterEntry& entry = CharacterTable[character];
    for (int16_t i = 0; i < entry.rangeCount; ++i)
      if (picture >= entry.ranges[i].first && picture <= entry.ranges[i].last) return true;
    return false;
  }
  static std::vector<int16_t> Pictures(const PoseFigure& figure) {
    std::vector<int16_t> pictures;
    for (int16_t i = 0; i < figure.count; ++i) pictures.push_back(figure.pieces[i].picture);
    return pictures;
  }
};

// Every character in every field state from a few starting frames, 80
// frames each, with the timers as the side drawing leaves them: 23..1 in
// state 3, 15..1 in state 4 (counted down before the pose); PoseFrame counts
// from 0. visit(character, side, figure) sees each frame's figure.
template <typename Visit>
void SweepPoses(Visit visit) {
  ShellState.GameMode = 1;
  FieldLayout = 2;
  for (int16_t character = 0; character < 16; ++character) {
    for (int16_t state = 0; state <= 7; ++state) {
      for (const int32_t start : {0, 1, 7, 59, 123, 1000}) {
        CurrentPlayer = static_cast<int16_t>(character % 2);
        PlayerStateRecord& side = PlayerState[CurrentPlayer];
        side.LauncherX = CurrentPlayer == 0 ? 88 : 232;
        side.LauncherY = 192;
        side.Character = character;
        side.FieldState = state;
        // Reset once per run and not per frame: CharacterPose advances it in the losing state, and
        // those figures need the count to carry on to reach their later pictures.
        side.PoseFrame = 0;
        const int16_t timer = state == 3 ? 23 : state == 4 ? 15 : 0;
        for (int32_t f = 0; f < 80; ++f) {
          side.FrameCount = start + f;
          // In state 3 this gives 23 at f 0, 1 at f 22 and 23 again at f 23, so the timer does not
          // reach 0 there. The test for timer > 0 keeps the other states from dividing by zero.
          side.FieldStateTimer = static_cast<int16_t>(timer > 0 ? timer - f % timer : 0);
          visit(character, side, CharacterPose(CurrentPlayer));
        }
      }
    }
  }
}

TEST_F(CharacterPoses, EveryPictureIsOneOfTheCharactersOwn) {
  // ASSERT_TRUE returns from the lambda only: the rest of that figure is skipped and the sweep
  // goes on to the next. A figure with no pieces passes.
  SweepPoses([](int16_t character, const PlayerStateRecord& side, const PoseFigure& figure) {
    for (const int16_t picture : Pictures(figure))
      ASSERT_TRUE(InRange(character, picture))
          << "character " << character << " state " << side.FieldState << " frame " << side.FrameCount << " timer "
          << side.FieldStateTimer << " pose " << side.PoseFrame << ": " << picture;
  });
}

// The same sweep, every figure kept: one hash over each piece's picture, place
// and footing, against the golden file, so that no pose of any character in
// any state moves unseen.
TEST_F(CharacterPoses, EveryPoseOfEveryCharacterAsKept) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  const auto mix = [&hash](int64_t value) {
    // Each value is widened to eight bytes and mixed from the lowest up, so the hash depends
    // neither on the field's integer type nor on the machine's byte order.
    for (int byte = 0; byte < 8; ++byte) hash = (hash ^ static_cast<uint8_t>(value >> (8 * byte))) * 1099511628211ull;
  };
  // The order of the sweep is part of the hash: other starting frames or loops change it though no
  // pose has moved.
  SweepPoses([&mix](int16_t, const PlayerStateRecord&, const PoseFigure& figure) {
    // The count goes in first so that a figure without pieces leaves its mark too, and a piece
    // cannot pass from one figure to the next unnoticed.
    mix(figure.count);
    for (int16_t i = 0; i < figure.count; ++i) {
      mix(figure.pieces[i].picture);
      mix(figure.pieces[i].x);
      mix(figure.pieces[i].y);
      mix(figure.pieces[i].standing);
    }
  });
  const std::filesystem::path file = std::filesystem::path(TIDEPOP_TEST_DATA_DIR) / "sprites" / "golden_frames.txt";
  if (golden::Writing()) {
    golden::Write(file, "every_pose", hash);
    return;
  }
  const auto values = golden::Read(file);
  ASSERT_EQ(values.count("every_pose"), 1u) << file;
  EXPECT_EQ(values.at("every_pose"), hash) << "a pose changed (TIDEPOP_GOLDEN_WRITE=1 rewrites it)";
}

TEST_F(CharacterPoses, PoseStandsBesideTheLauncherOnBothSides) {
  struct Case {
    int16_t side, character, state, timer;
    int16_t picture, x, y;  // the pose piece: its feet on y
  };
  const Case cases[] = {
      {0, 0, 0, 0, 1017, 48, 224},  {1, 0, 0, 0, 1017, 272, 224},
      {0, 3, 4, 12, 1164, 56, 224},  // 18 - 12 = 6: third frame, leaning right
      {1, 3, 4, 6, 1166, 264, 224},  // leaning left, mirrored about its own place
      {0, 3, 6, 0, 1168, 56, 224},  {0, 9, 4, 5, 1426, 40, 224},
      {0, 6, 3, 6, 1268, 48, 224},   // S6[((24 - 6) / 2) % 10]
      {0, 7, 3, 20, 1575, 48, 232},  // on its way up, 8 pixels below its landing
      {0, 7, 3, 5, 1587, 48, 224},
  };
  for (const Case& c : cases) {
    PlayerStateRecord& side = Side(c.side, c.character, c.state);
    side.FrameCount = 0;
    side.FieldStateTimer = c.timer;
    const PoseFigure figure = CharacterPose(CurrentPlayer);
    ASSERT_EQ(figure.count, 1);
    EXPECT_EQ(figure.pieces[0].picture, c.picture) << c.character;
    EXPECT_EQ(figure.pieces[0].x, c.x) << c.character;
    EXPECT_EQ(figure.pieces[0].y, c.y) << c.character;
    EXPECT_TRUE(figure.pieces[0].standing);
  }
}

TEST_F(CharacterPoses, PlayerLosesInThirtySixFramesThenSways) {
  PlayerStateRecord& side = Side(0, 0, 5);
  std::vector<int16_t> pictures;
  for (int32_t f = 0; f < 40; ++f) {
    side.FrameCount = f;
    pictures.push_back(CharacterPose(CurrentPlayer).pieces[0].picture);
  }
  // Two pictures of six frames, six of three, then 1052 and 1053 for three each: 12 + 18 + 6 = 36.
  // PoseFrame then stays at 36 through the last four calls, and the sway from 1054 to 1055 goes by
  // FrameCount.
  const std::vector<int16_t> expected = {1050, 1050, 1050, 1050, 1050, 1050, 1051, 1051, 1051, 1051,
                                         1051, 1051, 1050, 1050, 1050, 1051, 1051, 1051, 1050, 1050,
                                         1050, 1051, 1051, 1051, 1050, 1050, 1050, 1051, 1051, 1051,
                                         1052, 1052, 1052, 1053, 1053, 1053, 1054, 1054, 1054, 1055};
  EXPECT_EQ(pictures, expected);
  EXPECT_EQ(side.PoseFrame, 36);
}

TEST_F(CharacterPoses, EveryLosingCharacterGreysItsField) {
  for (int16_t character = 0; character < 16; ++character) {
    ResetPlayfield();
    ClearGrids();
    BuildField(2, 0, {"1 1 2 2", " 3 3 4"}, 1);
    Side(0, character, 5);
    // The figure is thrown away: the call is made for its side effect, which in the losing state
    // turns field sprites to picture 279. One call greys only the lower row, 3 of the 7 bubbles.
    CharacterPose(CurrentPlayer);
    int grey = 0;
    for (const Sprite& s : SpriteTable) grey += s.Kind != 0 && s.Picture == 279;
    EXPECT_EQ(grey, 3) << character;  // the lower row
  }
}

TEST_F(CharacterPoses, ElevenCarriesItsCompanionAndThrowsWhenPleased) {
  PlayerStateRecord& side = Side(1, 11, 3);
  side.FrameCount = 9;
  side.FieldStateTimer = 12;
  const PoseFigure figure = CharacterPose(CurrentPlayer);
  ASSERT_EQ(figure.count, 3);
  EXPECT_EQ(Pictures(figure), (std::vector<int16_t>{1521, 1516, 1539}));
  EXPECT_EQ(figure.pieces[0].x, 272);
  EXPECT_EQ(figure.pieces[0].y, 144);  // 80 above the pose's feet
  EXPECT_EQ(figure.pieces[2].y, 180);
  side.FieldState = 0;
  EXPECT_EQ(CharacterPose(CurrentPlayer).count, 2);
}

TEST_F(CharacterPoses, FifteenBringsOutAPieceWhenPleased) {
  PlayerStateRecord& side = Side(0, 15, 3);
  side.FieldStateTimer = 16;  // (24 - 16) / 2 = 4: 1684, then one further
  const PoseFigure figure = CharacterPose(CurrentPlayer);
  ASSERT_EQ(figure.count, 2);
  EXPECT_EQ(figure.pieces[0].picture, 1685);
  EXPECT_EQ(figure.pieces[0].x, 80);
  EXPECT_EQ(figure.pieces[1].picture, 1683);
  EXPECT_EQ(figure.pieces[1].x, 44);
  side.FieldStateTimer = 20;
  EXPECT_EQ(Pictures(CharacterPose(CurrentPlayer)), (std::vector<int16_t>{1682}));
}

TEST_F(CharacterPoses, FifteenFallsApartAndShowsNothingForOneFrame) {
  PlayerStateRecord& side = Side(0, 15, 5);
  struct Step {
    int16_t pose;
    std::vector<int16_t> pictures;
    int16_t y;  // of every piece
  };
  // PoseFrame is set by hand, so the steps may jump. From 8 to 25 the pieces rise 34 pixels in 17
  // frames, 2 a frame; from 30 to 36 the first one falls 24 in 6, 4 a frame. The y of step 37 is
  // not compared, as that figure has no pieces.
  const Step steps[] = {
      {0, {1703}, 208},
      {6, {1706, 1707}, 208},
      {8, {1706, 1707}, 206},
      {25, {1706, 1708}, 172},
      {30, {1714, 1713}, 180},
      {36, {1714}, 204},
      {37, {}, 0},
      {38, {1715}, 208},
      {60, {1717}, 208},
  };
  for (const Step& s : steps) {
    side.PoseFrame = s.pose;
    const PoseFigure figure = CharacterPose(CurrentPlayer);
    EXPECT_EQ(Pictures(figure), s.pictures) << s.pose;
    for (int16_t i = 0; i < figure.count; ++i) EXPECT_EQ(figure.pieces[i].y, s.y) << s.pose;
    // The count goes on even in the frame that shows nothing, or the figure would stay gone.
    // Unlike character 0's, it does not stop at 36.
    EXPECT_EQ(side.PoseFrame, s.pose + 1);
  }
}

TEST_F(CharacterPoses, FourteenKeepsItsHeightWhilePleasedOrHit) {
  PlayerStateRecord& side = Side(0, 14, 0);
  side.FrameCount = 50;  // 50 % 80 = 50: coming down, 30 up
  PoseFigure figure = CharacterPose(CurrentPlayer);
  ASSERT_EQ(figure.count, 5);
  EXPECT_EQ(figure.pieces[0].picture, 1613);
  EXPECT_EQ(figure.pieces[0].x, 48);
  EXPECT_EQ(figure.pieces[0].y, 162);
  EXPECT_EQ(BodyY, 162);
  // k = 25 % 8 = 1: the side pieces out at 40 and 16 up
  EXPECT_EQ(figure.pieces[1].picture, 1617);
  EXPECT_EQ(figure.pieces[1].x, 8);
  EXPECT_EQ(figure.pieces[2].x, 88);
  EXPECT_EQ(figure.pieces[2].y, 146);
  // The height is kept in BodyY, which the pose in state 0 has just set, so that pose must come
  // first. By the frame count alone, 53 would be 27 up, at 192 - 27 = 165; 162 shows that the kept
  // height is used.
  side.FieldState = 3;
  side.FrameCount = 53;
  figure = CharacterPose(CurrentPlayer);
  EXPECT_EQ(figure.pieces[0].y, 162);
  EXPECT_EQ(Pictures(figure), (std::vector<int16_t>{1613, 1620, 1625, 1646, 1649}));
  side.FieldState = 4;
  side.FieldStateTimer = 1;
  figure = CharacterPose(CurrentPlayer);
  EXPECT_EQ(Pictures(figure), (std::vector<int16_t>{1613, 1627, 1631, 1740, 1726}));
  EXPECT_EQ(figure.pieces[0].y, 162);
  EXPECT_LE(std::abs(figure.pieces[0].x - 48), 2);
}

TEST_F(CharacterPoses, FourteenExplodesOnceWhenItLoses) {
  Side(1, 14, 5);
  std::vector<std::vector<int16_t>> frames;
  // FrameCount is not touched: the sequence moves on by the calls alone. Body and explosion
  // overlap in frame 8, then one explosion picture follows a frame, from 2118 at 9 to 2124 at 15.
  // From 16 on come the pictures that character 15 also ends with.
  for (int f = 0; f < 30; ++f) frames.push_back(Pictures(CharacterPose(CurrentPlayer)));
  EXPECT_EQ(frames[0], (std::vector<int16_t>{1650}));
  EXPECT_EQ(frames[6], (std::vector<int16_t>{1651}));
  EXPECT_EQ(frames[8], (std::vector<int16_t>{1652, 2117}));
  EXPECT_EQ(frames[9], (std::vector<int16_t>{2118}));
  EXPECT_EQ(frames[15], (std::vector<int16_t>{2124}));
  EXPECT_EQ(frames[16], (std::vector<int16_t>{1714}));
  EXPECT_EQ(frames[24], (std::vector<int16_t>{1715}));
  EXPECT_EQ(frames[29], (std::vector<int16_t>{1717}));
  int explosions = 0;
  for (int16_t effect : Sounds()) explosions += effect == 19;
  EXPECT_EQ(explosions, 1);
}

TEST_F(CharacterPoses, UnknownCharacterHasNoFigure) {
  // The first two lie just outside the characters 0 to 15, the last far beyond, so the number has
  // to be checked before it serves as an index.
  for (const int16_t character : {-1, 16, 999}) {
    Side(0, character, 0);
    EXPECT_EQ(CharacterPose(CurrentPlayer).count, 0);
  }
}

}  // namespace
