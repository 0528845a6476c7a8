// Whether this run watches a recorded game. A replay changes none of the
// player's files, so the saves ask here; the replay player says so once, as
// it starts. A file of its own, so that the saves need nothing of the player.
#pragma once

bool WatchingReplay();
void BeginWatchingReplay();
