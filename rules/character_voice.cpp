// Each character's voice for the events of a round.
#include "rules/rules_internal.h"

namespace {
struct VoiceChoice {
  int16_t first, last;
};
// Character 5 answers heavy garbage with this effect a few frames later.
constexpr int16_t DelayedGarbageCharacter = 5;
constexpr int16_t DelayedGarbageEffect = 38;
constexpr int16_t DelayedGarbageFrames = 4;

// Character voices by event: 0 after a drop, 1 for the modes, 2 when seven
// or more garbage bubbles arrive. {a, b}: one of a..b at random; {0, 0}: none.
const VoiceChoice VoiceTable[16][3] = {
    {{13, 14}, {14, 14}, {27, 27}},  // 0
    {{28, 29}, {29, 29}, {30, 30}},  // 1
    {{31, 32}, {0, 0}, {0, 0}},      // 2
    {{33, 34}, {0, 0}, {0, 0}},      // 3
    {{35, 36}, {0, 0}, {0, 0}},      // 4
    {{37, 37}, {0, 0}, {0, 0}},      // 5: event 2 is a delayed effect, see below
    {{39, 39}, {0, 0}, {0, 0}},      // 6
    {{41, 42}, {0, 0}, {0, 0}},      // 7
    {{43, 44}, {0, 0}, {0, 0}},      // 8
    {{45, 45}, {0, 0}, {0, 0}},      // 9
    {{47, 48}, {0, 0}, {0, 0}},      // 10
    {{49, 50}, {0, 0}, {0, 0}},      // 11
    {{57, 58}, {0, 0}, {0, 0}},      // 12
    {{53, 54}, {0, 0}, {0, 0}},      // 13
    {{55, 56}, {0, 0}, {0, 0}},      // 14
    {{51, 52}, {0, 0}, {0, 0}},      // 15
};
}  // namespace

void PlayCharacterVoice(int16_t side, int16_t event) {
  PlayerStateRecord& p = SideInPlay(side);
  if (p.Character < 0 || p.Character > 15 || event < 0 || event > 2) return;
  if (event == 2 && p.Character == DelayedGarbageCharacter) {
    p.DelayedSoundFrame = p.FrameCount + DelayedGarbageFrames;
    p.DelayedSound = DelayedGarbageEffect;
    return;
  }
  const VoiceChoice& choice = VoiceTable[p.Character][event];
  if (choice.first == 0) return;
  // A single effect is played without a draw; a pair draws one of the two.
  if (choice.first == choice.last) {
    RulesPlayEffect(choice.first);
  } else {
    RulesPlayEffect(RandomRange(static_cast<uint16_t>(choice.first), static_cast<uint16_t>(choice.last)));
  }
}
