/*
 * Turns the text of an input script into a list of timed events. ParseScript goes line by line:
 * the comment is cut off, then the time, the verb and the verb's arguments are taken from the
 * front of what remains. The first line that does not parse ends the work, with its number and the
 * reason in the error. After the last line, pads that are used but never plugged get a plug event,
 * and a stable sort puts frame-timed events ahead of tick-timed ones.
 */
#include "platform/script.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "platform/joystick.h"

namespace plat {
namespace {

// The newline is left out because ParseScript splits on it; '\r' is in, so lines ending in CR LF
// read the same.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// A comment starts at '#' at the start of the line or after blank space, so
// that "type a#b" can still type a '#'.
std::string_view StripComment(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || IsSpace(line[i - 1]))) return line.substr(0, i);
  }
  return line;
}

// Takes the next blank-separated word off the front of s.
std::string_view NextWord(std::string_view& s) {
  s = Trim(s);
  size_t end = 0;
  while (end < s.size() && !IsSpace(s[end])) ++end;
  std::string_view word = s.substr(0, end);
  s.remove_prefix(end);
  // With the blanks gone here too, an empty s means that no argument is left, which the last check
  // of ParseAction relies on.
  s = Trim(s);
  return word;
}

template <typename T>
bool ParseNumber(std::string_view word, T& value) {
  if (word.empty()) return false;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The number must fill the whole word and fit T: "12x" fails, and so does "-1" for an unsigned
  // time.
  return ec == std::errc() && end == word.data() + word.size();
}

// Returns false so that a caller can record the error and give up in one statement.
bool Fail(ScriptError& error, int32_t line, std::string what) {
  error.line = line;
  error.what = std::move(what);
  return false;
}

bool ParseTime(std::string_view word, ScriptEvent& event) {
  event.atTick = !word.empty() && word.front() == '@';
  if (event.atTick) word.remove_prefix(1);
  if (!ParseNumber(word, event.time)) return false;
  // A tick is 16 ms: larger tick times could never be reached by the clock.
  return !event.atTick || event.time <= std::numeric_limits<uint32_t>::max() / 16;
}

constexpr std::string_view PadPrefix = "pad";

bool IsPadWord(std::string_view word) { return word.starts_with(PadPrefix) && word.size() > PadPrefix.size(); }

// "padN" alone, or "padN:name" with the name after the colon.
bool ParsePad(std::string_view word, ScriptEvent& event, std::string_view& name, std::string& what) {
  word.remove_prefix(PadPrefix.size());
  const size_t colon = word.find(':');
  const std::string_view number = word.substr(0, colon);
  name = colon == std::string_view::npos ? std::string_view() : word.substr(colon + 1);
  if (!ParseNumber(number, event.pad) || event.pad < 1 || event.pad > ScriptPadCount) {
    // The prefix cut off above is put back, so that the message quotes the word as the script has
    // it.
    what = "expected pad1 to pad" + std::to_string(ScriptPadCount) + ", not " + QuotedWord("pad" + std::string(word));
    return false;
  }
  return true;
}

bool ParsePadControl(std::string_view word, bool axis, ScriptEvent& event, std::string& what) {
  std::string_view name;
  if (!IsPadWord(word) || !ParsePad(word, event, name, what)) {
    // A message is already there when ParsePad refused the number; only a word that is no pad word
    // at all gets this one.
    if (what.empty()) what = axis ? "expected padN:axis" : "expected padN:button";
    return false;
  }
  event.control = axis ? ControllerAxisByName(name) : ControllerButtonByName(name);
  if (event.control < 0) {
    what = (axis ? "unknown controller axis " : "unknown controller button ") + QuotedWord(name);
    return false;
  }
  return true;
}

bool ParseAction(std::string_view verb, std::string_view rest, ScriptEvent& event, std::string& what) {
  // Looks at the first argument on a copy, so that rest still holds it for the branch that is
  // chosen.
  std::string_view peek = rest;
  const std::string_view first = NextWord(peek);
  // Without a colon the word is no controller button, and "down" or "up" goes on to the key names
  // below.
  if ((verb == "down" || verb == "up") && IsPadWord(first) && first.find(':') != std::string_view::npos) {
    event.action = verb == "down" ? ScriptAction::PadDown : ScriptAction::PadUp;
    if (!ParsePadControl(NextWord(rest), false, event, what)) return false;
  } else if (verb == "axis") {
    event.action = ScriptAction::PadAxis;
    if (!ParsePadControl(NextWord(rest), true, event, what)) return false;
    if (!ParseNumber(NextWord(rest), event.value) || event.value < -32768 || event.value > 32767) {
      what = "expected an axis value from -32768 to 32767";
      return false;
    }
  } else if (verb == "plug" || verb == "unplug") {
    event.action = verb == "plug" ? ScriptAction::Plug : ScriptAction::Unplug;
    std::string_view name;
    const std::string_view word = NextWord(rest);
    // A plug concerns the whole controller, so a control name, as in "plug pad1:a", is refused.
    if (!IsPadWord(word) || !ParsePad(word, event, name, what) || !name.empty()) {
      if (what.empty()) what = "expected padN";
      return false;
    }
  } else if (verb == "down" || verb == "up") {
    event.action = verb == "down" ? ScriptAction::Down : ScriptAction::Up;
    const std::string_view name = NextWord(rest);
    if (name.empty()) {
      what = "missing key name";
      return false;
    }
    if (!LookUpKeyName(name, event.key, event.sideKey)) {
      what = "unknown key " + QuotedWord(name);
      return false;
    }
  } else if (verb == "click" || verb == "rclick" || verb == "move") {
    event.action = verb == "click"    ? ScriptAction::Click
                   : verb == "rclick" ? ScriptAction::RightClick
                                      : ScriptAction::Move;
    // The left side of || is evaluated first, so the first word is x and the second y.
    if (!ParseNumber(NextWord(rest), event.x) || !ParseNumber(NextWord(rest), event.y)) {
      what = "expected x y";
      return false;
    }
    if (event.x < 0 || event.x >= 320 || event.y < 0 || event.y >= 240) {
      what = "position outside the 320x240 screen";
      return false;
    }
  } else if (verb == "wheel") {
    event.action = ScriptAction::Wheel;
    if (!ParseNumber(NextWord(rest), event.x) || event.x < -100 || event.x > 100 || event.x == 0) {
      what = "expected the wheel's steps (-100 to 100, not 0)";
      return false;
    }
  } else if (verb == "menu") {
    event.action = ScriptAction::Menu;
    if (!ParseNumber(NextWord(rest), event.id) || event.id < 0 || event.id > 0xFFFF) {
      what = "expected a menu command number (0 to 65535)";
      return false;
    }
  } else if (verb == "type") {
    event.action = ScriptAction::Type;
    event.text = std::string(rest);
    // The text took the rest of the line, inner blanks included, so nothing may be left for the
    // check at the end.
    rest = {};
    if (event.text.empty()) {
      what = "nothing to type";
      return false;
    }
  } else if (verb == "close") {
    event.action = ScriptAction::Close;
  } else {
    what = verb.empty() ? "missing action" : "unknown action " + QuotedWord(verb);
    return false;
  }
  if (!rest.empty()) {
    what = "unexpected " + QuotedWord(rest);
    return false;
  }
  return true;
}

// A pad pressed by a script that never plugs it is there from the start.
void PlugPadsAtTheStart(std::vector<ScriptEvent>& events) {
  // Pads count from 1, so index 0 stays unused.
  bool used[ScriptPadCount + 1] = {}, plugged[ScriptPadCount + 1] = {};
  for (const ScriptEvent& event : events) {
    if (event.pad == 0) continue;
    (event.action == ScriptAction::Plug || event.action == ScriptAction::Unplug ? plugged : used)[event.pad] = true;
  }
  std::vector<ScriptEvent> plugs;
  for (int32_t pad = 1; pad <= ScriptPadCount; ++pad) {
    // A single plug or unplug anywhere in the script, even after the first press, leaves this pad
    // to the script.
    if (!used[pad] || plugged[pad]) continue;
    ScriptEvent plug;
    plug.action = ScriptAction::Plug;
    plug.pad = pad;
    plugs.push_back(plug);
  }
  // At the front, with the default time of frame 0, they stay ahead of the script's own frame 0
  // events in the stable sort.
  events.insert(events.begin(), plugs.begin(), plugs.end());
}

}  // namespace

std::string QuotedWord(std::string_view word) {
  // A word of 70 characters comes out as its first 60, followed by "...' (70 characters)".
  const bool cut = word.size() > QuotedWordLength;
  std::string quoted = "'";
  quoted.append(word.data(), cut ? QuotedWordLength : word.size());
  quoted.append(cut ? "...' (" + std::to_string(word.size()) + " characters)" : "'");
  return quoted;
}

bool ParseScript(std::string_view text, std::vector<ScriptEvent>& events, ScriptError& error) {
  events.clear();
  int32_t lineNumber = 0;
  while (!text.empty()) {
    const size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // The last line may lack a newline; all that is left is then removed, which ends the loop.
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    ++lineNumber;
    line = Trim(StripComment(line));
    if (line.empty()) continue;
    ScriptEvent event;
    event.line = lineNumber;
    // On a failure the events of the earlier lines stay in the list, unsorted and without the
    // added plugs.
    if (!ParseTime(NextWord(line), event)) return Fail(error, lineNumber, "bad time (expected N or @T)");
    const std::string_view verb = NextWord(line);
    // Must be empty for each line, since the pad branches test it to see whether a more exact
    // message was set.
    std::string what;
    if (!ParseAction(verb, line, event, what)) return Fail(error, lineNumber, what);
    events.push_back(std::move(event));
  }
  PlugPadsAtTheStart(events);
  std::stable_sort(events.begin(), events.end(), [](const ScriptEvent& a, const ScriptEvent& b) {
    // Frame counts and ticks are not compared with each other: times 5, @2 and 0 come out as 0, 5,
    // @2.
    if (a.atTick != b.atTick) return !a.atTick;
    return a.time < b.time;
  });
  return true;
}

}  // namespace plat
