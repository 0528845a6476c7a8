// The lockstep exchange of a network round: each copy sends its player's
// command for a frame `lead` frames ahead and runs a frame only when it holds
// both players' commands for it. The lead follows the line: both copies
// measure the round trip in the table exchange and, at the first round of
// each match, take the larger of their two proposals.
#pragma once
#include <cstdint>

#include "network/key_tables.h"
#include "network/lockstep_record.h"

// The smallest whole number of frames that covers half the round trip and
// 20 ms more, within the bounds.
int32_t LeadForRoundTrip(int32_t roundTripMs);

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
