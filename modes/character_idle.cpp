// The player's character between the fields: cheering when side 0 won,
// downcast when side 1 won, otherwise a random run of idle sequences.
#include "modes/character_idle.h"

#include <cstddef>  // before the display headers, which use size_t

#include "graphics/pictures.h"
#include "modes/modes.h"
#include "rules/rules_internal.h"
#include "state/field_state_codes.h"

IdleAnimationRecord IdleAnimation;

int16_t CharacterIdlePicture() {
  const PlayerStateRecord& left = PlayerState[0];
  const PlayerStateRecord& right = PlayerState[1];
  if (left.FrameCount <= 1) IdleAnimation = IdleAnimationRecord{};
  if (left.FieldState == FieldState::Won) return static_cast<int16_t>(1010 + WrapIndex(left.FrameCount / 2, 2));
  if (right.FieldState == FieldState::Won) return static_cast<int16_t>(1015 + WrapIndex(right.FrameCount / 2, 2));
  const int16_t which = IdleAnimation.Sequence >= 0 && IdleAnimation.Sequence < IdleSequenceCount
                            ? IdleAnimation.Sequence : 0;
  const IdleSequence& sequence = IdleSequences[which];
  const int32_t d = left.FrameCount - IdleAnimation.SequenceStart;
  const int32_t entry = WrapIndex(d / 2, sequence.length);
  if (entry == sequence.length - 1 && WrapIndex(d, 2) == 1) {
    IdleAnimation.Sequence = RandomRange(0, 5);
    IdleAnimation.SequenceStart = left.FrameCount + 1;
  }
  return sequence.pictures[entry];
}

void CharacterIdleAnimation(int16_t x, int16_t y) { DrawPicture(CharacterIdlePicture(), x, y); }
