// The game modes a player starts from the game selection screen, one row each
// in the order of the screen's choices: the mode's code and loop, whether a
// course screen follows under each rule set, and what the two screens show for
// it. The game start and both selection screens read only this table.
#pragma once
#include <cstdint>

#include "shell/selection_layout.h"

struct GameModeEntry {
  int16_t gameMode;  // GameMode:: (state/game_mode_codes.h)
  void (*modeLoop)();
  // Under rule set 1 (index 0) and any other (index 1).
  CourseScreenRow course[2];
  // What the game selection screen draws with the cursor on this mode.
  SelectItems onGameScreen;
};

constexpr int16_t GameModeCount = 3;
extern const GameModeEntry GameModes[GameModeCount];
// The character row of the game selection screen, as it slides away.
extern const SelectItems CharacterRow;

// The mode of a choice 1..GameModeCount of the game selection screen; any
// other choice counts as the middle one.
const GameModeEntry& GameModeOfChoice(int16_t choice);
// The index of GameModeEntry::course for a rule set: 0 for 1, 1 for any other.
int RuleSetIndex(int16_t ruleSet);
