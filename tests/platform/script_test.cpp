/*
 * Feeds short input scripts to the parser and compares the resulting events, or the error text and
 * line, with tables of expected values. A line holds a time, an action and its arguments; a time
 * with @ counts ticks, one without counts frames. Accepted lines are checked field by field,
 * rejected ones by the error they leave. The later tests cover what the parser does across lines:
 * sorting the events and adding plug events for controllers.
 */
#include "platform/script.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using plat::ScriptAction;
using plat::ScriptError;
using plat::ScriptEvent;

// The checks here are EXPECT, not ASSERT, because ASSERT can't be used in a function that returns
// a value. The parse may therefore have failed by the return, and the empty case avoids calling
// front() on an empty vector.
ScriptEvent ParseOne(const std::string& line) {
  std::vector<ScriptEvent> events;
  ScriptError error;
  EXPECT_TRUE(plat::ParseScript(line, events, error)) << line << ": " << error.what;
  EXPECT_EQ(events.size(), 1u) << line;
  return events.empty() ? ScriptEvent{} : events.front();
}

TEST(PlatScript, ReadsEachKindOfLine) {
  struct Case {
    const char* line;
    bool atTick;
    uint32_t time;
    ScriptAction action;
    // A modifier fills both key fields: alt gives 18 with 164, ctrl gives 17 with 162. The other
    // keys here leave sideKey at 0.
    int32_t key, sideKey, x, y, id;
    const char* text;
  };
  // The largest times sit at the edge of 32 bits: at 16 ms a tick, tick 268435455 is 4294967280
  // ms, and one more would wrap to 0. A # starts a comment after a blank but is text inside a
  // word, so "a#b" survives whole while "two words # comment" loses its tail and the blank before
  // it.
  const Case cases[] = {
      {"0 down space", false, 0, ScriptAction::Down, 32, 0, 0, 0, 0, ""},
      {"12 up left", false, 12, ScriptAction::Up, 37, 0, 0, 0, 0, ""},
      {"@30 down kp4", true, 30, ScriptAction::Down, 100, 0, 0, 0, 0, ""},
      {"  7\tdown   ALT  ", false, 7, ScriptAction::Down, 18, 164, 0, 0, 0, ""},
      {"3 down ctrl # hold it", false, 3, ScriptAction::Down, 17, 162, 0, 0, 0, ""},
      {"5 click 319 239", false, 5, ScriptAction::Click, 0, 0, 319, 239, 0, ""},
      {"@268435455 move 0 0", true, 268435455, ScriptAction::Move, 0, 0, 0, 0, 0, ""},
      {"9 menu 40001", false, 9, ScriptAction::Menu, 0, 0, 0, 0, 40001, ""},
      {"9 type lnsvt1", false, 9, ScriptAction::Type, 0, 0, 0, 0, 0, "lnsvt1"},
      {"9 type two words # comment", false, 9, ScriptAction::Type, 0, 0, 0, 0, 0, "two words"},
      {"9 type a#b", false, 9, ScriptAction::Type, 0, 0, 0, 0, 0, "a#b"},
      {"4294967295 close\r", false, 4294967295u, ScriptAction::Close, 0, 0, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    const ScriptEvent e = ParseOne(c.line);
    EXPECT_EQ(e.atTick, c.atTick) << c.line;
    EXPECT_EQ(e.time, c.time) << c.line;
    EXPECT_EQ(e.action, c.action) << c.line;
    EXPECT_EQ(e.key, c.key) << c.line;
    EXPECT_EQ(e.sideKey, c.sideKey) << c.line;
    EXPECT_EQ(e.x, c.x) << c.line;
    EXPECT_EQ(e.y, c.y) << c.line;
    EXPECT_EQ(e.id, c.id) << c.line;
    EXPECT_EQ(e.text, c.text) << c.line;
  }
}

TEST(PlatScript, RejectsMalformedLinesNamingTheLine) {
  const char* bad[] = {
      "down space",        // no time
      "@ down space",      // tick without a number
      "-1 down space",     // negative time
      "1x down space",     // trailing garbage in the time
      "4294967296 close",  // frame count past 32 bits
      "@268435456 close",  // tick whose milliseconds pass 32 bits
      "5",                 // no action
      "5 jump",            // unknown action
      "5 down",            // no key
      "5 down spacebar",   // unknown key
      "5 down kp10",       // unknown key
      "5 down a b",        // extra word
      "5 click 10",        // missing y
      "5 click 320 0",     // off the screen
      "5 click 0 -1",      // off the screen
      "5 move x y",        // not numbers
      "5 menu",            // no id
      "5 menu 70000",      // not a command identifier
      "5 type",            // nothing to type
      "5 type   # only a comment",
      "5 close now",  // extra word
  };
  for (const char* line : bad) {
    std::vector<ScriptEvent> events;
    ScriptError error;
    const std::string text = std::string("# header\n\n1 down up\n") + line + "\n9 close\n";
    EXPECT_FALSE(plat::ParseScript(text, events, error)) << line;
    EXPECT_EQ(error.line, 4) << line;
    EXPECT_FALSE(error.what.empty()) << line;
  }
}

// An error quotes the word at fault, but never more than its first 60
// characters: a runaway word of megabytes gives one short line.
TEST(PlatScript, AnErrorQuotesAtMostSixtyCharactersOfTheWord) {
  const std::string huge(3 << 20, 'k');
  // Sixty characters is the longest word quoted whole; at 61 the quote is cut and the full length
  // is added.
  const std::string sixty(60, 'k');
  const struct {
    std::string line, what;
  } cases[] = {
      {"5 down " + sixty, "unknown key '" + sixty + "'"},
      {"5 down " + sixty + "k", "unknown key '" + sixty + "...' (61 characters)"},
      {"5 down " + huge, "unknown key '" + sixty + "...' (3145728 characters)"},
      {"5 " + huge, "unknown action '" + sixty + "...' (3145728 characters)"},
      {"5 close " + huge, "unexpected '" + sixty + "...' (3145728 characters)"},
  };
  for (const auto& c : cases) {
    std::vector<ScriptEvent> events;
    ScriptError error;
    EXPECT_FALSE(plat::ParseScript(c.line, events, error));
    // A failure prints the size of the input, as the input itself may be three megabytes.
    EXPECT_EQ(error.what, c.what) << c.line.size();
  }
}

TEST(PlatScript, OrdersByTimeWithinEachKindKeepingFileOrderForEqualTimes) {
  std::vector<ScriptEvent> events;
  ScriptError error;
  // Frame events come first, then tick events, each group sorted by its own time: c and f at frame
  // 1, a and d at frame 5, then e at tick 1 and b at tick 2. An unstable sort could swap c with f
  // or a with d.
  ASSERT_TRUE(plat::ParseScript("5 down a\n@2 down b\n1 down c\n5 down d\n@1 down e\n1 down f\n", events, error));
  std::string keys;
  for (const ScriptEvent& e : events) keys += static_cast<char>(e.key);
  EXPECT_EQ(keys, "CFADEB");
}

// Virtual controllers: buttons and axes by the controllers' own names.
TEST(PlatScript, ReadsControllerLines) {
  struct Case {
    const char* line;
    ScriptAction action;
    int32_t pad, control, value;
  };
  const Case cases[] = {
      {"10 down pad1:a", ScriptAction::PadDown, 1, SDL_CONTROLLER_BUTTON_A, 0},
      {"12 up pad1:dpup", ScriptAction::PadUp, 1, SDL_CONTROLLER_BUTTON_DPAD_UP, 0},
      {"12 down pad8:start", ScriptAction::PadDown, 8, SDL_CONTROLLER_BUTTON_START, 0},
      {"30 axis pad2:leftx -20000", ScriptAction::PadAxis, 2, SDL_CONTROLLER_AXIS_LEFTX, -20000},
      {"30 axis pad2:righty 32767", ScriptAction::PadAxis, 2, SDL_CONTROLLER_AXIS_RIGHTY, 32767},
      {"30 axis pad2:lefty -32768", ScriptAction::PadAxis, 2, SDL_CONTROLLER_AXIS_LEFTY, -32768},
      {"@40 plug pad3", ScriptAction::Plug, 3, 0, 0},
      {"41 unplug pad3", ScriptAction::Unplug, 3, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<ScriptEvent> events;
    ScriptError error;
    ASSERT_TRUE(plat::ParseScript(c.line, events, error)) << c.line << ": " << error.what;
    // The event of the line is the last one, not the first: pressing a pad the script doesn't plug
    // puts a Plug event in front of it.
    const ScriptEvent& e = events.back();
    EXPECT_EQ(e.action, c.action) << c.line;
    EXPECT_EQ(e.pad, c.pad) << c.line;
    EXPECT_EQ(e.control, c.control) << c.line;
    EXPECT_EQ(e.value, c.value) << c.line;
    EXPECT_EQ(e.key, 0) << c.line;
  }
}

// The pad number is checked before the control name, so pad9:a is reported as a bad pad. Names are
// looked up by action: leftx is an axis, and therefore unknown to down.
TEST(PlatScript, RejectsBadControllerLines) {
  const struct {
    const char* line;
    const char* what;
  } cases[] = {
      {"5 down pad0:a", "expected pad1 to pad8, not 'pad0:a'"},
      {"5 down pad9:a", "expected pad1 to pad8, not 'pad9:a'"},
      {"5 down padx:a", "expected pad1 to pad8, not 'padx:a'"},
      {"5 down pad1:jump", "unknown controller button 'jump'"},
      {"5 down pad1:", "unknown controller button ''"},
      {"5 down pad1:leftx", "unknown controller button 'leftx'"},
      {"5 axis pad1:a 100", "unknown controller axis 'a'"},
      {"5 axis pad1:leftx", "expected an axis value from -32768 to 32767"},
      {"5 axis pad1:leftx 32768", "expected an axis value from -32768 to 32767"},
      {"5 axis space 100", "expected padN:axis"},
      {"5 plug pad1:a", "expected padN"},
      {"5 unplug", "expected padN"},
      {"5 plug pad2 now", "unexpected 'now'"},
  };
  for (const auto& c : cases) {
    std::vector<ScriptEvent> events;
    ScriptError error;
    EXPECT_FALSE(plat::ParseScript(c.line, events, error)) << c.line;
    EXPECT_EQ(error.what, c.what) << c.line;
  }
}

// A pad the script presses is there from the start, unless the script
// plugs it itself.
TEST(PlatScript, APadPressedButNeverPluggedIsPluggedAtTheStart) {
  std::vector<ScriptEvent> events;
  ScriptError error;
  // Pads 1 and 2 get added plugs in order of pad number, although pad 2 is named first. Pad 3 has
  // its own plug at frame 20 and gets no second one. The press at tick 5 comes last, since ticks
  // sort after frames.
  ASSERT_TRUE(plat::ParseScript("@5 down pad2:b\n9 axis pad1:leftx 5\n20 plug pad3\n30 down pad3:a\n", events, error));
  std::vector<std::pair<ScriptAction, int32_t>> order;
  for (const ScriptEvent& e : events) order.emplace_back(e.action, e.pad);
  const std::vector<std::pair<ScriptAction, int32_t>> expected = {
      {ScriptAction::Plug, 1}, {ScriptAction::Plug, 2},    {ScriptAction::PadAxis, 1},
      {ScriptAction::Plug, 3}, {ScriptAction::PadDown, 3}, {ScriptAction::PadDown, 2},
  };
  EXPECT_EQ(order, expected);
  EXPECT_FALSE(events[0].atTick);
  EXPECT_EQ(events[0].time, 0u);
  EXPECT_EQ(events[0].line, 0);
}

TEST(PlatScript, EmptyAndCommentOnlyScriptsHaveNoEvents) {
  std::vector<ScriptEvent> events;
  ScriptError error;
  EXPECT_TRUE(plat::ParseScript("", events, error));
  EXPECT_TRUE(plat::ParseScript("# nothing\n   \n\t# still nothing", events, error));
  EXPECT_TRUE(events.empty());
}

}  // namespace
