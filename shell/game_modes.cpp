/*
 * Holds the fixed table that decides what each choice on the game selection screen starts and
 * draws. A choice number goes through GameModeOfChoice to one row, and RuleSetIndex then picks
 * which of the row's two course entries applies. Everything here is constant, so lookups depend on
 * their argument alone.
 */
#include "shell/game_modes.h"

#include "modes/modes.h"
#include "state/game_mode_codes.h"

namespace {
using S = SelectShow;
using P = SelectPic;

// The first two entries step 104 from one mode's array to the next in their fourth value: 8 and 40
// here, then 112 and 144, then 216 and 248.
constexpr SelectItem GameCursor1[] = {
    {S::Even, P::Fixed, 50, 8, 48, false, false},     {S::Always, P::Walker, 0, 40, 32, false, false},
    {S::Phase, P::Fixed, 76, 104, 104, false, false}, {S::Always, P::Fixed, 45, 40, 152, true, false},
    {S::Always, P::I, 5, 124, 152, false, false},     {S::Always, P::Fixed, 49, 164, 152, false, true},
    {S::Always, P::I, 2, 228, 152, false, false},     {S::Always, P::J, 8, 268, 152, false, false},
};
// CharacterRow uses this array too, split at 4: four entries come before the five at 152, so
// adding or removing one in front means changing that 4 as well.
constexpr SelectItem GameCursor2[] = {
    {S::Even, P::Fixed, 50, 112, 48, false, false},   {S::Always, P::Walker, 0, 144, 32, false, false},
    {S::Phase, P::Fixed, 74, 96, 104, false, false},  {S::Phase, P::Fixed, 76, 208, 104, false, false},
    {S::Always, P::I, 0, 40, 152, false, false},      {S::Always, P::Fixed, 45, 124, 152, true, false},
    {S::Always, P::Fixed, 49, 164, 152, true, false}, {S::Always, P::I, 2, 228, 152, false, false},
    {S::Always, P::J, 8, 268, 152, false, false},
};
constexpr SelectItem GameCursor3[] = {
    {S::Even, P::Fixed, 50, 216, 48, false, false},   {S::Always, P::Walker, 0, 248, 32, false, false},
    {S::Phase, P::Fixed, 74, 200, 104, false, false}, {S::Always, P::I, 0, 40, 152, false, false},
    {S::Always, P::I, 5, 124, 152, false, false},     {S::Always, P::Fixed, 49, 164, 152, false, true},
    {S::Always, P::Fixed, 45, 228, 152, true, false}, {S::Always, P::Fixed, 47, 268, 152, true, false},
};

}  // namespace

// The course screen's rows: {offered, third line, extra picture (0: none)}.
const GameModeEntry GameModes[GameModeCount] = {
    {GameMode::Puzzle, PuzzleMode, {{false, 2416, 0}, {true, 2416, 2413}}, Items(GameCursor1)},
    {GameMode::VsCpu, VsCpuMode, {{true, 2416, 2421}, {true, 2416, 2421}}, Items(GameCursor2)},
    {GameMode::TwoPeople, VsTwoPlayerMode, {{true, 2416, 0}, {true, 2428, 0}}, Items(GameCursor3)},
};
// The middle mode's character row is also the row that slides away.
const SelectItems CharacterRow = Items(GameCursor2, 4);

const GameModeEntry& GameModeOfChoice(int16_t choice) {
  // Choice 3 gives index 2, the two-player row; 0 or 4 gives index 1, so the index stays inside
  // the table.
  return GameModes[choice >= 1 && choice <= GameModeCount ? choice - 1 : 1];
}

// For Puzzle this decides whether a course screen comes at all: index 0 does not offer one, index
// 1 does.
int RuleSetIndex(int16_t ruleSet) { return ruleSet == 1 ? 0 : 1; }
