// Small operations every mode loop shares.
#include "audio/audio.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "rules/rules.h"

int32_t AutoplayP1 = 0;
int32_t AutoplayP2 = 0;

void ShowNowLoading() {
  StopMusic();
  ClearScreen();
  DrawText8Centered(160, 120, "NOW LOADING:::");
  PresentFrame();
}

void ScheduleSound(int16_t side, int32_t delay, int16_t effect) {
  PlayerStateRecord& p = PlayerState[side & 1];
  p.DelayedSoundFrame = p.FrameCount + delay;
  p.DelayedSound = effect;
}
