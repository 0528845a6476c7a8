/*
 * Holds the single lockstep record and two operations on it: a mark of the peer's progress that
 * only moves forward, and the line that closes a session's figures.
 */
#include "network/lockstep_record.h"

#include <algorithm>
#include <cstdio>

LockstepRecord Lockstep;

void NotePeerPlayed(int32_t frame) { Lockstep.peerPlayed = std::max(Lockstep.peerPlayed, frame); }

void NoteLockstepFigures() {
  if (Lockstep.framesPlayed == 0) return;
  std::fprintf(stderr,
               "tidepop: network: lead %d frames (round trip %d ms); %d frames played, %d waited for the peer's "
               "keys past a round's start, longest %u ms\n",
               static_cast<int>(Lockstep.lead), static_cast<int>(Lockstep.roundTripMs),
               static_cast<int>(Lockstep.framesPlayed), static_cast<int>(Lockstep.framesWaited),
               static_cast<unsigned>(Lockstep.longestWaitMs));
  // The lead and the round trip stay; a second call straight after prints nothing.
  Lockstep.framesPlayed = Lockstep.framesWaited = 0;
  Lockstep.longestWaitMs = 0;
}
