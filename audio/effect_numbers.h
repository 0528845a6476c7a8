// The effect numbers the game plays by name, called for when they play (effect
// n is resource "SE" and n - 1 in two digits). The characters' voices are
// numbered in their own tables.
#pragma once
#include <cstdint>

namespace Effect {
constexpr int16_t None = 0;            // nothing waiting to be played
constexpr int16_t ShotFired = 1;       // also the auto-fire
constexpr int16_t Tick = 3;            // a wall bounce, a countdown digit, an auto-fire warning, a skip
constexpr int16_t BurstAndDrop = 5;    // a group bursts and bubbles fall
constexpr int16_t GarbageLands = 6;    // also the cartoon hopper's take-offs
constexpr int16_t CeilingWarning = 7;  // one shot left before the ceiling comes down
constexpr int16_t CeilingDrops = 8;    // the ceiling comes down, or the field is pushed down
constexpr int16_t Burst = 9;           // a group bursts and nothing falls
constexpr int16_t DropReward = 10;     // eight frames after a burst with falls
constexpr int16_t Confirm = 11;        // a choice taken, a continue accepted
constexpr int16_t GameStarts = 12;     // a game starts and takes a credit
constexpr int16_t Footstep = 15;       // the attract cartoon's walker
constexpr int16_t SideLost = 17;
constexpr int16_t LauncherTurn = 18;  // every step the launcher turns
constexpr int16_t Explosion = 19;     // character 14's lost pose
constexpr int16_t Ready = 20;         // the READY letters of a round start
constexpr int16_t Go = 21;
constexpr int16_t Defeat = 22;
constexpr int16_t Blast = 23;         // a star or a fire bubble clears
constexpr int16_t FireInFlight = 24;  // asked for looped while a fire bubble flies
constexpr int16_t ShipSiren = 25;     // stage 11's encounter, while the ship comes down
constexpr int16_t RoundWon = 26;
constexpr int16_t MakerLogo = 59;  // the logo of every main-loop pass
}  // namespace Effect
