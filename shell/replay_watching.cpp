/*
 * Holds the watching flag and two callbacks; until BeginWatchingReplay sets them, the flag is
 * false and both forwarding calls do nothing.
 */
#include "shell/replay_watching.h"

namespace {
bool Watching = false;
ReplayWatchSteps Steps;
}  // namespace

bool WatchingReplay() { return Watching; }

void BeginWatchingReplay(const ReplayWatchSteps& steps) {
  Watching = true;
  Steps = steps;
}

void ReplayFramePresented() {
  if (Steps.framePresented) Steps.framePresented();
}

void EndReplayAtRecordedExit() {
  if (Steps.recordedExit) Steps.recordedExit();
}
