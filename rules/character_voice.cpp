#include "rules/rules_internal.h"
#include "rules/voice_table.h"

void PlayCharacterVoice(int16_t event) {
  PlayerStateRecord& side = CurrentSide();
  if (side.Character < 0 || side.Character > 15 || event < 0 || event > 2) return;
  if (event == 2 && side.Character == DelayedGarbageCharacter) {
    side.DelayedSoundFrame = side.FrameCount + DelayedGarbageFrames;
    side.DelayedSound = DelayedGarbageEffect;
    return;
  }
  const VoiceChoice& choice = VoiceTable[side.Character][event];
  if (choice.first == 0) return;
  // A single effect is played without a draw; a pair draws one of the two.
  if (choice.first == choice.last) {
    RulesPlayEffect(choice.first);
  } else {
    RulesPlayEffect(RandomRange(static_cast<uint16_t>(choice.first), static_cast<uint16_t>(choice.last)));
  }
}
