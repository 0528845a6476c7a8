// The option groups of the menu: which commands set which field of the
// option record, as data shared by the commands and the check marks.
#pragma once
#include <cstdint>
#include "state/game_config.h"

struct MenuOptionGroup {
  int32_t firstCommand;  // its items carry firstCommand .. firstCommand + count - 1
  int32_t count;         // and set the field to 1 .. count
  int16_t GameConfigRecord::*field;
  bool otherValuesCheckLast;  // a value outside 1..count checks the last item (else none)
  bool refillsCredits;        // in the attract cycle the session's credits follow at once
};

enum MenuOptionGroupIndex { GroupRuleSet, GroupLevel, GroupCredits, GroupMatchPoint, GroupHandicap1P, GroupHandicap2P };
extern const MenuOptionGroup MenuOptionGroups[6];

// The group whose items carry the command, or nullptr.
const MenuOptionGroup* FindMenuOptionGroup(int32_t command);
// Removes every check of the group, then checks the item of the field's value.
void UpdateGroupChecks(const MenuOptionGroup& group);
