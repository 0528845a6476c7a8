#include "audio/effect_numbers.h"

#include "shell/resident_set.h"

// Loaded in this order.
const int16_t ResidentEffects[19] = {
    Effect::ShotFired, Effect::Tick,       Effect::BurstAndDrop, Effect::GarbageLands, Effect::CeilingWarning,
    Effect::CeilingDrops, Effect::Burst,   Effect::DropReward,   Effect::Confirm,      Effect::GameStarts,
    Effect::Footstep,  Effect::SideLost,   Effect::LauncherTurn, Effect::Ready,        Effect::Go,
    Effect::Defeat,    Effect::Blast,      Effect::FireInFlight, Effect::RoundWon,
};

const PictureRange ResidentPictureRanges[10] = {
    {6, 6},        // the 8x8 system font
    {81, 123},     // 16-pixel font
    {124, 166},    // 8-pixel font
    {167, 176},    // countdown digits
    {792, 831}, {263, 279}, {926, 988},
    {821, 831},    // already inside 792-831: skipped by the archive
    {989, 1016}, {2404, 2428},
};
