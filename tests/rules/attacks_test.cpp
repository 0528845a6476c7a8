// Sending, transferring, receiving and rising garbage.
#include "rules_fixture.h"
#include "state/game_config.h"

namespace {
class Attacks : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    FillRandomTable();
    for (int32_t& flag : MapImage.AllowedColours) flag = 1;
    BuildField(2, 0, {"1 2 3 4 1 2 3 4"}, 1);
    BuildField(2, 1, {"1 2 3 4 1 2 3 4"}, 1);
    CurrentPlayer = 0;
  }
  static int AttackSprites() { return CountBehaviour(16); }
};

TEST_F(Attacks, HalfBubblesCarryBetweenShots) {
  const struct {
    int16_t count;
    int sent;
    int16_t half;
  } steps[] = {
      {4, 1, 1},  // m = 3: one sent, a half kept
      {4, 2, 0},  // the half completes a second bubble
      {3, 0, 0},  // three or fewer send nothing and keep the half as it is
      {6, 4, 1},  // m = 9
      {5, 3, 0},  // m = 6 is even: the pending half is dropped
  };
  int before = 0;
  for (const auto& step : steps) {
    if (step.count > 3) SendAttack(0, step.count, 88, 100);
    const int now = AttackSprites();
    EXPECT_EQ(now - before, step.sent) << "count " << step.count;
    before = now;
    EXPECT_EQ(PlayerState[0].AttackHalf, step.half) << "count " << step.count;
  }
}

TEST_F(Attacks, AttackBubblesArriveOnePerFrameAndCountThen) {
  SendAttack(0, 7, 88, 100);  // m = 12: six bubbles with 8..13 frames of flight
  ASSERT_EQ(AttackSprites(), 6);
  std::vector<int> arrivals;
  for (int frame = 1; frame <= 16; ++frame) {
    const int16_t before = PlayerState[0].OutgoingAttack;
    StepSpritesHeadless();
    if (PlayerState[0].OutgoingAttack != before) arrivals.push_back(frame);
  }
  EXPECT_EQ(arrivals, (std::vector<int>{9, 10, 11, 12, 13, 14}));
  for (const Sprite& s : SpriteTable)
    if (s.Behaviour == 17 && s.Kind != 0) {
      EXPECT_NEAR(s.X, 176, 16);  // the truncated speed falls a little short
    }
}

TEST_F(Attacks, HandicapScalesOnlyArrivalsOfOneFrame) {
  const struct {
    int16_t handicap, outgoing, expected;
  } cases[] = {
      {1, 1, 0}, {2, 1, 0}, {3, 1, 1}, {5, 1, 1}, {5, 2, 3}, {1, 3, 1},
  };
  for (const auto& c : cases) {
    PlayerState[0].IncomingAttack = 0;
    GameConfig.handicap1P = c.handicap;
    PlayerState[1].OutgoingAttack = c.outgoing;
    TransferAttacks(true);
    EXPECT_EQ(PlayerState[0].IncomingAttack, c.expected) << c.handicap << " x " << c.outgoing;
    EXPECT_EQ(PlayerState[1].OutgoingAttack, 0);
  }
  PlayerState[0].IncomingAttack = 0;
  PlayerState[1].OutgoingAttack = 2;
  TransferAttacks(false);
  EXPECT_EQ(PlayerState[0].IncomingAttack, 2);
}

// Two people on one machine: what each side receives of the other's attack
// arriving in one frame is scaled by its own handicap / 3, truncated.
TEST_F(Attacks, HandicapEachSideReceivesItsShareOfTheFrame) {
  const struct {
    int16_t handicap1P, handicap2P;
    int16_t outgoing0, outgoing1;  // arrivals of this frame, by sender
    int16_t incoming0, incoming1;  // what each side receives
  } cases[] = {
      {5, 1, 1, 1, 1, 0},  // one arrival each: 1 x 5 / 3 and 1 x 1 / 3
      {5, 1, 2, 2, 3, 0},  // two arrivals in the frame: 2 x 5 / 3 and 2 x 1 / 3
      {3, 3, 1, 1, 1, 1},  // the default scales nothing
      {1, 5, 3, 3, 1, 5},  // side 0 gets 3 x 1 / 3, side 1 gets 3 x 5 / 3
      {2, 4, 1, 2, 1, 1},  // side 0 gets 2 x 2 / 3, side 1 gets 1 x 4 / 3
      {4, 2, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    GameConfig.handicap1P = c.handicap1P;
    GameConfig.handicap2P = c.handicap2P;
    PlayerState[0].IncomingAttack = PlayerState[1].IncomingAttack = 0;
    PlayerState[0].OutgoingAttack = c.outgoing0;
    PlayerState[1].OutgoingAttack = c.outgoing1;
    TransferAttacks(true);
    const auto where = ::testing::Message()
                       << c.handicap1P << "/" << c.handicap2P << " out " << c.outgoing0 << "/" << c.outgoing1;
    EXPECT_EQ(PlayerState[0].IncomingAttack, c.incoming0) << where;
    EXPECT_EQ(PlayerState[1].IncomingAttack, c.incoming1) << where;
    EXPECT_EQ(PlayerState[0].OutgoingAttack, 0);
    EXPECT_EQ(PlayerState[1].OutgoingAttack, 0);
  }
}

// A burst of six sent by side 0 arrives one bubble per frame: with the
// handicap 2P at 1 side 1 receives none of it, at 5 every one.
TEST_F(Attacks, HandicapArrivalsOnePerFrameCountOneOrNothing) {
  for (const int16_t handicap : {1, 5}) {
    Attacks::SetUp();
    GameConfig.handicap2P = handicap;
    CurrentPlayer = 0;
    SendAttack(0, 7, 88, 100);
    for (int frame = 0; frame < 20; ++frame) {
      TransferAttacks(true);
      StepSpritesHeadless();
    }
    TransferAttacks(true);
    EXPECT_EQ(PlayerState[1].IncomingAttack, handicap == 1 ? 0 : 6) << handicap;
  }
}
TEST_F(Attacks, NinePendingFillsTheRowThenTwoFollow) {
  PlayerStateRecord& side = PlayerState[0];
  side.IncomingAttack = 9;
  ReceiveGarbage(0);
  EXPECT_EQ(side.IncomingAttack, 2);
  for (const RisingEntry& e : side.RisingGarbage) {
    EXPECT_NE(e.Kind, 0);
    EXPECT_EQ(e.Row, 11);
  }
  EXPECT_EQ(side.FieldState, 4);
  EXPECT_EQ(side.FieldStateTimer, 16);
  for (RisingEntry& e : side.RisingGarbage) e.Kind = 0;
  ReceiveGarbage(0);
  EXPECT_EQ(side.IncomingAttack, 0);
  int rising = 0;
  for (const RisingEntry& e : side.RisingGarbage) rising += e.Kind != 0;
  EXPECT_EQ(rising, 2);
}

TEST_F(Attacks, PendingStaysWhileEveryColumnIsRising) {
  PlayerStateRecord& side = PlayerState[0];
  for (RisingEntry& e : side.RisingGarbage) e = {6, 1};
  side.IncomingAttack = 3;
  ReceiveGarbage(0);
  EXPECT_EQ(side.IncomingAttack, 3);
  EXPECT_EQ(Sounds().back(), 6);
}

TEST_F(Attacks, GarbageStopsUnderTheFirstOccupiedCell) {
  std::vector<std::string> rows(6, ".");
  for (int r = 0; r < 6; ++r) rows[r] = r % 2 ? " . . . 1" : ". . . 1";
  BuildField(2, 0, rows, 1);
  PlayerStateRecord& side = PlayerState[0];
  side.RisingGarbage[3] = {11, 2};
  int frames = 0;
  while (side.RisingGarbage[3].Kind != 0 && frames < 20) {
    RiseGarbage(0);
    ++frames;
  }
  EXPECT_EQ(frames, 6);  // rows 11, 10, 9, 8, 7, 6
  EXPECT_EQ(side.Grid[3][6], 2);
  EXPECT_TRUE(side.OccupiedArea.Contains(SpriteTable[side.GridSprite[3][6]].X, SpriteTable[side.GridSprite[3][6]].Y));
}

TEST_F(Attacks, GarbageColumnsComeFromTheBackwardCursor) {
  PlayerStateRecord& side = PlayerState[0];
  const int16_t down = side.TableCursorDown;
  side.IncomingAttack = 1;
  ReceiveGarbage(0);
  EXPECT_LT(side.TableCursorDown, down);
}
}  // namespace

namespace {
TEST_F(Attacks, BurstAndDropOnOneSideRisesAsGarbageOnTheOther) {
  // Side 0: a colour-1 pair under the ceiling holding two more bubbles; the
  // shot bursts three and drops two: five gone, three attack bubbles.
  ResetPlayfield();
  ClearGrids();
  BuildField(2, 0, {". 1 1", " . 2", ". 2"}, 1);
  BuildField(2, 1, {"3 3 3 3 4 4 4 4"}, 1);
  CurrentPlayer = 0;
  ASSERT_EQ(Shoot(32, 1, true), 0);
  EXPECT_EQ(PlayerState[0].Score, 3 + 4);
  EXPECT_EQ(CountBehaviour(16), 3);
  for (int frame = 0; frame < 16; ++frame) {
    StepSpritesHeadless();
    TransferAttacks(false);
  }
  EXPECT_EQ(PlayerState[1].IncomingAttack, 3);
  CurrentPlayer = 1;
  Shoot(3, 3, true);  // side 1's next resting shot lets the garbage in
  int rising = 0;
  for (const RisingEntry& e : PlayerState[1].RisingGarbage) rising += e.Kind != 0;
  EXPECT_EQ(rising, 3);
  EXPECT_EQ(PlayerState[1].IncomingAttack, 0);
  EXPECT_EQ(PlayerState[1].FieldState, 4);
}
}  // namespace

namespace {
TEST_F(Attacks, HostileTableNeverPicksAColumnOutsideTheField) {
  for (int16_t& v : RandomTable) v = -32768;  // a peer can send any value
  PlayerState[0].IncomingAttack = 3;
  ReceiveGarbage(0);
  EXPECT_EQ(PlayerState[0].IncomingAttack, 3);
  for (int16_t& v : RandomTable) v = 32767;
  ReceiveGarbage(0);
  EXPECT_EQ(PlayerState[0].IncomingAttack, 2);
  EXPECT_NE(PlayerState[0].RisingGarbage[6].Kind, 0);
}

// An operation on one side leaves the other as it was, whichever side was in
// play before, and makes its own the side in play, as the state hash sees it.
TEST_F(Attacks, EachOperationTouchesOnlyTheSideItIsGiven) {
  for (const int16_t side : {0, 1}) {
    SetUp();
    const int16_t other = static_cast<int16_t>(1 - side);
    CurrentPlayer = other;
    for (PlayerStateRecord& p : PlayerState) {
      p.IncomingAttack = 9;
      p.RisingGarbage[0] = {3, 5};
    }
    const PlayerStateRecord before = PlayerState[other];
    ReceiveGarbage(side);
    EXPECT_EQ(CurrentPlayer, side);
    EXPECT_EQ(PlayerState[side].IncomingAttack, 2) << side;
    CurrentPlayer = other;
    RiseGarbage(side);
    EXPECT_EQ(PlayerState[side].RisingGarbage[0].Row, 10) << side;  // ReceiveGarbage refilled the row at 11
    CurrentPlayer = other;
    SendAttack(side, 7, side == 0 ? 88 : 232, 100);
    EXPECT_EQ(CurrentPlayer, side);
    for (const Sprite& s : SpriteTable) {
      if (s.Kind != 0 && s.Behaviour == 16) {
        EXPECT_EQ(s.VelX > 0, side == 0) << "towards the other gauge";
      }
    }
    EXPECT_EQ(PlayerState[other].IncomingAttack, before.IncomingAttack) << side;
    EXPECT_EQ(PlayerState[other].RisingGarbage[0].Row, before.RisingGarbage[0].Row) << side;
    EXPECT_EQ(PlayerState[other].FieldState, before.FieldState) << side;
    EXPECT_EQ(PlayerState[other].AttackHalf, before.AttackHalf) << side;
  }
}
}  // namespace
