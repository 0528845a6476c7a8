// The pause: the frozen picture the menu is drawn over.
#pragma once
#include "platform/surface.h"

// A copy of the screen at the display's size, taken when a pause starts and
// dropped when it ends.
extern plat::Surface PausePicture;
