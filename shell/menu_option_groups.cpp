/*
 * Ties runs of consecutive menu commands to option fields through one table, which both the
 * command lookup and the check marks read.
 */
#include "shell/menu_option_groups.h"

#include "platform/ui/ui_menu_bar.h"
#include "resources/menu_ids.h"

// Rows follow the order of MenuOptionGroupIndex.
const MenuOptionGroup MenuOptionGroups[6] = {
    {CmdRuleTidemere, 2, &GameConfigRecord::ruleSet, true, false},
    {CmdLevelEasy, 3, &GameConfigRecord::level, false, false},
    {CmdCredits1, 4, &GameConfigRecord::creditsOption, false, true},
    {CmdMatchPoint1, 3, &GameConfigRecord::matchPoint, false, false},
    {CmdHandicap1P1, 5, &GameConfigRecord::handicap1P, false, false},
    {CmdHandicap2P1, 5, &GameConfigRecord::handicap2P, false, false},
};

const MenuOptionGroup* FindMenuOptionGroup(int32_t command) {
  for (const MenuOptionGroup& group : MenuOptionGroups) {
    if (command >= group.firstCommand && command < group.firstCommand + group.count) return &group;
  }
  return nullptr;
}

void UpdateGroupChecks(const MenuOptionGroup& group) {
  for (int32_t i = 0; i < group.count; ++i) plat::ui::CheckMenuItem(group.firstCommand + i, false);
  int32_t value = GameConfig.*group.field;
  // A rule set of 7 checks the second of its two items, while a level of 7 checks none.
  if (group.otherValuesCheckLast && value != 1) value = group.count;
  if (value >= 1 && value <= group.count) plat::ui::CheckMenuItem(group.firstCommand + value - 1, true);
}
