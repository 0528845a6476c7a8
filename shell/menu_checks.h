// The menu's enable states and check marks, from the shell's flags and the options.
#pragma once

// Enable states of the File items, from the shell's menu flags.
void UpdateMenuItems();
// One check-mark update per option group, and all seven together.
void UpdateRuleSetChecks();
void UpdateLevelChecks();
void UpdateCreditChecks();
void UpdateMatchPointChecks();
void UpdateHandicap1PChecks();
void UpdateHandicap2PChecks();
void UpdateSwitchChecks();
// Which controller plays which side, and whether each is switched on.
void UpdateControllerLines();
void UpdateAllMenuChecks();
