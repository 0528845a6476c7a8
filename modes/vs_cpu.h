// The one-player game against the computer's twelve opponents: the stage
// index and the computer's level, the round overlay and the short course's
// result screen, shared by the mode and its demonstration.
//
// vs_stages.cpp: the stage index, the opponent, the computer's level and the final win.
// vs_round_overlay.cpp: the round overlay and the loss.
// vs_cpu_mode.cpp: the mode's pictures and the short course's result screen.
#pragma once
#include <cstdint>

// The stage index of RoundNumber on the course being played.
int16_t VsStageIndex();
// The opponent of the current stage (the encounters' table names them).
int16_t VsStageOpponent();
// The level the computer plays the current stage at.
int16_t VsCpuLevel();
// The winning stage of the course: the end of the short course or stage 12
// (never in the attract cycle).
bool VsFinalWin();

// The pictures of the two fields, loaded while the mode or the demonstration runs.
void LoadVsModePictures();
void FreeVsModePictures();

// The VS rounds' overlay: READY and GO, the win and lose letters, the time
// bonus, the voices, the congratulations and the continue countdown.
void VsRoundOverlay();
// The short course's result screen.
void VsCourseCompleteScreen();
// One round against the stage's opponent on the map loadMap builds (after
// the random table is filled); false when the player left.
bool PlayVsCpuRound(void (*loadMap)());
// The loss of a VS CPU round: the player's loss is shown for 60 frames, the
// computer's for 100; the computer's win plays its jingle at once.
void VsCpuLoss(int16_t loser);
