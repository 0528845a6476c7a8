// Full screen or a window, as the player left it: every switch (Alt+Enter,
// F11) is kept in the settings, and the next start opens the same way.
#pragma once
#include <cstdint>

// Opens the display the way it was left and listens for the player's switches.
void RestoreWindowMode();

// A desktop smaller than this has no room for the window and its frame.
constexpr int32_t RoomyDesktopWidth = 800;
constexpr int32_t RoomyDesktopHeight = 600;
// Whether the game opens full screen: as the player left it (chosen, the
// stored choice), else on a desktop known to be smaller than roomy.
bool OpensFullScreen(bool chosen, uint32_t choice, bool desktopKnown, int32_t width, int32_t height);
