// The pause: the frozen picture the menu is drawn over, and the pause itself.
#pragma once
#include "platform/surface.h"

// A copy of the screen at the display's size, taken when a pause starts and
// dropped when it ends.
extern plat::Surface PausePicture;

// Shows a box a menu command asked for (About, Keys). One asked for outside a
// pause (a script's menu line; the bar itself is only there in a pause) holds
// the game as a pause does while it is up, so that its wait reads the game's
// clock and counts as paused time: a run left at the box still ends.
void ShowMenuBox(void (*show)());

void PauseGame();
void PauseStep();
