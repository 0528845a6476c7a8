// The attract cycle as a table: which step follows which, by MenuEvent.
#pragma once
#include <cstdint>

enum class AttractStep : uint8_t {
  TitleA,
  IntroA,
  DemoPuzzle,  // cycle A
  TitleB,
  Ranking,
  IntroB,
  DemoVsCpu,
  Scene,   // cycle B
  Start,   // a game was asked for
  Top,     // the cycle ran out: logo again
  Editor,  // the map editor was asked for
};
constexpr int AttractStepCount = 8;

struct AttractRow {
  void (*run)();
  AttractStep onFire;   // MenuEvent::Fire
  AttractStep onOther;  // any other event but GameStart
};
extern const AttractRow AttractTable[AttractStepCount];

// MenuEvent::GameStart always starts a game and MenuEvent::MapEditor opens
// the editor; Fire starts a game after a title and goes back to the cycle's
// own title after any other step.
AttractStep NextAttractStep(AttractStep step, int16_t menuEvent);

// Runs the cycle from the first title until a game or the editor is asked
// for (Start, Editor) or the cycle ends (Top). runStep runs one step; the default runs the table's.
using AttractRunner = void (*)(AttractStep step);
void RunTableStep(AttractStep step);
AttractStep RunAttractCycle(AttractRunner runStep = RunTableStep);
