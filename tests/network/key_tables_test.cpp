// The key tables: values by frame, taken entries still found, overflow.
#include <gtest/gtest.h>

#include "network/key_tables.h"

namespace {

// Exercises the pairing of local and peer keys by frame. Keys go in through StoreLocalKey and
// PushPeerKey packed as frame * 256 plus a command byte, and TakeFrameKeys reports a frame as
// found once both tables hold it. The tests share nothing, since each builds its own
// KeyTablesRecord.
TEST(KeyTables, FrameRunsOnlyWithBothKeys) {
  KeyTablesRecord t;
  ASSERT_EQ(StoreLocalKey(t, 1 * 256 + 1, 1), 1);
  EXPECT_FALSE(TakeFrameKeys(t, 1).found);
  ASSERT_TRUE(PushPeerKey(t, 1 * 256 + 3));
  const FrameKeys keys = TakeFrameKeys(t, 1);
  ASSERT_TRUE(keys.found);
  EXPECT_EQ(keys.peerValue & 0xFF, 3);
  EXPECT_EQ(keys.localValue & 0xFF, 1);
  // Taken, not overwritten: still found.
  EXPECT_TRUE(TakeFrameKeys(t, 1).found);
}

TEST(KeyTables, PeerFrameIsTheSignedQuotient) {
  KeyTablesRecord t;
  PushPeerKey(t, 5 * 256 + 2);
  EXPECT_EQ(t.PeerKeyTable[0].frame, 5);
  EXPECT_EQ(t.PeerKeyTable[0].free, 0);
}

TEST(KeyTables, FullTablesRefuse) {
  KeyTablesRecord t;
  for (int32_t f = 1; f <= KeyTableSize; ++f) {
    EXPECT_EQ(StoreLocalKey(t, f * 256, f), 1);
    EXPECT_TRUE(PushPeerKey(t, f * 256));
  }
  // The loop filled both tables, so frame 21 is refused until taking frame 1 releases an entry in
  // each.
  EXPECT_EQ(StoreLocalKey(t, 21 * 256, 21), 0);
  EXPECT_FALSE(PushPeerKey(t, 21 * 256));
  ASSERT_TRUE(TakeFrameKeys(t, 1).found);
  EXPECT_EQ(StoreLocalKey(t, 21 * 256, 21), 1);
  EXPECT_TRUE(PushPeerKey(t, 21 * 256));
  EXPECT_TRUE(TakeFrameKeys(t, 21).found);
}

TEST(KeyTables, ResetFreesEveryEntry) {
  KeyTablesRecord t;
  StoreLocalKey(t, 256, 1);
  ResetKeyTables(t);
  for (const KeyEntry& e : t.LocalKeyTable) {
    EXPECT_EQ(e.free, 1);
    EXPECT_EQ(e.frame, 0);
    EXPECT_EQ(e.value, 0);
  }
}

}  // namespace
