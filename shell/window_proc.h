// The window procedure, the pause menu's state and the pause.
#pragma once
#include <cstdint>
#include "platform/events.h"

int32_t WindowProc(const plat::Message& message);

// The menu commands' effects (identifier as the command message carries it).
void OnMenuCommand(int32_t command);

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
void UpdateAllMenuChecks();

// The About box, large on the 640-wide display, small otherwise.
void ShowAboutDialog();

void PauseGame();
void PauseStep();
