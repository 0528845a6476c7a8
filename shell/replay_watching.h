// Whether this run watches a recorded game, and what the watching does at
// each presented frame (the recorded pace, the viewer's keys) and when the
// recorded game was ended by an exit. The replay player names its steps once,
// as it starts; a replay changes none of the player's files, so the saves ask
// here, and so do the harness and the exit: a file of its own, so that they
// need nothing of the player.
#pragma once

struct ReplayWatchSteps {
  void (*framePresented)() = nullptr;
  void (*recordedExit)() = nullptr;  // ends the run
};

bool WatchingReplay();
void BeginWatchingReplay(const ReplayWatchSteps& steps);
// Called by the harness at every presented frame; nothing unless watching.
void ReplayFramePresented();
// The recorded game was ended by an exit (its window closed): so is the
// replay, and the run with it.
void EndReplayAtRecordedExit();
