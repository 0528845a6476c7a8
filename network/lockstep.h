// The lockstep exchange of a network round: each copy sends its player's
// command for a frame `lead` frames ahead and runs a frame only when it holds
// both players' commands for it. The lead follows the line: both copies
// measure the round trip in the table exchange and, at the first round of
// each match, take the larger of their two proposals.
#pragma once
#include <cstdint>

#include "network/key_tables.h"

// The lead of a match before anything was measured, and its bounds.
constexpr int32_t StartLead = 3;
constexpr int32_t MinLead = 1;
constexpr int32_t MaxLead = 16;

// The smallest whole number of frames that covers half the round trip and
// 20 ms more, within the bounds.
int32_t LeadForRoundTrip(int32_t roundTripMs);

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

// The round's start: both tables empty, nothing sent yet.
void StartLockstep();
// Takes both copies' keys for the frame when both are here: this copy's
// player's and the peer's, into Lockstep.keys. The one place the two
// commands of a frame are taken.
bool TakeBothKeys(int32_t frame);
// Before the first frame: send the lead's frames ahead until frame 1's keys
// are both here. False when network play cannot go on, or the players left.
bool LockstepPreRoll();
// This copy's command for the frames now due (the lead ahead of the frame
// played), each with the mirror hash of the latest frame played; never more
// than the peer's key table can hold.
void SendLocalKeys(int16_t command);

enum class KeyWait { Taken, PeerContinued, Ended };
// After a frame's wait: holds until the keys of the next frame are here, or
// the peer's continue ends the round, or network play cannot go on (the
// players left, the peer is gone or silent).
KeyWait TakeNextFrameKeys();
// Puts the taken keys into the sides' commands: this copy's player on side 0.
void ApplyTakenKeys();
// The fire filter of this copy's player: one accepted fire opens a cooldown.
void FilterLocalFire();
// The peer's key came with the mirror hash of this frame it played.
void NotePeerPlayed(int32_t frame);
// How the session's frames went, one line on standard error when it ends
// (the lead, the round trip, frames played, those that waited for the peer's
// keys past a round's start and the longest wait); nothing when no frame was
// played. The figures start again.
void NoteLockstepFigures();
