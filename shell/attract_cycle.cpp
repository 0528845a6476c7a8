#include "shell/attract_cycle.h"

#include "state/menu_event_codes.h"
#include "state/shell_state.h"

AttractStep NextAttractStep(AttractStep step, int16_t menuEvent) {
  const auto index = static_cast<int>(step);
  if (index >= AttractStepCount) return step;
  if (menuEvent == MenuEvent::GameStart) return AttractStep::Start;
  const AttractRow& row = AttractTable[index];
  return menuEvent == MenuEvent::Fire ? row.onFire : row.onOther;
}

void RunTableStep(AttractStep step) {
  const auto index = static_cast<int>(step);
  if (index < AttractStepCount) AttractTable[index].run();
}

AttractStep RunAttractCycle(AttractRunner runStep) {
  AttractStep step = AttractStep::TitleA;
  while (step != AttractStep::Start && step != AttractStep::Top) {
    runStep(step);
    step = NextAttractStep(step, ShellState.MenuEvent);
  }
  return step;
}
