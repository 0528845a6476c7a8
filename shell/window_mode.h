// Full screen or a window, as the player left it: every switch (Alt+Enter,
// F11) is kept in the settings, and the next start opens the same way.
#pragma once

// Opens the display the way it was left and listens for the player's switches.
void RestoreWindowMode();
