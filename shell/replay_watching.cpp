#include "shell/replay_watching.h"

namespace {
bool Watching = false;
}  // namespace

bool WatchingReplay() { return Watching; }

void BeginWatchingReplay() { Watching = true; }
