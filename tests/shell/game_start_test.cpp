/*
 * Checks the decisions between the command line and a running game: which mode loop a choice leads
 * to, whether that mode has a course under the rule set, and which command line asks for the
 * lobby. Harness options are parsed off first, and the lobby check sees what remains.
 */
#include <gtest/gtest.h>

#include <string>

#include "modes/modes.h"
#include "shell/game_modes.h"
#include "shell/harness_options.h"
#include "shell/startup.h"

namespace {

TEST(GameStart, TheModeTableRoutesEachChoiceUnderEachRuleSet) {
  struct Case {
    int16_t ruleSet, choice, gameMode;
    bool takesCourse;
    void (*mode)();
  };
  // Only the puzzle mode under rule set 1 has no course. An unknown rule set such as 7 counts like
  // 2, and the unknown choices 0 and 9 lead to VsCpuMode.
  const Case cases[] = {
      {1, 1, 0, false, PuzzleMode}, {1, 2, 1, true, VsCpuMode}, {1, 3, 2, true, VsTwoPlayerMode},
      {2, 1, 0, true, PuzzleMode},  {2, 2, 1, true, VsCpuMode}, {2, 3, 2, true, VsTwoPlayerMode},
      {7, 1, 0, true, PuzzleMode},  {2, 0, 1, true, VsCpuMode}, {1, 9, 1, true, VsCpuMode},
  };
  for (const Case& c : cases) {
    const GameModeEntry& mode = GameModeOfChoice(c.choice);
    EXPECT_EQ(mode.gameMode, c.gameMode) << c.ruleSet << "/" << c.choice;
    EXPECT_EQ(mode.course[RuleSetIndex(c.ruleSet)].hasCourse, c.takesCourse) << c.ruleSet << "/" << c.choice;
    EXPECT_EQ(mode.modeLoop, c.mode) << c.ruleSet << "/" << c.choice;
  }
}

TEST(GameStart, OnlyTheExactWordIsALobbyStart) {
  const std::pair<const char*, bool> cases[] = {
      {"lobby", true}, {"Lobby", false},   {"lobby ", false}, {" lobby", false},
      {"", false},     {"lobby x", false}, {"lobb", false},
  };
  for (const auto& [line, lobby] : cases) EXPECT_EQ(IsLobbyCommandLine(line), lobby) << '"' << line << '"';
}

TEST(GameStart, HarnessOptionsAreTakenOffTheGameCommandLine) {
  // The values 20 and /h must go together with their options, or the remaining line would not be
  // exactly "lobby".
  const ParsedCommandLine parsed = ParseCommandLine({"--headless", "--frames", "20", "lobby", "--home", "/h"});
  EXPECT_EQ(parsed.action, CommandLineAction::Run);
  EXPECT_EQ(parsed.gameCommandLine, "lobby");
  EXPECT_TRUE(IsLobbyCommandLine(parsed.gameCommandLine));
}

}  // namespace
