// The shell's answers to the rooms below it: the frame service's window
// procedure, pause, exit and menu and option calls, and the message pump
// the music runs while a track opens. Installed once at start-up.
#pragma once

void InstallShellHooks();
