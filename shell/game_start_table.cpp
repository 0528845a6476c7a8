/*
 * Start routes, one row for each pairing of rule set 1..2 with choice 1..3.
 */
#include "modes/modes.h"
#include "shell/game_start.h"

const GameStartRoute GameStartRoutes[6] = {
    {1, 1, 0, false, PuzzleMode},
    {1, 2, 1, true, VsCpuMode},
    {1, 3, 2, true, VsTwoPlayerMode},
    {2, 1, 0, true, PuzzleMode},
    {2, 2, 1, true, VsCpuMode},
    {2, 3, 2, true, VsTwoPlayerMode},
};
