// The puzzle route: a lattice of six levels; each step goes 56 pixels up and
// 56 left or right on the route map picture. Final nodes lead nowhere (their
// branches point at themselves and are never taken).
#include "modes/modes.h"

const RouteNodeRow RouteGraph[RouteNodeCount] = {
    {1, 2, 376, 424},   {3, 4, 320, 368},   {4, 5, 432, 368},   {6, 7, 264, 312},   {7, 8, 376, 312},
    {8, 9, 488, 312},   {10, 11, 208, 256}, {11, 12, 320, 256}, {12, 13, 432, 256}, {13, 14, 544, 256},
    {15, 16, 152, 200}, {16, 17, 264, 200}, {17, 18, 376, 200}, {18, 19, 488, 200}, {19, 20, 600, 200},
    {21, 22, 96, 144},  {22, 23, 208, 144}, {23, 27, 320, 144}, {27, 24, 432, 144}, {24, 25, 544, 144},
    {25, 26, 656, 144}, {21, 21, 40, 88},   {22, 22, 152, 88},  {23, 23, 264, 88},  {24, 24, 488, 88},
    {25, 25, 600, 88},  {26, 26, 712, 88},  {27, 27, 376, 88},
};

PuzzleProgressRecord PuzzleProgress;

int32_t PuzzleMapNumber(int16_t node, int16_t stageInGroup, int16_t ruleSet, int16_t course) {
  const int32_t base = (node - 1) * 5 + stageInGroup;
  if (ruleSet != 2) return base;
  if (course == 1) return base + 150;
  return base + (course == 3 ? 400 : 200);
}
