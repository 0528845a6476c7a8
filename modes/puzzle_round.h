// The frame of a puzzle round, shared by the mode, its demonstration and the
// how-to-play rounds.
//
// puzzle_round.cpp: the round's frame, its time bonus, the computer's command and the pictures.
// demo_puzzle.cpp: the demonstration's side and map.
#pragma once
#include <cstdint>

// Advances side 0's frame, runs its field with the clear and loss handling,
// and draws the field, the sprites and the round overlay (not presented).
void PuzzleRoundFrame();
// The frames of one attempt, presented, until RoundOver; false when the
// player left the game ("Return to Demonstration").
bool PlayPuzzleRoundFrames();
// The time bonus of a clear `elapsed` ticks after GO.
int32_t TimeBonusFor(int64_t elapsed);
// The computer's command for side 0. Autoplay also takes every continue
// offered, so that soak runs reach the late stages; the demonstrations don't.
void CpuCommandForSide0(bool takeContinue);

// The puzzle game's pictures, loaded for the whole game.
void LoadPuzzlePictures();
void FreePuzzlePictures();

// Side 0 for a demonstration: puzzle rules, level 2, round 1, no score.
void ResetDemoSide();
// A demonstration map, started at once (the attract cycle has no READY).
void StartDemoMap(int32_t map);
