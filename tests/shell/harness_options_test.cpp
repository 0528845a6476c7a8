/*
 * Feeds argument lists to ParseCommandLine and checks the action it picks, the options it fills
 * in, the command line it leaves for the game and the wording of its errors. The action decides
 * what else is checked: options and the game's command line after Run, the error text after Error.
 * The larger tests walk a table of cases, so a new rule of the parser usually means a new row. The
 * tests share no state of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/harness_options.h"

namespace {

TEST(HarnessOptions, EveryOptionLandsInItsField) {
  // --shot is given twice because each use adds an entry to shots. 150:logo.png leaves atTick
  // false, while the @ in @40:tick.png sets it and 40 is still read as the number. The lone word
  // lobby goes to the game.
  const ParsedCommandLine p =
      ParseCommandLine({"--headless", "--autoplay", "--frames",     "200",    "--ticks",      "900",     "--script",
                        "s.txt",      "--shot",     "150:logo.png", "--shot", "@40:tick.png", "--trace", "t",
                        "--state",    "st",         "--sound-log",  "snd",    "--home",       "h",       "--data",
                        "d",          "--synctest", "lobby"});
  // Stops here on a refusal, so that the parser's own message is shown instead of a row of failed
  // fields.
  ASSERT_EQ(p.action, CommandLineAction::Run) << p.error;
  const HarnessOptions& o = p.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.autoplay);
  EXPECT_TRUE(o.hasFrameLimit);
  EXPECT_EQ(o.frameLimit, 200u);
  EXPECT_TRUE(o.hasTickLimit);
  EXPECT_EQ(o.tickLimit, 900u);
  EXPECT_EQ(o.scriptFile, "s.txt");
  // The size must hold before shots[0] and shots[1] are read, or a missing entry would be read out
  // of bounds.
  ASSERT_EQ(o.shots.size(), 2u);
  EXPECT_FALSE(o.shots[0].atTick);
  EXPECT_EQ(o.shots[0].when, 150u);
  EXPECT_EQ(o.shots[0].file, "logo.png");
  EXPECT_TRUE(o.shots[1].atTick);
  EXPECT_EQ(o.shots[1].when, 40u);
  EXPECT_EQ(o.traceFile, "t");
  EXPECT_EQ(o.stateFile, "st");
  EXPECT_EQ(o.soundLogFile, "snd");
  EXPECT_EQ(o.homeDir, "h");
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_TRUE(o.synctest);
  EXPECT_EQ(p.gameCommandLine, "lobby");
}

TEST(HarnessOptions, NoOptionsNoLimits) {
  const ParsedCommandLine p = ParseCommandLine({});
  EXPECT_EQ(p.action, CommandLineAction::Run);
  EXPECT_FALSE(p.options.headless);
  EXPECT_FALSE(p.options.autoplay);
  EXPECT_FALSE(p.options.hasFrameLimit);
  EXPECT_FALSE(p.options.hasTickLimit);
  EXPECT_EQ(p.gameCommandLine, "");
}

// The flag, not the number, tells that a limit was given: code that took frameLimit 0 for no limit
// would get --frames 0 wrong.
TEST(HarnessOptions, FramesZeroIsALimit) {
  const ParsedCommandLine p = ParseCommandLine({"--frames", "0"});
  EXPECT_TRUE(p.options.hasFrameLimit);
  EXPECT_EQ(p.options.frameLimit, 0u);
}

// In the first case --bogus would be an error on its own, yet the action is still Help.
TEST(HarnessOptions, HelpAndVersionWinOverTheRest) {
  EXPECT_EQ(ParseCommandLine({"--frames", "5", "--help", "--bogus"}).action, CommandLineAction::Help);
  EXPECT_EQ(ParseCommandLine({"lobby", "--version"}).action, CommandLineAction::Version);
  EXPECT_EQ(ParseCommandLine({"-h"}).action, CommandLineAction::Help);
  EXPECT_EQ(ParseCommandLine({"--headless", "-h", "lobby"}).action, CommandLineAction::Help);
}

TEST(HarnessOptions, BadCommandLines) {
  // A number must be digits to its end, so 12a is refused, and so is 99999999999, which does not
  // fit in 32 bits. A shot needs a number before the colon and a file after it.
  const std::vector<std::vector<std::string>> cases = {
      {"--frames"},      {"--frames", "x"},  {"--frames", "-1"},          {"--frames", "12a"},   {"--ticks", ""},
      {"--shot", "150"}, {"--shot", "150:"}, {"--shot", ":a.png"},        {"--shot", "@:a.png"}, {"--shot", "x:a.png"},
      {"--trace"},       {"--home", ""},     {"--frames", "99999999999"}, {"--bogus", "1"},
  };
  for (const auto& args : cases) {
    const ParsedCommandLine p = ParseCommandLine(args);
    // Each list holds at least one word, so args[0] exists; args[1] is printed only where there is
    // one.
    EXPECT_EQ(p.action, CommandLineAction::Error) << args[0] << (args.size() > 1 ? " " + args[1] : "");
    EXPECT_FALSE(p.error.empty());
  }
}

// The bare option means side 1 alone. After the equals sign come 1, 2 or both with a comma, in
// either order; an empty list, a trailing comma, another separator or 12 without a comma is
// refused.
TEST(HarnessOptions, AutoplayTakesASideList) {
  const struct {
    const char* arg;
    bool ok, p1, p2;
  } cases[] = {
      {"--autoplay", true, true, false},       {"--autoplay=1", true, true, false},
      {"--autoplay=2", true, false, true},     {"--autoplay=1,2", true, true, true},
      {"--autoplay=2,1", true, true, true},    {"--autoplay=", false, false, false},
      {"--autoplay=3", false, false, false},   {"--autoplay=1,", false, false, false},
      {"--autoplay=1;2", false, false, false}, {"--autoplay=12", false, false, false},
  };
  for (const auto& c : cases) {
    const ParsedCommandLine p = ParseCommandLine({c.arg});
    EXPECT_EQ(p.action == CommandLineAction::Run, c.ok) << c.arg;
    // A refused row has no sides to compare: its p1 and p2 are only fillers.
    if (!c.ok) continue;
    EXPECT_EQ(p.options.autoplay, c.p1) << c.arg;
    EXPECT_EQ(p.options.autoplayP2, c.p2) << c.arg;
  }
}

TEST(HarnessOptions, AnUnknownOptionIsCalledUnknownWithOrWithoutAValue) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--bogus"}, {"--bogus", "1"}}) {
    EXPECT_EQ(ParseCommandLine(args).error, "unknown option '--bogus'");
  }
}

// The game's own command line is "lobby" or nothing: a short option other
// than -h, or any other word, is a mistake told with the usage, not a start.
TEST(HarnessOptions, OnlyTheLobbyWordReachesTheGame) {
  const std::string long61(61, 'x');
  const struct {
    std::vector<std::string> args;
    const char* error;  // nullptr: the game runs with the command line below
    // Compared only when error is nullptr; the rows with an error leave it empty.
    const char* commandLine;
  } cases[] = {
      {{"lobby"}, nullptr, "lobby"},
      {{"--headless", "lobby", "--frames", "5"}, nullptr, "lobby"},
      {{}, nullptr, ""},
      {{"-V"}, "unknown option '-V'", ""},
      {{"-x", "lobby"}, "unknown option '-x'", ""},
      {{"--headless", "-frames", "5"}, "unknown option '-frames'", ""},
      {{"play"}, "unexpected word 'play'", ""},
      {{"Lobby"}, "unexpected word 'Lobby'", ""},
      {{"lobby", "lobby"}, "unexpected word 'lobby'", ""},
      {{"lobby "}, "unexpected word 'lobby '", ""},
      {{""}, "unexpected word ''", ""},
      {{"-"}, "unexpected word '-'", ""},
      {{"--frames", "5", "extra"}, "unexpected word 'extra'", ""},
  };
  for (const auto& c : cases) {
    const ParsedCommandLine p = ParseCommandLine(c.args);
    // The case without arguments has no args[0] to print.
    const std::string shown = c.args.empty() ? "(none)" : c.args[0];
    if (c.error == nullptr) {
      EXPECT_EQ(p.action, CommandLineAction::Run) << shown << ": " << p.error;
      EXPECT_EQ(p.gameCommandLine, c.commandLine) << shown;
    } else {
      EXPECT_EQ(p.action, CommandLineAction::Error) << shown;
      EXPECT_EQ(p.error, c.error) << shown;
    }
  }
}

// A value or a word of megabytes is quoted by its first 60 characters only.
TEST(HarnessOptions, ErrorsQuoteAtMostSixtyCharacters) {
  // Far longer than the limit, so that the cut and the count of the full length both show in the
  // message.
  const std::string huge(100000, 'n');
  const std::string cut = "'" + std::string(60, 'n') + "...' (100000 characters)";
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--frames", huge}, "--frames needs a number, not " + cut},
      {{huge}, "unexpected word " + cut},
      {{"--" + huge}, "unknown option '--" + std::string(58, 'n') + "...' (100002 characters)"},
      {{"--autoplay=" + huge}, "--autoplay= needs the sides 1, 2 or 1,2, not " + cut},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
}

}  // namespace
