// The lockstep exchange of a network round: each copy sends its player's
// command for a frame a few frames ahead and runs a frame only when it holds
// both players' commands for it.
#pragma once
#include <cstdint>

#include "network/key_tables.h"

struct LockstepRecord {
  int32_t sendCounter = 1;  // the next frame this copy's command is sent for
  FrameKeys keys;           // the commands of the frame to run next
};
extern LockstepRecord Lockstep;

// The round's start: both tables empty, nothing sent yet.
void StartLockstep();
// Before the first frame: send up to three frames ahead until frame 1's keys
// are both here. False when the players left ("Return to Demonstration").
bool LockstepPreRoll();
// This copy's command for the next frame to send, with the mirror hash of the
// latest frame played.
void SendLocalKey();
// After a frame's wait: holds until the keys of the next frame are here (or
// the peer's continue ends the round), pausing with the peer. False when the
// players left.
bool TakeNextFrameKeys();
// Puts the taken keys into the sides' commands: this copy's player on side 0.
void ApplyTakenKeys();
// The fire filter of this copy's player: one accepted fire opens a cooldown.
void FilterLocalFire();
// Waits one frame period for keys: the cooldowns fall, the window is served.
void WaitOneFramePeriod();
