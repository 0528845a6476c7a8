// The device table: which sticks are found, which one is selected and read,
// and what happens when sticks fail, come or go.
#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "tests/input/input_fixture.h"

namespace input_test {
namespace {

struct FoundCase {
  int attached;
  // Counts the keyboard as well, so two sticks give 3.
  int32_t deviceCount;
  int32_t joy1Present;
  int32_t joy2Present;
  int current;  // index selected after the set-up, -1 for none
};

class DevicesFound : public InputTest, public ::testing::WithParamInterface<FoundCase> {};

// The sticks are plugged in before the set-up, so ids holds them in the order in which the table
// is expected to list them.
TEST_P(DevicesFound, KeyboardFirstThenSticksInOrder) {
  const FoundCase& c = GetParam();
  std::vector<plat::JoystickId> ids;
  for (int i = 0; i < c.attached; ++i) ids.push_back(fake.Plug());
  ASSERT_TRUE(InitInput());
  const InputDeviceTableRecord& t = InputDeviceTable;
  EXPECT_EQ(t.deviceCount, c.deviceCount);
  EXPECT_EQ(t.joy1Present, c.joy1Present);
  EXPECT_EQ(t.joy2Present, c.joy2Present);
  EXPECT_EQ(CurrentIndex(), c.current);
  EXPECT_EQ(t.devices[0].kind, InputDeviceKind::Keyboard);
  // Entry 0 is the keyboard, so entry i belongs to ids[i - 1].
  for (int32_t i = 1; i < t.deviceCount; ++i) EXPECT_EQ(t.devices[i].joystick, ids[static_cast<size_t>(i - 1)]);
  // Only the selected stick is acquired; sticks beyond the table stay closed.
  for (size_t i = 0; i < ids.size(); ++i) {
    // With two sticks the current index is 2, so ids[1] must be acquired and ids[0] must not.
    EXPECT_EQ(fake.Acquired(ids[i]), static_cast<int>(i) + 1 == c.current) << i;
    // The keyboard and nine sticks fill the ten entries, so ids[9] and later must not even see an
    // attempt to open them.
    if (i >= 9) {
      EXPECT_EQ(fake.Of(ids[i]).opens, 0) << i;
    }
  }
  EXPECT_EQ(fake.OpenCount(), static_cast<size_t>(c.deviceCount - 1));
}

// Covers no stick, one, two, an exactly full table and two sticks too many. From two sticks on,
// the set-up ends with the second one selected, hence a current index of 2.
INSTANTIATE_TEST_SUITE_P(Table, DevicesFound,
                         ::testing::Values(FoundCase{0, 1, 0, 0, -1}, FoundCase{1, 2, 1, 0, 1},
                                           FoundCase{2, 3, 1, 1, 2}, FoundCase{9, 10, 1, 1, 2},
                                           FoundCase{11, 10, 1, 1, 2}));

// The set-up must succeed even though the driver does not start. The key is set by hand and
// ReadJoysticks called directly, because ReadOnce would clear the key first.
TEST_F(InputTest, WithoutJoystickSupportTheKeyboardPlaysAlone) {
  fake.startWorks = false;
  fake.Plug();
  ASSERT_TRUE(InitInput());
  EXPECT_EQ(InputDeviceTable.deviceCount, 1);
  EXPECT_FALSE(AcquireCurrentDevice());
  KeySnapshot[P1Left] = 0x80;
  ReadJoysticks();
  EXPECT_EQ(MarkedKeys(), std::vector<int>{P1Left});
  EXPECT_EQ(fake.OpenCount(), 0u);
}

// Command 4 and the fire key are put in place before the read and must come out unchanged, even
// with the start prompt up.
TEST_F(InputTest, WithoutSticksReadingChangesNothing) {
  ASSERT_TRUE(InitInput());
  ShellState.StartKeyActive = 1;
  PlayerState[0].Command = 4;
  KeySnapshot[P2Fire] = 0x80;
  ReadJoysticks();
  EXPECT_EQ(MarkedKeys(), std::vector<int>{P2Fire});
  EXPECT_EQ(PlayerState[0].Command, 4);
  EXPECT_EQ(PlayerState[1].Command, 0);
}

// Left and button 1 must mark keys 37 and 32 and none of player 2's. The read count of 1 shows
// that the stick is not read a second time on behalf of player 2.
TEST_F(InputTest, ALoneStickDrivesPlayerOneOnly) {
  const plat::JoystickId stick = fake.Plug();
  ASSERT_TRUE(InitInput());
  fake.Set(stick, {-1000, 0, {1}});
  ReadOnce();
  EXPECT_EQ(MarkedKeys(), (std::vector<int>{P1Fire, P1Left}));
  EXPECT_EQ(fake.Of(stick).reads, 1);
}

// Stick 2 still drives player 2 and does not move up to player 1 when stick 1 is switched off.
TEST_F(InputTest, ADisabledStickIsNeverRead) {
  const plat::JoystickId stick1 = fake.Plug();
  const plat::JoystickId stick2 = fake.Plug();
  Registry.joy1Enabled = 0;
  ASSERT_TRUE(InitInput());
  fake.Set(stick1, {1000, 0, {1}});
  fake.Set(stick2, {0, 1000, {}});
  ReadOnce();
  EXPECT_EQ(MarkedKeys(), std::vector<int>{P2Down});
  EXPECT_EQ(fake.Of(stick1).reads, 0);
}

// The good stick takes entry 1, leaving no gap for the broken one. The open counter includes
// refused attempts, so a count of 1 after three reads means that only the set-up tried.
TEST_F(InputTest, AStickThatWillNotOpenIsSkippedAndNotRetried) {
  const plat::JoystickId broken = fake.Plug(true);
  const plat::JoystickId good = fake.Plug();
  ASSERT_TRUE(InitInput());
  EXPECT_EQ(InputDeviceTable.deviceCount, 2);
  EXPECT_EQ(InputDeviceTable.devices[1].joystick, good);
  EXPECT_EQ(InputDeviceTable.joy2Present, 0);
  for (int i = 0; i < 3; ++i) ReadOnce();
  EXPECT_EQ(fake.Of(broken).opens, 1);
}

struct FailedReadCase {
  const char* name;
  plat::JoystickResult result;
  int acquiresAfter;  // of stick 1 in the failing frame: the selection's, plus one when the input was lost
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const FailedReadCase& c, std::ostream* os) { *os << c.name; }

class FailedRead : public InputTest, public ::testing::WithParamInterface<FailedReadCase> {};

// Stick 1 is read first, and its failure must stop the frame before stick 2 is reached, so even
// the fire button held there marks nothing. Once stick 1 reads well again, the next frame works
// without a new set-up.
TEST_P(FailedRead, EndsTheFrameForBothSticks) {
  const plat::JoystickId stick1 = fake.Plug();
  const plat::JoystickId stick2 = fake.Plug();
  ASSERT_TRUE(InitInput());
  fake.Set(stick2, {0, 0, {1}});
  fake.Of(stick1).readResult = GetParam().result;
  // The set-up has already acquired stick 1, so only the difference belongs to the failing frame.
  const int acquiresBefore = fake.Of(stick1).acquires;
  ReadOnce();
  EXPECT_EQ(fake.Of(stick1).acquires - acquiresBefore, GetParam().acquiresAfter);
  EXPECT_EQ(fake.Of(stick2).reads, 0);
  EXPECT_TRUE(MarkedKeys().empty());

  fake.Of(stick1).readResult = plat::JoystickResult::Ok;
  ReadOnce();
  EXPECT_EQ(MarkedKeys(), std::vector<int>{P2Fire});
}

// A lost input is acquired again within the same frame, which makes 2 with the selection's own. A
// plain failure is not, which leaves 1.
INSTANTIATE_TEST_SUITE_P(Table, FailedRead,
                         ::testing::Values(FailedReadCase{"InputLost", plat::JoystickResult::InputLost, 2},
                                           FailedReadCase{"Failed", plat::JoystickResult::Failed, 1}),
                         CaseName());

// The first read runs with no stick attached. The second must find the new stick, open it and use
// its reading in the same call, without another InitInput.
TEST_F(InputTest, AStickPluggedInLaterIsTakenIn) {
  ASSERT_TRUE(InitInput());
  ReadOnce();
  const plat::JoystickId stick = fake.Plug();
  fake.Set(stick, {0, -1000, {}});
  ReadOnce();
  EXPECT_EQ(InputDeviceTable.joy1Present, 1);
  EXPECT_EQ(MarkedKeys(), std::vector<int>{P1Up});
}

// A pulled stick stays open in the fake, so an open count of 0 proves that the read itself closed
// it. The selection must be cleared too, and index 1 can no longer be selected.
TEST_F(InputTest, AStickPulledOutIsLetGoWithoutHarm) {
  const plat::JoystickId stick = fake.Plug();
  ASSERT_TRUE(InitInput());
  fake.Set(stick, {0, -1000, {1}});
  fake.Pull(stick);
  ReadOnce();
  EXPECT_TRUE(MarkedKeys().empty());
  EXPECT_EQ(InputDeviceTable.joy1Present, 0);
  EXPECT_EQ(InputDeviceTable.currentDevice, nullptr);
  EXPECT_EQ(fake.OpenCount(), 0u);
  EXPECT_FALSE(SelectInputDevice(1));
  EXPECT_FALSE(AcquireCurrentDevice());
}

// Player 2 keeps their stick when player 1's goes, and a stick plugged in
// again drives player 1 once more.
TEST_F(InputTest, AReplacedStickTakesTheFreedPlace) {
  // The replacement has a new id, so finding it in entry 1 shows that the freed place was filled
  // and stick 2 was not moved down.
  const plat::JoystickId stick1 = fake.Plug();
  const plat::JoystickId stick2 = fake.Plug();
  ASSERT_TRUE(InitInput());
  fake.Pull(stick1);
  fake.Set(stick2, {1000, 0, {}});
  ReadOnce();
  EXPECT_EQ(MarkedKeys(), std::vector<int>{P2Right});

  const plat::JoystickId again = fake.Plug();
  fake.Set(again, {-1000, 0, {}});
  ReadOnce();
  EXPECT_EQ(InputDeviceTable.deviceCount, 3);
  EXPECT_EQ(InputDeviceTable.devices[1].joystick, again);
  EXPECT_EQ(MarkedKeys(), (std::vector<int>{P1Left, P2Right}));
}

// A start press on a stick that is pulled out while held must not leave the
// replacement stick's first press swallowed.
TEST_F(InputTest, AReplacementStickStartsWithNothingHeld) {
  // A start is given only on a new press, so a held state left over from the old stick would hide
  // the replacement's. The read between the pull and the plug lets the input code notice the loss,
  // and ReadOnce clears the command each time, so the second 11 can only come from the new stick.
  const plat::JoystickId stick = fake.Plug();
  ASSERT_TRUE(InitInput());
  ShellState.StartKeyActive = 1;
  fake.Set(stick, {0, 0, {1}});
  ReadOnce();
  ASSERT_EQ(PlayerState[0].Command, 11);
  fake.Pull(stick);
  ReadOnce();
  const plat::JoystickId replacement = fake.Plug();
  fake.Set(replacement, {0, 0, {1}});
  ReadOnce();
  EXPECT_EQ(PlayerState[0].Command, 11);
}

TEST_F(InputTest, SelectingAnIndexOutsideTheTableChangesNothing) {
  const plat::JoystickId stick = fake.Plug();
  ASSERT_TRUE(InitInput());
  // With one stick the valid indexes are 0 and 1. The value 2 is just past the entries in use and
  // 10 just past the whole table.
  for (const int32_t index : {-1, 2, 10, 99, INT32_MIN}) {
    EXPECT_FALSE(SelectInputDevice(index)) << index;
    EXPECT_EQ(CurrentIndex(), 1) << index;
    EXPECT_TRUE(fake.Acquired(stick)) << index;
  }
}

// The keyboard counts as acquired without any stick being touched. Selecting it does not switch
// the sticks off, as the read further down shows.
TEST_F(InputTest, SelectingTheKeyboardLetsTheStickGo) {
  const plat::JoystickId stick = fake.Plug();
  ASSERT_TRUE(InitInput());
  EXPECT_TRUE(SelectInputDevice(0));
  EXPECT_EQ(CurrentIndex(), 0);
  EXPECT_FALSE(fake.Acquired(stick));
  EXPECT_TRUE(AcquireCurrentDevice());
  // The next read selects the stick again.
  fake.Set(stick, {0, 0, {3}});
  ReadOnce();
  EXPECT_EQ(MarkedKeys(), std::vector<int>{P1Fire});
}

// The driver is started directly so that it does list the stick. What keeps the stick out is the
// missing InitInput, and the count of 0 shows that not even the keyboard is in the table yet.
TEST_F(InputTest, ReadingBeforeTheSetUpTakesNothingIn) {
  ASSERT_TRUE(fake.Start());
  fake.Set(fake.Plug(), {-1000, 0, {1}});
  ReadOnce();
  EXPECT_EQ(InputDeviceTable.deviceCount, 0);
  EXPECT_EQ(fake.OpenCount(), 0u);
  EXPECT_TRUE(MarkedKeys().empty());
}

// Stick 2 stays plugged in and holds a button after the shutdown, so a read that searched for
// devices again would open it. The fixture's TearDown shuts down a second time, so ShutdownInput
// must bear being called twice.
TEST_F(InputTest, ShutdownLetsEverythingGo) {
  fake.Plug();
  const plat::JoystickId stick2 = fake.Plug();
  ASSERT_TRUE(InitInput());
  ShutdownInput();
  EXPECT_EQ(fake.OpenCount(), 0u);
  EXPECT_FALSE(fake.Started());
  EXPECT_EQ(InputDeviceTable.deviceCount, 0);
  fake.Set(stick2, {0, 0, {1}});
  ReadOnce();
  EXPECT_TRUE(MarkedKeys().empty());
  EXPECT_EQ(fake.OpenCount(), 0u);
  EXPECT_FALSE(AcquireCurrentDevice());
}

}  // namespace
}  // namespace input_test
