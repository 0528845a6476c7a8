// What every game mode sets once its pictures are loaded.
#include "frame/frame_service.h"
#include "modes/modes.h"
#include "rules/rules.h"
#include "state/game_config.h"
#include "state/shell_state.h"

void EnterGameMode() {
  ShellStateRecord& s = ShellState;
  Level = GameConfig.level;
  s.GameStartEnabled = 0;
  s.ReturnToDemoEnabled = 1;
  s.AttractActive = 0;
  MenuFlagsChanged();
}

void LockGameMenus() {
  ShellStateRecord& s = ShellState;
  s.GameStartEnabled = 0;
  s.ReturnToDemoEnabled = 0;
  s.AttractActive = 0;
  MenuFlagsChanged();
}
