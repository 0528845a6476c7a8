// The player's character between the fields: cheering when side 0 won,
// downcast when side 1 won, otherwise a random run of idle sequences.
#include "modes/character_idle.h"

#include <cstddef>  // before the display headers, which use size_t

#include "graphics/pictures.h"
#include "modes/modes.h"
#include "rules/rules.h"
#include "state/field_state_codes.h"

// Six idle sequences, each picture shown for two frames.
namespace {
// Each of the six rows begins with picture 989, so whichever one is drawn next starts from the
// same picture.
constexpr int16_t Sway[] = {989, 990, 991, 992, 991, 990};
constexpr int16_t Stretch[] = {989, 990, 991, 992, 993, 993, 994, 994, 993, 993, 992, 991, 990};
constexpr int16_t Juggle[] = {989, 999, 1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009};
constexpr int16_t Wobble[] = {989, 990, 991, 992, 993, 994, 995, 996, 997, 996,
                              997, 996, 997, 996, 995, 994, 993, 992, 991, 990};
constexpr int16_t Blink[] = {989, 998, 998, 998};
constexpr int16_t Wave[] = {989, 1012, 1013, 1014, 1013, 1014, 1013, 1014, 1013, 1012};

// N is deduced from the table, so the length follows when pictures are added or removed.
template <int16_t N>
constexpr IdleSequence Of(const int16_t (&pictures)[N]) {
  return IdleSequence{pictures, N};
}
}  // namespace

// The position here is the number kept in IdleAnimation.Sequence; a new entry also needs a larger
// IdleSequenceCount and a wider draw in CharacterIdlePicture.
const IdleSequence IdleSequences[IdleSequenceCount] = {Of(Sway),   Of(Stretch), Of(Juggle),
                                                       Of(Wobble), Of(Blink),   Of(Wave)};

IdleAnimationRecord IdleAnimation;

int16_t CharacterIdlePicture() {
  const PlayerStateRecord& left = PlayerState[0];
  const PlayerStateRecord& right = PlayerState[1];
  // At the start of the count the record returns to its defaults, so the first run is sequence 2
  // (Juggle) from frame 1.
  if (left.FrameCount <= 1) IdleAnimation = IdleAnimationRecord{};
  if (left.FieldState == FieldState::Won) return static_cast<int16_t>(1010 + WrapIndex(left.FrameCount / 2, 2));
  if (right.FieldState == FieldState::Won) return static_cast<int16_t>(1015 + WrapIndex(right.FrameCount / 2, 2));
  const int16_t which =
      IdleAnimation.Sequence >= 0 && IdleAnimation.Sequence < IdleSequenceCount ? IdleAnimation.Sequence : 0;
  const IdleSequence& sequence = IdleSequences[which];
  // With Blink (4 pictures) started at frame 25, frame 30 gives d = 5 and entry 2, and frame 32
  // gives d = 7 and entry 3, its last frame.
  const int32_t d = left.FrameCount - IdleAnimation.SequenceStart;
  const int32_t entry = WrapIndex(d / 2, sequence.length);
  // The next sequence is drawn on the second frame of the last picture and starts one frame later,
  // at d = 0. The reference taken above still points to the old sequence, so this frame returns
  // its last picture.
  if (entry == sequence.length - 1 && WrapIndex(d, 2) == 1) {
    IdleAnimation.Sequence = RandomRange(0, 5);
    IdleAnimation.SequenceStart = left.FrameCount + 1;
  }
  return sequence.pictures[entry];
}

void CharacterIdleAnimation(int16_t x, int16_t y) { DrawPicture(CharacterIdlePicture(), x, y); }
