// The idle animation of the player's character between the two fields.
#pragma once
#include <cstdint>

struct IdleSequence {
  const int16_t* pictures;
  int16_t length;
};
constexpr int16_t IdleSequenceCount = 6;
extern const IdleSequence IdleSequences[IdleSequenceCount];

// The running sequence and the frame (side 0's FrameCount) it started at.
struct IdleAnimationRecord {
  int16_t Sequence = 2;
  int32_t SequenceStart = 1;
};
extern IdleAnimationRecord IdleAnimation;

// The picture CharacterIdleAnimation draws this frame; it also starts the
// next sequence when the running one has shown its last picture.
int16_t CharacterIdlePicture();
