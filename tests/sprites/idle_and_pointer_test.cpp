// The player's figure between the fields, and aiming with the pointer.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "modes/character_idle.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "tests/platform/test_dir.h"
#include "tests/rules/rules_fixture.h"
#include "tests/sprites/sprite_test_support.h"

namespace {

class IdleAnimationTest : public RulesTest {
 protected:
  // Both ends are included, and both sides get the same frame count. Each call can move
  // IdleAnimation on, so the frames are asked for once each and in order.
  static std::vector<int16_t> Run(int32_t from, int32_t to) {
    std::vector<int16_t> pictures;
    for (int32_t f = from; f <= to; ++f) {
      PlayerState[0].FrameCount = PlayerState[1].FrameCount = f;
      pictures.push_back(CharacterIdlePicture());
    }
    return pictures;
  }
};

TEST_F(IdleAnimationTest, RoundStartsWithTheJuggleThenDrawsTheNextSequence) {
  const std::vector<int16_t> juggle = Run(1, 24);
  // Twelve pictures of two frames each fill frames 1 to 24.
  const std::vector<int16_t> expected = {989,  989,  999,  999,  1000, 1000, 1001, 1001, 1002, 1002, 1003, 1003,
                                         1004, 1004, 1005, 1005, 1006, 1006, 1007, 1007, 1008, 1008, 1009, 1009};
  EXPECT_EQ(juggle, expected);
  const int16_t next = spritetest::Draws(1, {{0, 5}})[0];
  // The next sequence is already chosen during frame 24, with its start set to the frame that
  // follows.
  EXPECT_EQ(IdleAnimation.Sequence, next);
  EXPECT_EQ(IdleAnimation.SequenceStart, 25);
  const IdleSequence& sequence = IdleSequences[next];
  const std::vector<int16_t> after = Run(25, 28);
  EXPECT_EQ(after, (std::vector<int16_t>{sequence.pictures[0], sequence.pictures[0], sequence.pictures[1],
                                         sequence.pictures[1]}));
}

TEST_F(IdleAnimationTest, CheersForTheLeftSideAndDroopsForTheRight) {
  // Frame 1 puts the animation at the start of a round, so the later jump to frame 12 falls inside
  // the juggle.
  Run(1, 1);
  PlayerState[0].FieldState = 6;
  EXPECT_EQ(Run(12, 15), (std::vector<int16_t>{1010, 1010, 1011, 1011}));
  PlayerState[0].FieldState = 5;
  PlayerState[1].FieldState = 6;
  EXPECT_EQ(Run(12, 15), (std::vector<int16_t>{1015, 1015, 1016, 1016}));
  EXPECT_EQ(IdleAnimation.Sequence, 2) << "no sequence is drawn meanwhile";
}

TEST_F(IdleAnimationTest, ANewRoundStartsOverFromTheJuggle) {
  // Leftovers of an earlier round; frame 1 must discard them although 500 lies far ahead of it.
  IdleAnimation.Sequence = 4;
  IdleAnimation.SequenceStart = 500;
  EXPECT_EQ(Run(1, 3), (std::vector<int16_t>{989, 989, 999}));
}

// A recorded game starts from the record as it lay in memory, so the running
// sequence may be any number: one outside the six shows the sway, from its
// first picture, instead of reading past the table.
TEST_F(IdleAnimationTest, ASequenceNumberOutsideTheSixShowsTheSway) {
  for (const int sequence : {-1, 6, 32767}) {
    Run(1, 1);
    IdleAnimation.Sequence = static_cast<int16_t>(sequence);
    IdleAnimation.SequenceStart = 10;
    EXPECT_EQ(Run(10, 15), (std::vector<int16_t>{989, 989, 990, 990, 991, 991})) << sequence;
  }
}

class PointerAim : public RulesTest {
 protected:
  // Stops the platform even when a test ends early, and before the rules state is taken down.
  void TearDown() override {
    plat::Stop();
    RulesTest::TearDown();
  }
  // The pointer at screen x (the display is 640 wide: display x = 2 x).
  static void StartWithPointerAt(int32_t x) {
    // The pointer comes from a script file that moves it at time 0, so no real input device is
    // needed.
    const auto path = plat_test::FreshTestDir() / "script.txt";
    std::ofstream(path) << "0 move " << x << " 100\n";
    plat::StartOptions options;
    options.backend = plat::Backend::Headless;
    options.scriptFile = path.string();
    ASSERT_TRUE(plat::Start(options));
    ASSERT_TRUE(plat::OpenDisplay(640, 480, "Orbtide"));
  }
};

TEST_F(PointerAim, PointerSetsTheAngleAcrossTheDisplay) {
  struct Case {
    int32_t keySet, screenX;
    int16_t angle, commandBefore, command;
  };
  const Case cases[] = {
      {4, 0, 31, 0, 71},    // left edge: angle 61
      {4, 160, 31, 3, 0},   // the middle is the angle it has
      {4, 160, 20, 0, 41},  // 61 - 320 * 61 / 640 = 31
      {4, 319, 31, 0, 11},  // 638 * 61 / 640 truncates to 60: angle 1
      {4, 100, 31, 1, 1},   // a fire stays a fire
      {1, 0, 31, 3, 3},     // keys: the pointer is not read
  };
  for (const Case& c : cases) {
    StartWithPointerAt(c.screenX);
    GameConfig.keyBinding[0].keySet = c.keySet;
    PlayerState[0].Angle = c.angle;
    PlayerState[0].Command = c.commandBefore;
    ApplyPointerAim(0);
    EXPECT_EQ(PlayerState[0].Command, c.command) << c.screenX;
    plat::Stop();
  }
}

}  // namespace
