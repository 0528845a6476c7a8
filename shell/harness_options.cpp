/*
 * Turns the command line into a HarnessOptions record and an action, and builds the usage text.
 * ParseCommandLine walks the words once from left to right, handing values to the small parsers
 * above it, which only report success or failure. The first mistake ends the walk with a message,
 * and a help or version request ends it at once, leaving later words unread. A repeated file or
 * limit option replaces the earlier value, while shots add up.
 */
#include "shell/harness_options.h"

#include <charconv>
#include <cstring>

#include "modes/map_editor.h"
#include "platform/script.h"
#include "shell/config_tables.h"
#include "state/game_config.h"

namespace {

constexpr const char* LobbyWord = "lobby";

// Accepts plain decimal digits that fill the whole text and fit 32 bits. from_chars takes no sign
// or leading space for an unsigned number, and the end check refuses leftovers: "12x" stops at the
// x, and 4294967296 is out of range. Since out may already hold the 12 when this returns false,
// callers must not use it after a failure.
bool ParseCount(const std::string& text, uint32_t& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
}

// Splits at the first colon, so the file name may hold further colons. "@120:a.png" gives atTick
// true, when 120 and file a.png; "120:" fails for want of a name, and "@:a.png" fails in
// ParseCount because nothing is left after the @. A failed parse can leave shot half filled.
bool ParseShot(const std::string& text, HarnessShot& shot) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon + 1 >= text.size()) return false;
  std::string when = text.substr(0, colon);
  shot.atTick = !when.empty() && when[0] == '@';
  if (shot.atTick) when.erase(0, 1);
  shot.file = text.substr(colon + 1);
  return ParseCount(when, shot.when);
}

// "1", "2", "1,2" or "2,1": which players' sides the computer plays.
bool ParseSides(const std::string& text, HarnessOptions& o) {
  // Collected here first, so a bad list leaves the options as they were. A repeated side such as
  // "1,1" is accepted, while "1," fails because the piece after the comma is empty.
  bool sides[2] = {false, false};
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    const std::string side = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (side != "1" && side != "2") return false;
    sides[side[0] - '1'] = true;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Both sides are assigned, not added: "2" also turns off player 1's side if an earlier
  // --autoplay had set it.
  o.autoplay = sides[0];
  o.autoplayP2 = sides[1];
  return true;
}

// Options that take a value, and where the value goes.
struct ValueOption {
  const char* name;
  // A pointer to member, so one loop can store any of these values in its own field of the
  // options.
  std::string HarnessOptions::*target;
};
// Both TakesValue and ParseCommandLine read this table, so a new row is enough to have a text
// option parsed; the usage text needs its own line.
constexpr ValueOption FileOptions[] = {
    {"--script", &HarnessOptions::scriptFile},    {"--trace", &HarnessOptions::traceFile},
    {"--state", &HarnessOptions::stateFile},      {"--sound-log", &HarnessOptions::soundLogFile},
    {"--draw-log", &HarnessOptions::drawLogFile}, {"--home", &HarnessOptions::homeDir},
    {"--data", &HarnessOptions::dataDir},         {"--record", &HarnessOptions::recordFile},
    {"--replay", &HarnessOptions::replayFile},
};

bool TakesValue(const std::string& arg) {
  for (const ValueOption& option : FileOptions) {
    if (arg == option.name) return true;
  }
  // Each name listed here needs its own branch in ParseCommandLine, or the option ends as unknown
  // after its value was taken.
  return arg == "--frames" || arg == "--ticks" || arg == "--shot" || arg == "--edit";
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  HarnessOptions& o = parsed.options;
  bool lobby = false;
  // Returns a copy of parsed, so the caller also gets whatever options were read before the
  // mistake.
  auto fail = [&parsed](const std::string& message) {
    parsed.action = CommandLineAction::Error;
    parsed.error = message;
    return parsed;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The short form everyone tries first; without it the game would start.
    if (arg == "-h") {
      parsed.action = CommandLineAction::Help;
      return parsed;
    }
    // The game's own command line is the one word a lobby passes; anything
    // else would start the game with the mistake unnoticed.
    if (arg == LobbyWord && !lobby) {
      // A second "lobby" no longer matches above and is refused below as an unexpected word.
      lobby = true;
      continue;
    }
    if (arg.rfind("--", 0) != 0) {
      // "-x" is called an unknown option, but a lone "-" has nothing after the dash and counts as
      // an unexpected word.
      return fail(arg.size() > 1 && arg[0] == '-' ? "unknown option " + plat::QuotedWord(arg)
                                                  : "unexpected word " + plat::QuotedWord(arg));
    }
    if (arg == "--help" || arg == "--version") {
      parsed.action = arg == "--help" ? CommandLineAction::Help : CommandLineAction::Version;
      return parsed;
    }
    // The bare --autoplay sets player 1's side and leaves player 2's alone, so after --autoplay=2
    // the computer plays both.
    if (arg == "--headless" || arg == "--autoplay" || arg == "--synctest") {
      (arg == "--headless" ? o.headless : arg == "--autoplay" ? o.autoplay : o.synctest) = true;
      continue;
    }
    // 11 is the length of "--autoplay=", so only the list of sides is passed on.
    if (arg.rfind("--autoplay=", 0) == 0) {
      if (!ParseSides(arg.substr(11), o))
        return fail("--autoplay= needs the sides 1, 2 or 1,2, not " + plat::QuotedWord(arg.substr(11)));
      continue;
    }
    // Tested before a value is looked for, so a mistyped name in last place is reported as
    // unknown, not as lacking a value.
    if (!TakesValue(arg)) return fail("unknown option " + plat::QuotedWord(arg));
    if (i + 1 >= args.size()) return fail(arg + " needs a value");
    // The next word is the value whatever it looks like: "--trace --state" writes the trace to a
    // file named --state. Advancing i here keeps the loop from reading it again as an option.
    const std::string& value = args[++i];
    bool known = false;
    for (const ValueOption& option : FileOptions) {
      if (arg != option.name) continue;
      // Only the text options need this test; ParseCount and ParseShot refuse an empty value
      // themselves.
      if (value.empty()) return fail(arg + " needs a value");
      o.*option.target = value;
      known = true;
    }
    if (known) continue;
    if (arg == "--frames") {
      if (!ParseCount(value, o.frameLimit)) return fail("--frames needs a number, not " + plat::QuotedWord(value));
      // The flag is kept apart from the number because 0 is a valid limit: --frames 0 ends the run
      // at the first recorded present.
      o.hasFrameLimit = true;
    } else if (arg == "--ticks") {
      if (!ParseCount(value, o.tickLimit)) return fail("--ticks needs a number, not " + plat::QuotedWord(value));
      o.hasTickLimit = true;
    } else if (arg == "--edit") {
      if (!ParseMapName(value, o.editFolder, o.editNumber))
        return fail("--edit needs a map as FOLDER/NNN (MAP/001, VS/000, COM/012), not " + plat::QuotedWord(value));
    } else if (arg == "--shot") {
      HarnessShot shot;
      if (!ParseShot(value, shot))
        return fail("--shot needs N:FILE.png or @T:FILE.png, not " + plat::QuotedWord(value));
      o.shots.push_back(shot);
    } else {
      // Reached only by a name that TakesValue knows and no branch above handles.
      return fail("unknown option " + plat::QuotedWord(arg));
    }
  }
  // Set only once every word has been accepted, so an error, help or version result never carries
  // it.
  if (lobby) parsed.gameCommandLine = LobbyWord;
  return parsed;
}

namespace {
// "Left and Right aim, Space fires": a player's keys as a start sets them.
std::string PlayKeys(int side) {
  // Read from the default configuration, not the player's saved one, so the help shows the same
  // bindings whatever has been rebound. Side 0 is player 1.
  const KeyBinding& keys = KeySetPresets[DefaultGameConfig.keyBinding[side].keySet];
  return plat::KeyDisplayName(keys.leftKey) + " and " + plat::KeyDisplayName(keys.rightKey) + " aim, " +
         plat::KeyDisplayName(keys.fireKey) + " fires";
}
}  // namespace

// Names, figures and layout are written out by hand, apart from the two key lines that PlayKeys
// fills in. A change to an option, or to how pauses are counted into frames, has to be repeated
// here.
std::string HarnessUsage() {
  return "Usage: tidepop [options] [lobby]\n"
         "\n"
         "Playing (the keys as first set; the title and the how-to-play screens show\n"
         "them as bound, and \"Keys...\" in the pause menu's Options rebinds them):\n"
         "  player 1            " +
         PlayKeys(0) +
         "\n"
         "  player 2            " +
         PlayKeys(1) +
         "\n"
         "  Enter or a click    starts a game from the title\n"
         "  Escape or Pause     pauses and shows the menu; Escape again resumes\n"
         "  Alt+Enter or F11    full screen or a window\n"
         "\n"
         "Harness options:\n"
         "  --headless          no window and no sound device; virtual clock\n"
         "  --frames N          end the run after N presented frames (while paused,\n"
         "                      every 5 ticks count as a frame)\n"
         "  --ticks T           end the run when the clock reaches T ticks (16 ms each)\n"
         "  --script FILE       scripted input, one '<time> <action>' a line; a time N\n"
         "                      is due at presented frame N or, while paused, once the\n"
         "                      pause has counted on to N (a frame every 5 ticks);\n"
         "                      @T at clock tick T. Actions: down|up KEY, click X Y,\n"
         "                      move X Y, menu ID, type TEXT, close; for virtual game\n"
         "                      controllers pad1..pad8: down|up padN:BUTTON (SDL's\n"
         "                      names: a, b, x, y, start, back, dpup, leftshoulder ...),\n"
         "                      axis padN:AXIS VALUE (leftx, lefty ...; -32768..32767),\n"
         "                      plug padN, unplug padN (a pad pressed but never\n"
         "                      plugged is there from the start)\n"
         "  --shot N:FILE.png   write the display as PNG when frame N is presented;\n"
         "                      @T:FILE.png at clock tick T instead (repeatable)\n"
         "  --trace FILE        one line per presented frame:\n"
         "                      <frame> <tick> <frame hash> <state hash> <screen>\n"
         "  --state FILE        the playfield in text, per presented frame\n"
         "  --sound-log FILE    one line per effect or music request:\n"
         "                      <frame> effect|music <number>, the frame being the\n"
         "                      next presented after the request\n"
         "  --draw-log FILE     per presented frame, every text and picture drawn:\n"
         "                      <frame> text <left> <top> <right> <bottom> <text>\n"
         "                      <frame> picture <n> <left> <top> <right> <bottom> <placed>\n"
         "                      <frame> cover <left> <top> <right> <bottom> (painted over)\n"
         "                      <frame> notice <left> <top> <right> <bottom> (the line of\n"
         "                      a controller coming or going, over the frame)\n"
         "  --autoplay          the computer plays player 1's side in every mode\n"
         "  --autoplay=SIDES    the sides it plays: 1, 2 or 1,2 (player 2's side in the\n"
         "                      two-player game; 1,2 lets it play a match alone)\n"
         "  --record FILE       write the recording of the run's game to FILE as well\n"
         "  --replay FILE       play a recorded game back (in a window: Space pauses,\n"
         "                      Right held plays four times as fast, Escape leaves)\n"
         "  --synctest          run every frame of a round twice from a snapshot of the\n"
         "                      whole state; report the first frame whose runs part\n"
         "  --home DIR          where the option file and the settings live\n"
         "  --data DIR          where the data pack is (default: the executable's folder)\n"
         "  --edit FOLDER/NNN   open the map editor on a map first (MAP/001, VS/000,\n"
         "                      COM/012); the game goes on when it is left\n"
         "  -h, --help, --version\n"
         "\n"
         "The command line \"lobby\" starts a network game from a lobby.\n";
}
