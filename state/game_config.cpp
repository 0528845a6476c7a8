/*
 * Holds the option record's start values and the live copy made from them, beside registry
 * switches that take the defaults of their own type.
 */
#include "state/game_config.h"

namespace {
constexpr RankingTable DefaultRanking{{
    {1000, "ABC", 5, 0},
    {500, "DEF", 4, 0},
    {100, "GHI", 3, 0},
    {50, "JKL", 2, 0},
    {10, "MNO", 1, 0},
}};
}  // namespace

const GameConfigRecord DefaultGameConfig{
    .ruleSet = 2,
    .level = 2,
    .creditsOption = 3,
    .matchPoint = 2,
    .handicap1P = 3,
    .handicap2P = 3,
    .reserved12 = 7,
    .reserved14 = 7,
    .keyBinding = {{0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
    .reserved64 = 0,
    .reserved68 = 1,
    .padding70 = {0, 0},
    .puzzleRanking = DefaultRanking,
    .vsCpuRanking = DefaultRanking,
    .musicOn = 1,
    .soundOn = 1,
    .fullResolution = 1,
    .reserved204 = 0,
    .padding206 = {0, 0},
    .reserved208 = 0,
};

// A separate copy, so changed options leave the defaults intact for a reset.
GameConfigRecord GameConfig = DefaultGameConfig;
RegistrySettings Registry;
