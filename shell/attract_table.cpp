#include "modes/modes.h"
#include "shell/attract_cycle.h"

namespace {
using S = AttractStep;
}

// Indexed by AttractStep: the step, where fire leads, where anything else leads.
const AttractRow AttractTable[AttractStepCount] = {
    {TitleScreen, S::Start, S::IntroA},             // TitleA
    {IntroAnimation, S::TitleA, S::DemoPuzzle},     // IntroA
    {DemoPuzzle, S::TitleA, S::TitleB},             // DemoPuzzle
    {TitleScreen, S::Start, S::Ranking},            // TitleB
    {RankingDisplay, S::TitleB, S::IntroB},         // Ranking
    {IntroAnimation, S::TitleB, S::DemoVsCpu},      // IntroB
    {DemoVsCpu, S::TitleB, S::Scene},               // DemoVsCpu
    {AttractScene, S::TitleB, S::Top},              // Scene
};
