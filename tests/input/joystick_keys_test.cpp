// What a stick does to the bound keys, the start command and the pause.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/input/input_fixture.h"

namespace input_test {
namespace {

// One read of both sticks, and the game's state at that moment.
struct Frame {
  // The tables fill these members by position, so their order matters: {Button(1), Centre, 1, 0}
  // is a press at the prompt, {Button(9), Centre, 0, 1, 1} a read inside the pause, and two pads
  // alone mean plain play.
  Pad stick1;
  Pad stick2;
  int32_t startKeyActive = 0;  // the continue prompt is up
  int32_t pauseAllowed = 1;    // a round is being played
  int32_t paused = 0;          // read from inside the pause loop
};

// All frames of a case run on one fixture, so what the input code remembers between reads carries
// over. That is how a case tells a press from a hold: button 2 held for two frames at the prompt
// ends with command 0, because the 11 belonged to the first read.
struct MappingCase {
  const char* name;
  std::vector<Frame> frames;  // the expectations are for the last one
  // Listed by key code, not by job, since the comparison is with a list built from 0 upwards:
  // pause 19, escape 27, then player 2's fire 96 and left 97.
  std::vector<int> keys;      // every key marked, ascending
  int16_t command1;
  int16_t command2;
  int32_t pauseRequest;  // raised by the last read
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }

const Pad Centre{};

// A pad is x, y and its held buttons; negative x is left, negative y is up, and an x of 1 marks a
// key just as 1000 does. Button 9 depends on the state: fire outside play and at the prompt, a
// pause in play, the end of the pause inside it. Held in play it goes on marking its keys but
// raises the request once. After a press that ended a pause it marks nothing until it is let go.
const MappingCase MappingCases[] = {
    {"centred stick marks nothing", {{Centre, Centre}}, {}, 0, 0, 0},
    {"up", {{{0, -1, {}}, Centre}}, {P1Up}, 0, 0, 0},
    {"down", {{{0, 1000, {}}, Centre}}, {P1Down}, 0, 0, 0},
    {"left", {{{-1000, 0, {}}, Centre}}, {P1Left}, 0, 0, 0},
    {"right", {{{1, 0, {}}, Centre}}, {P1Right}, 0, 0, 0},
    {"a diagonal marks one key of each axis", {{{-1000, 1000, {}}, Centre}}, {P1Left, P1Down}, 0, 0, 0},
    {"button 1 is fire", {{Button(1), Centre}}, {P1Fire}, 0, 0, 0},
    {"button 2 is fire", {{Button(2), Centre}}, {P1Fire}, 0, 0, 0},
    {"button 3 is fire", {{Button(3), Centre}}, {P1Fire}, 0, 0, 0},
    {"button 4 is fire", {{Button(4), Centre}}, {P1Fire}, 0, 0, 0},
    {"other buttons do nothing", {{{0, 0, {5, 6, 7, 8, 10, 11, 32}}, Centre}}, {}, 0, 0, 0},
    {"a held button fires on every read", {{Button(1), Centre}, {Button(1), Centre}}, {P1Fire}, 0, 0, 0},
    {"stick 2 drives player 2's keys", {{Centre, {1000, -1000, {2}}}}, {P2Fire, P2Right, P2Up}, 0, 0, 0},
    {"stick 2 down and left", {{Centre, {-1000, 1000, {}}}}, {P2Left, P2Down}, 0, 0, 0},
    {"both sticks at once", {{{-1000, 0, {}}, {1000, 0, {}}}}, {P1Left, P2Right}, 0, 0, 0},

    {"prompt: a press is start, not fire", {{Button(1), Centre, 1, 0}}, {}, 11, 0, 0},
    {"prompt: a held button starts only once", {{Button(2), Centre, 1, 0}, {Button(2), Centre, 1, 0}}, {}, 0, 0, 0},
    {"prompt: a release arms the button again",
     {{Button(1), Centre, 1, 0}, {Centre, Centre, 1, 0}, {Button(1), Centre, 1, 0}},
     {},
     11,
     0,
     0},
    {"prompt: each button has its own edge", {{Button(1), Centre, 1, 0}, {{0, 0, {1, 3}}, Centre, 1, 0}}, {}, 11, 0, 0},
    {"prompt: stick 2 starts for player 2", {{Centre, Button(4), 1, 0}}, {}, 0, 11, 0},
    {"prompt: the stick still marks directions", {{{0, -1000, {}}, Centre, 1, 0}}, {P1Up}, 0, 0, 0},
    {"prompt: a button held from before the prompt starts nothing",
     {{Button(1), Centre, 0, 0}, {Button(1), Centre, 1, 0}},
     {},
     0,
     0,
     0},

    {"button 9 in play pauses", {{Button(9), Centre}}, {KeyPause, KeyEscape}, 0, 0, 1},
    {"button 9 held in play asks once", {{Button(9), Centre}, {Button(9), Centre}}, {KeyPause, KeyEscape}, 0, 0, 0},
    {"button 9 released and pressed asks again",
     {{Button(9), Centre}, {Centre, Centre}, {Button(9), Centre}},
     {KeyPause, KeyEscape},
     0,
     0,
     1},
    {"button 9 held while the other stick plays",
     {{Button(9), Centre}, {Button(9), {-1000, 0, {1}}}},
     {KeyPause, KeyEscape, P2Fire, P2Left},
     0,
     0,
     0},
    {"button 9 on stick 2 while stick 1 holds its own",
     {{Button(9), Centre}, {Button(9), Button(9)}},
     {KeyPause, KeyEscape},
     0,
     0,
     1},
    {"button 9 pressed in the pause ends it", {{Button(9), Centre, 0, 1, 1}}, {}, 0, 0, 1},
    {"button 9 held in the pause that it started",
     {{Button(9), Centre}, {Button(9), Centre, 0, 1, 1}},
     {KeyPause, KeyEscape},
     0,
     0,
     0},
    {"button 9 still held after ending the pause does not pause again",
     {{Button(9), Centre, 0, 1, 1}, {Button(9), Centre}, {Button(9), Centre}},
     {},
     0,
     0,
     0},
    {"button 9 pressed again after ending the pause pauses",
     {{Button(9), Centre, 0, 1, 1}, {Centre, Centre}, {Button(9), Centre}},
     {KeyPause, KeyEscape},
     0,
     0,
     1},
    {"button 9 outside play is fire", {{Button(9), Centre, 0, 0}}, {P1Fire}, 0, 0, 0},
    {"button 9 at the prompt is fire, not start", {{Button(9), Centre, 1, 0}}, {P1Fire}, 0, 0, 0},
    {"button 9 held outside play pauses once play starts",
     {{Button(9), Centre, 0, 0}, {Button(9), Centre}},
     {KeyPause, KeyEscape},
     0,
     0,
     1},
};

class JoystickKeys : public InputTest, public ::testing::WithParamInterface<MappingCase> {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    // Plugging order decides the player: the first stick drives player 1's keys and the second
    // player 2's. Both are in place before InitInput runs.
    stick1 = fake.Plug();
    stick2 = fake.Plug();
    // A fatal failure in SetUp keeps the test body from running, so no case is judged on input
    // that did not start.
    ASSERT_TRUE(InitInput());
  }
  plat::JoystickId stick1 = 0, stick2 = 0;
};

TEST_P(JoystickKeys, MarksBoundKeysAndCommands) {
  const MappingCase& c = GetParam();
  for (const Frame& frame : c.frames) {
    // The state is set before the read because the same button means different things in it.
    // Button 1 marks key 32 in play, but at the prompt it gives command 11 and marks nothing.
    ShellState.StartKeyActive = frame.startKeyActive;
    ShellState.PauseAllowed = frame.pauseAllowed;
    ShellState.Paused = frame.paused;
    // The pause loop clears the request before it looks for a new press.
    ShellState.JoyPauseRequest = 0;
    fake.Set(stick1, frame.stick1);
    fake.Set(stick2, frame.stick2);
    // ReadOnce wipes the snapshot and both commands first, so the checks after the loop see the
    // last read alone. Earlier frames count only through what the input code remembers of the
    // buttons.
    ReadOnce();
  }
  EXPECT_EQ(MarkedKeys(), c.keys);
  EXPECT_EQ(PlayerState[0].Command, c.command1);
  EXPECT_EQ(PlayerState[1].Command, c.command2);
  EXPECT_EQ(ShellState.JoyPauseRequest, c.pauseRequest);
}

// Test names keep only letters and digits, and must be unique within the suite, so two
// descriptions that differ just in spaces or punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Table, JoystickKeys, ::testing::ValuesIn(MappingCases), CaseName());

// The player's own controller buttons: a fire button anywhere, turn
// buttons, the pause on another button; a face button given another job
// no longer fires, the others still do.
struct BindingCase {
  const char* name;
  // By position: the fire button, the pause button, turn left, turn right. Buttons count from 1
  // and 0 means none, so {1, 9, 3, 0} pauses on 9, turns left on 3 and has no button for right.
  PadBinding pad;
  Pad stick;
  std::vector<int> keys;
  int32_t pauseRequest;
};
void PrintTo(const BindingCase& c, std::ostream* os) { *os << c.name; }

// Buttons 1 to 4 keep firing beside the bound fire button unless they have another job. With {5,
// 9, 0, 0} button 2 still marks key 32; with {1, 4, 0, 0} button 4 marks 19 and 27 and no fire.
const BindingCase BindingCases[] = {
    {"a bound fire button fires", {5, 9, 0, 0}, Button(5), {P1Fire}, 0},
    {"the face buttons still fire", {5, 9, 0, 0}, Button(2), {P1Fire}, 0},
    {"turn buttons turn", {1, 9, 5, 6}, {0, 0, {5, 6}}, {P1Left, P1Right}, 0},
    {"a face button that turns does not fire", {1, 9, 3, 0}, Button(3), {P1Left}, 0},
    {"the pause on another button", {1, 10, 0, 0}, Button(10), {KeyPause, KeyEscape}, 1},
    {"button 9 is then nothing", {1, 10, 0, 0}, Button(9), {}, 0},
    {"a face button that pauses does not fire", {1, 4, 0, 0}, Button(4), {KeyPause, KeyEscape}, 1},
    {"no button at all is never held", {0, 0, 0, 0}, {0, 0, {5}}, {}, 0},
};

class PadBindings : public InputTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(PadBindings, DriveTheirJobs) {
  const BindingCase& c = GetParam();
  const plat::JoystickId stick = fake.Plug();
  ASSERT_TRUE(InitInput());
  // Entry 0 belongs to the first stick, the only one plugged here. It is written after InitInput,
  // so the read has to take the binding as it stands at that moment.
  Registry.padBinding[0] = c.pad;
  // Play must be on for the pause button to mark the pause keys; outside play button 9 would be
  // fire.
  ShellState.PauseAllowed = 1;
  ShellState.JoyPauseRequest = 0;
  fake.Set(stick, c.stick);
  ReadOnce();
  EXPECT_EQ(MarkedKeys(), c.keys);
  EXPECT_EQ(ShellState.JoyPauseRequest, c.pauseRequest);
}

INSTANTIATE_TEST_SUITE_P(Table, PadBindings, ::testing::ValuesIn(BindingCases), CaseName());

// Marks are only ever added: the keyboard's own held keys survive the read.
TEST_F(InputTest, StickMarksAddToTheKeyboard) {
  const plat::JoystickId stick = fake.Plug();
  ASSERT_TRUE(InitInput());
  fake.Set(stick, {1000, 0, {}});
  // The keyboard holds left while the stick pushes right. Both marks must be there afterwards, as
  // neither source cancels the other.
  KeySnapshot[P1Left] = 0x80;
  // The low bit is set too, so the last check can tell a byte left alone from one rewritten as
  // 0x80.
  KeySnapshot[65] = 0x81;
  // Called directly, because ReadOnce would clear the snapshot and with it the keys set above.
  ReadJoysticks();
  EXPECT_EQ(MarkedKeys(), (std::vector<int>{P1Left, P1Right, 65}));
  EXPECT_EQ(KeySnapshot[65], 0x81);
}

// Key codes come from the option file and the settings and may be anything.
TEST_F(InputTest, KeyCodesOutsideTheSnapshotMarkNothing) {
  const plat::JoystickId stick = fake.Plug();
  ASSERT_TRUE(InitInput());
  // The values sit just outside 0 to 255 and at the far ends of the type. Code 0 does fit the
  // array but still must mark nothing, and MarkedKeys would report it since it starts at 0.
  GameConfig.keyBinding[0] = {0, -1, 256, INT32_MIN, INT32_MAX, 100000};
  // With play off button 9 is fire and goes through the bad bindings. In play it would mark 19 and
  // 27, which do not come from them, and the snapshot would not be empty.
  ShellState.PauseAllowed = 0;
  // Between them the two pads push all four directions and press fire.
  for (const Pad& pad : {Pad{-1000, -1000, {1, 9}}, Pad{1000, 1000, {2}}}) {
    fake.Set(stick, pad);
    ReadOnce();
    EXPECT_TRUE(MarkedKeys().empty());
  }
}

}  // namespace
}  // namespace input_test
