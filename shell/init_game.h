// The one-time game set-up after the window opens.
#pragma once

void InitGame();
