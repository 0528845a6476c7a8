// Turning, firing and the flight of the shot.
#include "rules_fixture.h"

namespace {
// Calls the turning, firing, flight and contact routines one at a time on a one-player field with
// no bubbles. The tests write Angle, Command, Active or FrameCount straight into PlayerState[0],
// run a step, then read back the same record and the log of sounds. SetUp empties that log last,
// so an exact comparison with Sounds() sees only what the test itself caused.
class Launcher : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    BuildField(0, 0, {});
    RulesSoundLog().clear();
  }
};

// Angle 31 is straight up and a step is 90 / 32 = 2.8125 degrees, at a speed of 4096. One step off
// the vertical gives 4096 * sin(2.8125) = 201 sideways; angle 0 is one step above the horizontal,
// so the same pair comes swapped.
TEST_F(Launcher, VelocityOfTheExtremeAndMiddleAngles) {
  const struct {
    int16_t angle;
    int32_t vx, vy;
  } cases[] = {
      {31, 0, -4096}, {1, 4076, -401}, {61, -4076, -401}, {30, 201, -4091}, {0, 4091, -201},
  };
  for (const auto& c : cases) {
    int32_t vx = 0, vy = 0;
    SetShotVelocity(c.angle, vx, vy);
    EXPECT_EQ(vx, c.vx) << "angle " << c.angle;
    EXPECT_EQ(vy, c.vy) << "angle " << c.angle;
  }
}

// Commands 10 to 72 set the angle to command - 10; -5 turns two steps and stops at 1 (2 gives 1,
// not 0). In these rows sound 18 goes with a changed angle.
TEST_F(Launcher, CommandsTurnTheLauncher) {
  const struct {
    int16_t command, angle, expectAngle;
    bool sound;
  } cases[] = {
      {4, 31, 31, false},  // already vertical
      {5, 31, 30, true},   // away from the vertical turns right at 31
      {4, 40, 39, true},   {4, 20, 21, true},  {5, 40, 41, true},   {5, 20, 19, true},
      {2, 61, 61, false},  {3, 1, 1, false},   {2, 60, 61, true},   {3, 2, 1, true},
      {-5, 10, 8, true},   {-5, 2, 1, true},   {-4, 60, 61, true},  {-4, 61, 61, false},
      {10, 31, 0, true},   {72, 31, 62, true}, {73, 31, 31, false},  // Angle 63 would fly sideways for ever
      {79, 31, 31, false}, {9, 31, 31, false}, {6, 31, 31, false},  {-100, 31, 31, false},
  };
  for (const auto& c : cases) {
    PlayerState[0].Angle = c.angle;
    PlayerState[0].Command = c.command;
    RulesSoundLog().clear();
    LauncherStep();
    EXPECT_EQ(PlayerState[0].Angle, c.expectAngle) << "command " << c.command << " at " << c.angle;
    EXPECT_EQ(Sounds() == std::vector<int16_t>{18}, c.sound) << "command " << c.command << " at " << c.angle;
  }
}

TEST_F(Launcher, HoldingFireDoesNotRepeat) {
  PlayerStateRecord& side = PlayerState[0];
  side.Active = 1;
  side.Command = 1;
  int shots = 0;
  for (int frame = 0; frame < 12; ++frame) {
    ++side.FrameCount;
    const int32_t before = side.ShotVelY;
    UpdateField1P(CurrentPlayer);
    // A shot counts only in the frame where its vertical speed leaves 0, so one still in flight is
    // not counted again.
    shots += before == 0 && side.ShotVelY != 0;
  }
  EXPECT_EQ(shots, 2);  // the second only after the first came to rest
}

TEST_F(Launcher, FiresByItselfAfter180Frames) {
  PlayerStateRecord& side = PlayerState[0];
  side.Active = 1;
  side.FrameCount = 179;
  LauncherStep();
  EXPECT_EQ(side.Active, 1);
  side.FrameCount = 180;
  LauncherStep();
  EXPECT_EQ(side.Active, 0);
  EXPECT_EQ(side.LastShotFrame, 180);
  EXPECT_EQ(Sounds(), (std::vector<int16_t>{1}));
}

TEST_F(Launcher, FireBubbleStartsItsLoopingEffect) {
  PlayerState[0].Active = 1;
  PlayerState[0].Command = 1;
  PlayerState[0].LoadedKind = 10;
  LauncherStep();
  // Stops here on a short log, because entry 1 is read next.
  ASSERT_EQ(RulesSoundLog().size(), 2u);
  EXPECT_EQ(RulesSoundLog()[1].effect, 24);
  EXPECT_TRUE(RulesSoundLog()[1].looping);
}

TEST_F(Launcher, WallReflectsInsideTheSubStep) {
  PlayerStateRecord& side = PlayerState[0];
  side.ShotX = side.LeftBound + 4 * 256;
  side.ShotY = 150 * 256;
  // A sub-step moves a quarter of the velocity: 1024 - 1324 = -300 from the bound, mirrored to
  // +300.
  side.ShotVelX = -(4 * 256 + 300) * 4;  // one sub-step leaves the bound by 300 units
  side.ShotVelY = 0;
  int32_t x = side.ShotX, y = side.ShotY, vx = side.ShotVelX;
  MoveShotSubStep(x, y, vx, side.ShotVelY, true);
  EXPECT_EQ(x, side.LeftBound + 300);
  EXPECT_EQ(vx, (4 * 256 + 300) * 4);
  EXPECT_EQ(Sounds(), (std::vector<int16_t>{3}));
}

TEST_F(Launcher, CeilingStopsAShotWithNothingNear) {
  const ContactResult below = FindContact(160, 39);
  EXPECT_FALSE(below.contact);
  const ContactResult at = FindContact(160, 38);
  EXPECT_TRUE(at.contact);
  EXPECT_EQ(at.touchedKind, 0);
  EXPECT_EQ(at.touchedSlot, -1);
  PlayerState[0].CeilingDrop = 2;
  // Two rows of 14 pixels move the contact line from 38 to 66.
  EXPECT_TRUE(FindContact(160, 66).contact);  // the lowered ceiling is lower
}

TEST_F(Launcher, SimulationChangesNothing) {
  BuildField(1, 0, {"1 2 3 4 1 2 3 4", " 2 3 4 1 2 3 4"});
  const uint64_t before = HashGameState();
  const SimulatedShot shot = ShotSimulate(20);
  EXPECT_TRUE(shot.contact.contact);
  EXPECT_EQ(HashGameState(), before);
  EXPECT_TRUE(RulesSoundLog().empty());
}
}  // namespace
