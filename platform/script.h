// The headless harness's scripted input: one event per line,
// "<time> down|up <key>", "click x y", "rclick x y", "move x y", "wheel n",
// "menu id", "type text", "close", and for virtual game controllers
// "down|up padN:<button>", "axis padN:<axis> <value>", "plug padN",
// "unplug padN". A time is a frame count N or a clock tick @T (16 ms each).
//
// script.cpp: reading a script.
// key_names.cpp: the key names a script may use.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class ScriptAction {
  Down,
  Up,
  Click,
  RightClick,
  Move,
  Wheel,
  Menu,
  Type,
  Close,
  PadDown,
  PadUp,
  PadAxis,
  Plug,
  Unplug
};

// Virtual controllers a script may use: pad1 to pad8.
constexpr int32_t ScriptPadCount = 8;

struct ScriptEvent {
  bool atTick = false;  // time is a clock tick (@T), else a presented-frame count
  uint32_t time = 0;
  ScriptAction action = ScriptAction::Close;
  int32_t key = 0;       // virtual key (down, up)
  int32_t sideKey = 0;   // the left-hand variant set with it (shift, ctrl, alt), or 0
  int32_t x = 0, y = 0;  // click, rclick, move; x: the wheel's steps
  int32_t id = 0;        // menu
  std::string text;      // type
  int32_t pad = 0;       // the virtual controller (1..ScriptPadCount) of a pad line
  int32_t control = 0;   // its button or axis, by the controller's numbering
  int32_t value = 0;     // axis: -32768..32767
  int32_t line = 0;      // 1-based line in the file
};

struct ScriptError {
  int32_t line = 0;
  std::string what;
};

// A word of a script or of the command line as an error message quotes it:
// in single quotes, cut to its first QuotedWordLength characters, so that a
// runaway word cannot flood the terminal.
constexpr size_t QuotedWordLength = 60;
std::string QuotedWord(std::string_view word);

// Parses a whole script. On success the events come back ordered by time
// within each kind of time (a stable sort, so equal times keep file order).
// A pad that the script presses but never plugs is plugged in at the start
// (a plug at frame 0 before everything else, line 0).
bool ParseScript(std::string_view text, std::vector<ScriptEvent>& events, ScriptError& error);

// Virtual key for a script key name ("space", "kp4", "f10", "a" ...), with the
// left-hand variant for shift, ctrl and alt. False for an unknown name.
bool LookUpKeyName(std::string_view name, int32_t& key, int32_t& sideKey);
// How a player reads a virtual key: "Space", "Left", "A", "Pad 0", "Key 250".
std::string KeyDisplayName(int32_t key);

}  // namespace plat
