/*
 * Checks the order in which the idle screens follow one another and what breaks it, first as a
 * table of single transitions and then as whole runs. For the runs a fake step stands in for the
 * screens: it leaves a scripted code in ShellState.MenuEvent, from which the cycle picks the next
 * step until Start or Top comes out.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "shell/attract_cycle.h"
#include "state/shell_state.h"

namespace {

using S = AttractStep;

TEST(AttractCycle, TransitionTable) {
  struct Row {
    S step, onFire, onStart, onOther;
  };
  const Row rows[] = {
      {S::TitleA, S::Start, S::Start, S::IntroA},      {S::IntroA, S::TitleA, S::Start, S::DemoPuzzle},
      {S::DemoPuzzle, S::TitleA, S::Start, S::TitleB}, {S::TitleB, S::Start, S::Start, S::Ranking},
      {S::Ranking, S::TitleB, S::Start, S::IntroB},    {S::IntroB, S::TitleB, S::Start, S::DemoVsCpu},
      {S::DemoVsCpu, S::TitleB, S::Start, S::Scene},   {S::Scene, S::TitleB, S::Start, S::Top},
  };
  for (const Row& r : rows) {
    const int step = static_cast<int>(r.step);
    EXPECT_EQ(NextAttractStep(r.step, 1), r.onFire) << step;
    EXPECT_EQ(NextAttractStep(r.step, 6), r.onStart) << step;
    // Only 1 and 6 are choices here. The other codes, 0 and -1 among them, must move the cycle on
    // as if nobody had touched it.
    for (const int16_t other : {0, 2, 3, 4, 5, 9, 11, -1}) EXPECT_EQ(NextAttractStep(r.step, other), r.onOther) << step;
  }
}

// A fake cycle: each step leaves the MenuEvent the script gives for its n-th run.
std::vector<S> Visited;
// Keyed by the number of the run counted from 0, not by the step, so a step that comes round again
// can get another event.
std::map<size_t, int16_t> EventAtRun;
void FakeStep(S step) {
  // The size is read before the push, so it is the index of this very run. Runs without an entry
  // set 0, which keeps an earlier event from acting twice.
  ShellState.MenuEvent = EventAtRun.count(Visited.size()) ? EventAtRun[Visited.size()] : 0;
  Visited.push_back(step);
}

struct CycleCase {
  const char* name;
  std::map<size_t, int16_t> events;
  std::vector<S> visited;
  S outcome;
};

TEST(AttractCycle, RunsStepsByTheirResults) {
  const CycleCase cases[] = {
      {"untouched: both cycles, then the logo",
       {},
       {S::TitleA, S::IntroA, S::DemoPuzzle, S::TitleB, S::Ranking, S::IntroB, S::DemoVsCpu, S::Scene},
       S::Top},
      {"fire on the first title starts", {{0, 1}}, {S::TitleA}, S::Start},
      {"fire in the intro goes back to cycle A's title", {{1, 1}, {2, 6}}, {S::TitleA, S::IntroA, S::TitleA}, S::Start},
      {"fire in the VS demonstration goes back to cycle B's title",
       {{6, 1}},
       {S::TitleA, S::IntroA, S::DemoPuzzle, S::TitleB, S::Ranking, S::IntroB, S::DemoVsCpu, S::TitleB, S::Ranking,
        S::IntroB, S::DemoVsCpu, S::Scene},
       S::Top},
      {"Game Start from the cartoon",
       {{7, 6}},
       {S::TitleA, S::IntroA, S::DemoPuzzle, S::TitleB, S::Ranking, S::IntroB, S::DemoVsCpu, S::Scene},
       S::Start},
  };
  for (const CycleCase& c : cases) {
    ResetShellState();
    Visited.clear();
    EventAtRun = c.events;
    EXPECT_EQ(RunAttractCycle(FakeStep), c.outcome) << c.name;
    EXPECT_EQ(Visited, c.visited) << c.name;
  }
}

}  // namespace
