// The record of the lockstep exchange and the figures it keeps of a session,
// apart from the exchange itself: the filing of the peer's keys and the
// session's end use them without the waits on the peer that the exchange
// runs.
#pragma once
#include <cstdint>

#include "network/key_tables.h"

// The lead of a match before anything was measured, and its bounds.
constexpr int32_t StartLead = 3;
constexpr int32_t MinLead = 1;
constexpr int32_t MaxLead = 16;

struct LockstepRecord {
  int32_t sendCounter = 1;   // the next frame this copy's command is sent for
  int32_t lead = StartLead;  // frames between a key and the frame it is for
  // The latest frame the peer played (from its keys' mirror hashes): its key
  // table holds keys up to KeyTableSize frames past it.
  int32_t peerPlayed = 0;
  // Before the first frame: the clock (ms) at which the parent begins, half a
  // round trip after the child's answer, so that both copies' frames begin
  // together (0: at once).
  uint32_t firstFrameAtMs = 0;
  FrameKeys keys;  // the commands of the frame to run next
  // For the figures of a session: frames played, frames whose keys were not
  // there when their turn came (past each round's first), the longest wait.
  int32_t framesPlayed = 0;
  int32_t framesWaited = 0;
  uint32_t longestWaitMs = 0;
  int32_t roundTripMs = -1;
};
extern LockstepRecord Lockstep;

// The peer's key came with the mirror hash of this frame it played.
void NotePeerPlayed(int32_t frame);
// How the session's frames went, one line on standard error when it ends
// (the lead, the round trip, frames played, those that waited for the peer's
// keys past a round's start and the longest wait); nothing when no frame was
// played. The figures start again.
void NoteLockstepFigures();
