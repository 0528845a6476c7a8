/*
 * Gathers words from the shell state, the configuration and the round's globals into one
 * space-separated line, in a fixed order and without changing them.
 */
#include "shell/state_game_line.h"

#include "network/network.h"
#include "rules/rules.h"
#include "state/game_config.h"
#include "state/round_words.h"
#include "state/shell_state.h"

std::string DescribeGameForState() {
  std::string line = "game";
  const auto word = [&line](const char* label, const std::string& value) {
    line.append(" ").append(label).append(" ").append(value);
  };
  // Adds a value without a label, so a pair shares the label before it: rounds won 2 and 1 give
  // "rounds 2 1".
  const auto number = [&line](int64_t n) { line.append(" ").append(std::to_string(n)); };
  word("credits", std::to_string(ShellState.Credits));
  word("course", std::to_string(ShellState.CourseChoice));
  word("level", std::to_string(Level));
  word("rules", std::to_string(ShellState.RuleSet));
  word("handicap", std::to_string(GameConfig.handicap1P));
  number(GameConfig.handicap2P);
  word("matchpoint", std::to_string(MatchPointTarget));
  // An empty folder is written as "-", which keeps a word in that place before the map number.
  word("map", StageMapInPlay.folder.empty() ? "-" : StageMapInPlay.folder);
  number(StageMapInPlay.number);
  word("rounds", std::to_string(PlayerState[0].RoundsWon));
  number(PlayerState[1].RoundsWon);
  word("matches", std::to_string(PlayerState[0].MatchesWon));
  number(PlayerState[1].MatchesWon);
  word("result", std::to_string(RoundResult));
  word("network", NetworkRole());
  line.push_back('\n');
  return line;
}
