/*
 * Moves the attract cycle from step to step by a table. RunAttractCycle runs a step, then has
 * NextAttractStep turn the event that step left in ShellState into the next one, until Start, Top
 * or Editor comes up.
 */
#include "shell/attract_cycle.h"

#include "modes/modes.h"
#include "state/menu_event_codes.h"
#include "state/shell_state.h"

namespace {
using S = AttractStep;
}

// Indexed by AttractStep: the step, where fire leads, where anything else leads.
const AttractRow AttractTable[AttractStepCount] = {
    {TitleScreen, S::Start, S::IntroA},          // TitleA
    {IntroAnimation, S::TitleA, S::DemoPuzzle},  // IntroA
    {DemoPuzzle, S::TitleA, S::TitleB},          // DemoPuzzle
    {TitleScreen, S::Start, S::Ranking},         // TitleB
    {RankingDisplay, S::TitleB, S::IntroB},      // Ranking
    {IntroAnimation, S::TitleB, S::DemoVsCpu},   // IntroB
    {DemoVsCpu, S::TitleB, S::Scene},            // DemoVsCpu
    {AttractScene, S::TitleB, S::Top},           // Scene
};

AttractStep NextAttractStep(AttractStep step, int16_t menuEvent) {
  const auto index = static_cast<int>(step);
  // Start, Top and Editor have the values 8 to 10 and no row, so they come back unchanged.
  if (index >= AttractStepCount) return step;
  if (menuEvent == MenuEvent::GameStart) return AttractStep::Start;
  if (menuEvent == MenuEvent::MapEditor) return AttractStep::Editor;
  const AttractRow& row = AttractTable[index];
  return menuEvent == MenuEvent::Fire ? row.onFire : row.onOther;
}

void RunTableStep(AttractStep step) {
  const auto index = static_cast<int>(step);
  if (index < AttractStepCount) AttractTable[index].run();
}

// With no fire, game start or editor event the eight steps run once each, from TitleA to Scene,
// and the result is Top.
AttractStep RunAttractCycle(AttractRunner runStep) {
  AttractStep step = AttractStep::TitleA;
  while (step != AttractStep::Start && step != AttractStep::Top && step != AttractStep::Editor) {
    runStep(step);
    step = NextAttractStep(step, ShellState.MenuEvent);
  }
  return step;
}
