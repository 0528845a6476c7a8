// Every sprite behaviour of both sprite passes: the sprite before one step,
// after it, and the picture the step draws.
#include <gtest/gtest.h>

#include <vector>

#include "rules/rules.h"
#include "state/shell_state.h"
#include "tests/sprites/sprite_test_support.h"

namespace {

using spritetest::S;

// The values of Row::twoField: false steps the sprite through the 1P pass, true through the 2P
// pass. Several behaviours exist in only one of the two.
constexpr bool P1 = false, P2 = true;

// The picture a step should draw. Picture and place are compared only when drawn is true, so the
// zeros in None mean nothing drawn, not picture 0 at 0, 0.
struct Drawn {
  bool drawn = false;
  int16_t picture = 0, x = 0, y = 0;
};
constexpr Drawn None{};
constexpr Drawn At(int16_t picture, int16_t x = 100, int16_t y = 100) { return Drawn{true, picture, x, y}; }

// Rows fill this by position: one ending in 9, 0, 1 sets countdown, frame and outgoing, and one
// ending in 9, 0, 0, 1 expects a score of 1. All four are integers, so swapped fields would still
// compile.
struct Row {
  const char* name;
  bool twoField;
  Sprite before, after;
  Drawn drawn;
  // The default of 9 leaves the field still, so only rows that give 1 or 2 expect a picture beside
  // its sprite.
  int16_t countdown = 9;  // the owner's CeilingCountdown (1 and 2 shake the field)
  // The frame picks the side of the shake: at countdown 1, frames 1 and 5 draw one pixel to the
  // left; at countdown 2, frames 9 and 10 draw one to the right. The sprite itself does not move.
  int32_t frame = 0;      // the owner's FrameCount
  // Every row checks this and the score, so the default 0 also asserts that a step which should
  // pay nothing pays nothing.
  int16_t outgoing = 0;   // the owner's OutgoingAttack after the step
  int32_t score = 0;      // the owner's Score after the step
};

// A freed sprite loses only its kind and behaviour. The argument is therefore the sprite as the
// step leaves it, already moved and counted: a fall from y 239 at speed 2 is written as freed at y
// 241.
Sprite Freed(Sprite s) {
  s.Kind = 0;
  s.Behaviour = 0;
  return s;
}

const std::vector<Row>& Rows() {
  // At rest the counter moves first and the picture follows it: the star at counter 1 goes to 2
  // and draws 271 + 2 = 273, and at 4 it wraps to 0 and draws 271. Falling adds the acceleration
  // before moving: speed -3 with acceleration 2 becomes -1, so y goes from 100 to 99, not 97.
  // Sprites freed outside the field draw nothing, while drift out and pop still draw in the step
  // that frees them.
  static const std::vector<Row> rows = {
      // 1: grid bubble at rest
      {"1P star loops over five frames", P1, S(9, 1, 271, 4), S(9, 1, 271, 0), At(271)},
      {"1P star counts", P1, S(9, 1, 271, 1), S(9, 1, 271, 2), At(273)},
      {"1P map piece 16 counts", P1, S(16, 1, 458, 1), S(16, 1, 458, 2), At(460)},
      {"1P map piece 16 loops over three", P1, S(16, 1, 458, 2), S(16, 1, 458, 0), At(458)},
      {"1P map piece 18 loops over six", P1, S(18, 1, 463, 5), S(18, 1, 463, 0), At(463)},
      {"1P map piece 21 loops over four", P1, S(21, 1, 475, 3), S(21, 1, 475, 0), At(475)},
      {"1P blink counts up", P1, S(1, 1, 280, 2), S(1, 1, 280, 3), At(283)},
      {"1P blink ends at four", P1, S(1, 1, 280, 3), S(1, 1, 280, 0), At(280)},
      {"1P last shot shakes by the frame", P1, S(1, 1, 280, 1), S(1, 1, 280, 2), At(282, 99), 1, 5},
      {"1P two shots left shake every third frame", P1, S(9, 1, 271, 0), S(9, 1, 271, 1), At(272, 101), 2, 9},
      {"2P star loops over five", P2, S(9, 1, 271, 4), S(9, 1, 271, 0), At(271)},
      {"2P block stays on its picture", P2, S(11, 1, 278, 3), S(11, 1, 278, 0), At(278)},
      {"2P map piece 15 loops over two", P2, S(15, 1, 456, 1), S(15, 1, 456, 0), At(456)},
      {"2P colour loops over eight", P2, S(3, 1, 533, 7), S(3, 1, 533, 0), At(533)},
      {"2P colour counts every frame", P2, S(3, 1, 533, 3), S(3, 1, 533, 4), At(537)},
      {"2P heavy block loops like a colour", P2, S(12, 1, 270, 6), S(12, 1, 270, 7), At(277)},
      {"2P shake", P2, S(3, 1, 533, 0), S(3, 1, 533, 1), At(534, 99), 1, 1},
      // 2: still
      {"1P still", P1, S(11, 2, 278, 3), S(11, 2, 278, 3), At(278)},
      {"2P still shakes", P2, S(1, 2, 279, 0), S(1, 2, 279, 0), At(279, 101), 2, 10},
      // 3: falling
      {"1P falling moves", P1, S(2, 3, 301, 0).Vel(1, -3).Accel(0, 2),
       S(2, 3, 301, 0).At(101, 99).Vel(1, -1).Accel(0, 2), At(301, 101, 99)},
      {"1P falling map piece animates", P1, S(16, 3, 458, 2), S(16, 3, 458, 0), At(458)},
      {"1P falling off the bottom is freed", P1, S(2, 3, 301, 0).At(100, 239).Vel(0, 2),
       Freed(S(2, 3, 301, 0).At(100, 241).Vel(0, 2)), None},
      {"2P falling map piece keeps its picture", P2, S(16, 3, 458, 2), S(16, 3, 458, 2), At(458)},
      {"2P falling off the left is freed", P2, S(2, 3, 506, 0).At(0, 100).Vel(-1, 0),
       Freed(S(2, 3, 506, 0).At(-1, 100).Vel(-1, 0)), None},
      // 4: landing
      {"1P landing", P1, S(3, 4, 322, 0), S(3, 4, 322, 1), At(333)},
      {"1P landing comes to rest", P1, S(3, 4, 322, 5), S(3, 1, 322, 0), At(338)},
      {"2P has no landing", P2, S(3, 4, 533, 2), S(3, 4, 533, 2), None},
      // 5: burst
      {"1P burst", P1, S(14, 5, 301, 0), S(14, 5, 301, 1), At(305)},
      {"2P burst", P2, S(14, 5, 506, 3), S(14, 5, 506, 4), At(517)},
      {"1P burst ends in a rising remnant", P1, S(14, 5, 301, 6), S(14, 8, 139, 10).Vel(0, -1), At(311)},
      {"2P burst ends in a rising remnant", P2, S(14, 5, 506, 6).Vel(3, 3).Accel(1, 1), S(14, 8, 139, 10).Vel(0, -1),
       At(520)},
      // 6: fragment
      {"1P fragment spins", P1, S(14, 6, 301, 5).Vel(2, -4).Accel(0, 3),
       S(14, 6, 301, 6).At(102, 99).Vel(2, -1).Accel(0, 3), At(320, 102, 99)},
      {"2P fragment spins", P2, S(14, 6, 506, 5).Vel(2, -4).Accel(0, 3),
       S(14, 6, 506, 6).At(102, 99).Vel(2, -1).Accel(0, 3), At(527, 102, 99)},
      {"fragment off the right is freed", P2, S(14, 6, 506, 1).At(319, 100).Vel(2, 0),
       Freed(S(14, 6, 506, 2).At(321, 100).Vel(2, 0)), None},
      // 8: drift out
      {"drift out", P1, S(14, 8, 139, 5).Vel(0, -1), S(14, 8, 139, 4).At(100, 99).Vel(0, -1), At(139, 100, 99)},
      {"drift out shows its last frame", P2, S(14, 8, 139, 1).Vel(0, -1),
       Freed(S(14, 8, 139, 0).At(100, 99).Vel(0, -1)), At(139, 100, 99)},
      // 9: glide to rest
      {"glide", P2, S(14, 9, 724, 2).Vel(0, 16), S(14, 9, 724, 1).At(100, 116).Vel(0, 16), At(724, 100, 116)},
      {"glide comes to rest", P1, S(14, 9, 724, 0).Vel(0, 16), S(14, 2, 724, 0).Vel(0, 16), At(724)},
      // 10: loosen and fall
      {"loosen waits", P1, S(1, 10, 280, 3), S(1, 10, 280, 2), At(280)},
      // 11: rising letter
      {"rising letter", P1, S(14, 11, 124, 1).Vel(0, -12), S(14, 11, 124, 0).At(100, 88).Vel(0, -12), At(124, 100, 88)},
      {"rising letter rests, then drifts", P2, S(14, 11, 124, 0).Vel(0, -12), S(14, 8, 124, 15), At(124)},
      // 12: pop
      {"pop", P1, S(14, 12, 271, 0).Vel(1, 1), S(14, 12, 271, 1).At(101, 101).Vel(1, 1), At(276, 101, 101)},
      {"pop ends", P2, S(14, 12, 271, 1), Freed(S(14, 12, 271, 2)), At(277)},
      // 13: waiting to appear
      {"1P has no waiting", P1, S(1, 13, 280, 2), S(1, 13, 280, 2), None},
      {"2P waiting", P2, S(1, 13, 479, 2), S(1, 13, 479, 1), None},
      {"2P waiting ends", P2, S(1, 13, 479, 0), S(1, 14, 479, 0), None},
      // 14: appearing
      {"1P has no appearing", P1, S(1, 14, 479, 0), S(1, 14, 479, 0), None},
      {"appearing", P2, S(1, 14, 479, 0), S(1, 14, 479, 1), At(719)},
      {"block appears at rest", P2, S(11, 14, 278, 4), S(11, 1, 278, 0), At(723)},
      {"map piece appears at rest", P2, S(15, 14, 456, 4), S(15, 1, 456, 0), At(723)},
      // 15: blinking marker
      {"marker blinks", P2, S(14, 15, 696, 2), S(14, 15, 696, 3), At(699)},
      {"marker blink ends at seven", P2, S(14, 15, 696, 6), S(14, 15, 696, 0), At(696)},
      {"1P has no marker", P1, S(14, 15, 696, 2), S(14, 15, 696, 2), None},
      // 16: attack in flight
      {"attack flies", P2, S(14, 16, 707, 2).Vel(3, 4), S(14, 16, 707, 1).At(103, 104).Vel(3, 4), At(708, 103, 104)},
      {"attack arrives and counts for its owner", P2, S(14, 16, 707, 0).Vel(3, 4).Owner(1),
       S(14, 17, 732, 0).Vel(3, 4).Owner(1), At(732), 9, 0, 1},
      {"1P has no attack", P1, S(14, 16, 707, 0), S(14, 16, 707, 0), None},
      // 17: attack arrival
      {"arrival", P2, S(14, 17, 732, 0), S(14, 17, 732, 1), At(733)},
      {"arrival ends", P2, S(14, 17, 732, 5), Freed(S(14, 17, 732, 6)), None},
      // 18: released at round end
      {"released bubble waits for its column", P2, S(3, 18, 533, 2), S(3, 18, 533, 1), At(533)},
      {"released bubble bursts and scores", P2, S(3, 18, 533, 0).Owner(1), S(3, 5, 533, 0).Owner(1), At(533), 9, 0, 0,
       1},
      {"released star bursts as the neutral bubble", P2, S(9, 18, 271, 0), S(9, 5, 641, 0), At(641), 9, 0, 0, 1},
      {"1P has no release", P1, S(3, 18, 533, 0), S(3, 18, 533, 0), None},
      // no such behaviour
      {"behaviour 7 is nothing", P2, S(1, 7, 479, 3), S(1, 7, 479, 3), None},
      {"behaviour 19 is nothing", P1, S(1, 19, 280, 3), S(1, 19, 280, 3), None},
  };
  return rows;
}

// The parameter is an index into Rows(), so a failing test is known by a number; the trace in the
// test body adds the row's name.
class BehaviourTable : public testing::TestWithParam<size_t> {
 protected:
  // The player and sprite tables are globals, and the rows expect totals rather than differences,
  // so each step has to start with no score or attack left from the row before.
  void SetUp() override {
    ResetRulesState();
    ShellState.GameMode = 1;
  }
};

TEST_P(BehaviourTable, OneStep) {
  const Row& row = Rows()[GetParam()];
  SCOPED_TRACE(row.name);
  Sprite before = row.before;
  // The expected attack and score are read from the sprite's owner, so a row with Owner(1) fails
  // if the step credits side 0 instead.
  PlayerStateRecord& owner = PlayerState[before.Owner];
  owner.CeilingCountdown = row.countdown;
  owner.FrameCount = row.frame;
  SpriteTable[0] = before;
  // StepSprite changes the sprite in its table slot and returns what to draw. The two are checked
  // apart because they can differ: a shaken bubble is drawn at x 99 while its slot still says 100.
  const SpriteFrame frame = StepSprite(0, row.twoField);
  EXPECT_TRUE(spritetest::Same(SpriteTable[0], row.after))
      << spritetest::Describe(SpriteTable[0]) << "\nexpected " << spritetest::Describe(row.after);
  EXPECT_EQ(frame.drawn, row.drawn.drawn);
  if (row.drawn.drawn) {
    EXPECT_EQ(frame.picture, row.drawn.picture);
    EXPECT_EQ(frame.x, row.drawn.x);
    EXPECT_EQ(frame.y, row.drawn.y);
  }
  EXPECT_EQ(owner.OutgoingAttack, row.outgoing);
  EXPECT_EQ(owner.Score, row.score);
}

// The end of the range is excluded. A new row gets its test from the size; one put in the middle
// shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Behaviours, BehaviourTable, testing::Range<size_t>(0, Rows().size()));

}  // namespace
