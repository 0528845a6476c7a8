// The rules snapshot walks the record and field lists: put back, it gives
// the state (and so the state hash) it was taken from, and two snapshots
// are told apart by the record and field that differ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/rules.h"
#include "rules/state_snapshot.h"

namespace {

// Checks that a rules snapshot restores the exact state it was taken from, is refused whole when
// its length is wrong, and can be compared with another to name the first difference. The tests
// change the global rules records directly, so the state is reset before and after each one.
// Taking a snapshot yields a byte vector, and HashGameState serves as the separate witness that
// the state did or did not change.
class RulesSnapshot : public ::testing::Test {
 protected:
  void SetUp() override { ResetRulesState(); }
  void TearDown() override { ResetRulesState(); }
};

// A state unlike the start in every kind of record the list holds.
void Scramble() {
  // Each value has to differ from its start value, or its record would not be tested; the seed,
  // for instance, starts at 1.
  PlayerState[1].Score = 120;
  PlayerState[0].Grid[3][4] = 7;
  PlayerState[0].OccupiedArea.Add(40, 60);
  PlayerState[1].RisingGarbage[2].Kind = 5;
  SpriteTable[300].VelY = -9;
  RandomState.Seed = 12345;
  RandomTable[17] = 3;
  CpuState[1].Target = 40;
  MapImage.Bubbles[2].Row = 6;
  Level = 4;
  StageMapInPlay = {"VS", 12};
}

TEST_F(RulesSnapshot, PutBackGivesTheStateItWasTakenFrom) {
  Scramble();
  const uint64_t hash = HashGameState();
  const std::vector<uint8_t> taken = TakeRulesSnapshot();
  ResetRulesState();
  // Were the hash unchanged by the reset, the restore below could pass without doing anything.
  ASSERT_NE(HashGameState(), hash);
  ASSERT_TRUE(RestoreRulesSnapshot(taken));
  EXPECT_EQ(HashGameState(), hash);
  EXPECT_EQ(TakeRulesSnapshot(), taken);
  EXPECT_TRUE(PlayerState[0].OccupiedArea.Contains(40, 60));
  EXPECT_EQ(CpuState[1].Target, 40);
  EXPECT_EQ(Level, 4);
  EXPECT_EQ(StageMapInPlay.folder, "VS");
}

TEST_F(RulesSnapshot, ABrokenSnapshotLeavesTheStateAlone) {
  Scramble();
  std::vector<uint8_t> taken = TakeRulesSnapshot();
  // The live state now differs from the snapshot, so even a partly applied restore would show in
  // the hash.
  ResetRulesState();
  const uint64_t start = HashGameState();
  for (const size_t size : {size_t{0}, taken.size() - 1, taken.size() + 1}) {
    std::vector<uint8_t> broken = taken;
    // Resizing cuts bytes off the end or appends a zero byte; the remaining content is still
    // valid, so only the length can give it away.
    broken.resize(size);
    EXPECT_FALSE(RestoreRulesSnapshot(broken)) << size;
    EXPECT_EQ(HashGameState(), start) << size;
  }
}

TEST_F(RulesSnapshot, TheFirstDifferenceIsNamedByRecordAndField) {
  struct Case {
    // The lambdas capture nothing, which lets them convert to this plain function pointer; they
    // reach the state through globals.
    void (*change)();
    const char* named;
  };
  // CpuState is reported by byte offset instead of field name, and an OccupiedArea first differs
  // in its count, 0 to 1 after one Add.
  const Case cases[] = {
      {[] { PlayerState[1].Score = 5; }, "PlayerState[1].Score: 0, then 5"},
      {[] { PlayerState[0].Grid[2][9] = 3; }, "PlayerState[0].Grid[2][9]: 0, then 3"},
      {[] { PlayerState[1].GridSprite[19][0] = 1; }, "PlayerState[1].GridSprite[19][0]: 0, then 1"},
      {[] { SpriteTable[511].Behaviour = 2; }, "SpriteTable[511].Behaviour: 0, then 2"},
      {[] { PlayerState[0].ForcedKinds[1].DrawNumber = 4; }, "PlayerState[0].ForcedKinds[1].DrawNumber: 0, then 4"},
      {[] { RandomState.Seed = 7; }, "RandomState.Seed: 1, then 7"},
      {[] { RandomTable[255] = 2; }, "RandomTable[255]: 0, then 2"},
      {[] { PlayerState[1].OccupiedArea.Add(10, 10); }, "PlayerState[1].OccupiedArea.count: 0, then 1"},
      {[] { BodyY = 3; }, "BodyY: 0, then 3"},
      {[] { StageBackground = 2; }, "StageBackground: 0, then 2"},
      {[] { StageMapInPlay.folder = "COM"; }, "StageMapInPlay.folder: \"\", then \"COM\""},
      {[] { CpuState[0].Phase = 1; }, "CpuState[0] byte 0: 0, then 1"},
  };
  for (const Case& c : cases) {
    // Without this reset the changes of earlier cases would stay in both snapshots and the start
    // values in the expected texts would no longer hold.
    ResetRulesState();
    const std::vector<uint8_t> before = TakeRulesSnapshot();
    c.change();
    // The older snapshot goes first, since the text gives its value before "then".
    EXPECT_EQ(FirstRulesDifference(before, TakeRulesSnapshot()), c.named);
  }
  ResetRulesState();
  // Two snapshots of the same state give an empty text.
  EXPECT_EQ(FirstRulesDifference(TakeRulesSnapshot(), TakeRulesSnapshot()), "");
}

}  // namespace
