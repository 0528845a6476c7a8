// The computer opponent and whole rounds between two computer sides.
#include "rules_fixture.h"
#include "vs_round.h"

namespace {
class CpuOpponent : public RulesTest {};

TEST_F(CpuOpponent, InactiveSideGivesNoCommandAndKeepsItsState) {
  BuildField(2, 0, {"1 2 3 4"}, 1);
  // The search test below uses the same frame count but also sets Active, so here the missing flag
  // is what holds CpuThink back. An unchanged seed shows that no random number was drawn from
  // RandomState.
  PlayerState[0].FrameCount = 10;
  CpuState[0].Phase = 1;
  CpuState[0].ScanAngle = 21;
  const uint32_t seed = RandomState.Seed;
  EXPECT_EQ(CpuThink(CurrentPlayer, 5, 3), 0);
  EXPECT_EQ(CpuState[0].Phase, 1);
  EXPECT_EQ(CpuState[0].ScanAngle, 21);
  EXPECT_EQ(RandomState.Seed, seed);
}

TEST_F(CpuOpponent, SearchScansEveryOtherAngleThenAims) {
  FillRandomTable();
  BuildField(2, 0, {"1 2 3 4 1 2 3 4", " 2 3 4 1 2 3 4"}, 1);
  PlayerStateRecord& side = PlayerState[0];
  side.Active = 1;
  side.FrameCount = 10;
  int frames = 0;
  while (CpuState[0].Phase != 2 && frames < 100) {
    // The command has to be stored before LauncherStep so that the launcher acts on this frame's
    // decision.
    side.Command = CpuThink(CurrentPlayer, 5, 4);
    LauncherStep();
    ++frames;
  }
  EXPECT_EQ(frames, 1 + 27);  // the start of the search, then angles 5, 7, ..., 57
  EXPECT_LT(CpuState[0].BestY, 1000);
  // 0 means that no angle was found; it cannot be mistaken for a real one, as the scan starts at
  // 5.
  EXPECT_NE(CpuState[0].BestYAngle, 0);
  // Round 4, not careless: the useful angle with the highest contact wins.
  if (CpuState[0].BestUsefulAngle != 0) {
    EXPECT_EQ(CpuState[0].Target, CpuState[0].BestUsefulAngle);
  }
  int aim = 0;
  int16_t command = 0;
  // Command 1 ends the loop before it is stored or stepped, so side.Angle is still the angle at
  // which it was given.
  while (aim < 40 && (command = CpuThink(CurrentPlayer, 5, 4)) != 1) {
    side.Command = command;
    LauncherStep();
    ++aim;
  }
  EXPECT_EQ(command, 1);
  // The aim may stop one short of the target but not past it: for target 21, angles 20 and 21
  // pass.
  EXPECT_TRUE(CpuState[0].Target == side.Angle || CpuState[0].Target == side.Angle + 1);
  EXPECT_EQ(CpuState[0].Phase, 0);
}

TEST_F(CpuOpponent, FireBubbleIsUsefulOnlyNextToAStar) {
  BuildField(2, 0, {"1 1 1 1 1 1 1 1"}, 1);
  // Angle 31 goes straight up to the middle of the row, where the second field has its stars. The
  // same shot with colour 1 is useful, so the kind of bubble makes the difference.
  EXPECT_FALSE(CpuEvaluate(31, 10).useful);
  EXPECT_TRUE(CpuEvaluate(31, 1).useful);
  BuildField(2, 0, {"1 1 1 * * 1 1 1"}, 1);
  EXPECT_TRUE(CpuEvaluate(31, 10).useful);
}

TEST_F(CpuOpponent, ComputerRoundEndsWithAWinnerTheSameWayTwice) {
  const VsRoundResult first = PlayVsRound("\\COM\\", 1, 6, 4);
  // Without the reset the second round would start from the end of the first, and the comparison
  // would say nothing about repeatability.
  ResetRulesState();
  const VsRoundResult second = PlayVsRound("\\COM\\", 1, 6, 4);
  ASSERT_GE(first.loser, 0) << "no side lost in " << first.frames << " frames";
  EXPECT_EQ(first.loser, second.loser);
  EXPECT_EQ(first.frames, second.frames);
  EXPECT_EQ(first.hash, second.hash);
  EXPECT_GT(first.shots[0] + first.shots[1], 10);
  // PlayerState holds the end of the second round; the first round's loser fits it only because
  // both rounds agree.
  EXPECT_EQ(PlayerState[first.loser].FieldState, 5);
  EXPECT_EQ(PlayerState[1 - first.loser].FieldState, 6);
}

TEST_F(CpuOpponent, CarelessFirstCourseRoundsShootAtRandom) {
  const VsRoundResult round = PlayVsRound("\\VS\\", 0, 1, 1);
  // Only that some side loses is checked, not which one or when.
  EXPECT_GE(round.loser, 0);
}
}  // namespace

namespace {
TEST_F(CpuOpponent, WithoutAUsefulAngleTheHighestContactWins) {
  // The gap in rows 1 and 2 opens a way towards row 0, so contacts can differ in height.
  BuildField(2, 0, {"2 2 2 2 2 2 2 2", " 2 2 2 . 2 2 2", "2 2 2 . . 2 2 2"}, 1);
  PlayerStateRecord& side = PlayerState[0];
  side.Active = 1;
  side.FrameCount = 10;
  side.LoadedKind = 1;                                                     // no colour 1 anywhere, no star
  // One call starts the search and 27 try the angles 5 to 57; the launcher need not move
  // meanwhile.
  for (int frame = 0; frame < 28; ++frame) CpuThink(CurrentPlayer, 9, 9);  // round 9: never careless
  ASSERT_EQ(CpuState[0].Phase, 2);
  EXPECT_EQ(CpuState[0].BestUsefulAngle, 0);
  EXPECT_EQ(CpuState[0].CandidateCount, 0);
  EXPECT_EQ(CpuState[0].Target, CpuState[0].BestYAngle);
  EXPECT_EQ(CpuEvaluate(CpuState[0].BestYAngle, 1).y, CpuState[0].BestY);
  // A smaller y is higher up, so no scanned angle may beat BestY. The kind passed must match
  // LoadedKind.
  for (int16_t angle = 5; angle <= 57; angle += 2) EXPECT_GE(CpuEvaluate(angle, 1).y, CpuState[0].BestY);
}
}  // namespace
