#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/harness_options.h"

namespace {

TEST(HarnessOptions, EveryOptionLandsInItsField) {
  const ParsedCommandLine p =
      ParseCommandLine({"--headless", "--autoplay", "--frames",     "200",    "--ticks",      "900",     "--script",
                        "s.txt",      "--shot",     "150:logo.png", "--shot", "@40:tick.png", "--trace", "t",
                        "--state",    "st",         "--sound-log",  "snd",    "--home",       "h",       "--data",
                        "d",          "--synctest", "one",          "two"});
  ASSERT_EQ(p.action, CommandLineAction::Run) << p.error;
  const HarnessOptions& o = p.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.autoplay);
  EXPECT_TRUE(o.hasFrameLimit);
  EXPECT_EQ(o.frameLimit, 200u);
  EXPECT_TRUE(o.hasTickLimit);
  EXPECT_EQ(o.tickLimit, 900u);
  EXPECT_EQ(o.scriptFile, "s.txt");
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
  EXPECT_EQ(p.gameCommandLine, "one two");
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

TEST(HarnessOptions, FramesZeroIsALimit) {
  const ParsedCommandLine p = ParseCommandLine({"--frames", "0"});
  EXPECT_TRUE(p.options.hasFrameLimit);
  EXPECT_EQ(p.options.frameLimit, 0u);
}

TEST(HarnessOptions, HelpAndVersionWinOverTheRest) {
  EXPECT_EQ(ParseCommandLine({"--frames", "5", "--help", "--bogus"}).action, CommandLineAction::Help);
  EXPECT_EQ(ParseCommandLine({"lobby", "--version"}).action, CommandLineAction::Version);
  EXPECT_EQ(ParseCommandLine({"-h"}).action, CommandLineAction::Help);
  EXPECT_EQ(ParseCommandLine({"--headless", "-h", "lobby"}).action, CommandLineAction::Help);
}

TEST(HarnessOptions, BadCommandLines) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frames"},      {"--frames", "x"},  {"--frames", "-1"},          {"--frames", "12a"},   {"--ticks", ""},
      {"--shot", "150"}, {"--shot", "150:"}, {"--shot", ":a.png"},        {"--shot", "@:a.png"}, {"--shot", "x:a.png"},
      {"--trace"},       {"--home", ""},     {"--frames", "99999999999"}, {"--bogus", "1"},
  };
  for (const auto& args : cases) {
    const ParsedCommandLine p = ParseCommandLine(args);
    EXPECT_EQ(p.action, CommandLineAction::Error) << args[0] << (args.size() > 1 ? " " + args[1] : "");
    EXPECT_FALSE(p.error.empty());
  }
}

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
    if (!c.ok) continue;
    EXPECT_EQ(p.options.autoplay, c.p1) << c.arg;
    EXPECT_EQ(p.options.autoplayP2, c.p2) << c.arg;
  }
}

TEST(HarnessOptions, AnUnknownOptionIsCalledUnknownWithOrWithoutAValue) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--bogus"}, {"--bogus", "1"}}) {
    EXPECT_EQ(ParseCommandLine(args).error, "unknown option --bogus");
  }
}

}  // namespace
