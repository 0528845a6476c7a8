// Small operations every mode loop shares.
#include "audio/audio.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "rules/rules.h"
#include "state/game_config.h"
#include "state/round_words.h"
#include "state/shell_state.h"

int32_t AutoplayP1 = 0;
int32_t AutoplayP2 = 0;

void ShowNowLoading() {
  StopMusic();
  ClearScreen();
  DrawText8Centered(160, 120, "NOW LOADING:::");
  PresentFrame();
}

void ScheduleSound(int16_t side, int32_t delay, int16_t effect) {
  // The mask keeps the index at 0 or 1 for whatever side is passed.
  PlayerStateRecord& p = PlayerState[side & 1];
  // The stamp is on the side's own frame counter: at frame 100 a delay of 20 gives 120. There is
  // one slot per side, so a second call replaces a sound still waiting.
  p.DelayedSoundFrame = p.FrameCount + delay;
  p.DelayedSound = effect;
}

void LoadPictureRanges(const int16_t (*ranges)[2], int count) {
  for (int i = 0; i < count; ++i) LoadPictureRange(ranges[i][0], ranges[i][1]);
}

void FreePictureRanges(const int16_t (*ranges)[2], int count) {
  for (int i = 0; i < count; ++i) FreePictureRange(ranges[i][0], ranges[i][1]);
}
