/*
 * Runs one frame of a puzzle round and works out the bonus for a clear. The field is updated
 * first; a loss or a clear only writes future frame numbers into the player's record. The overlay,
 * called last, compares them with the frame counter to time the sounds, texts, continue offer and
 * end of the round. Presenting the frame is left to the caller.
 */
#include "modes/puzzle_round.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "modes/synctest.h"
#include "rules/rules.h"
#include "state/command_codes.h"
#include "state/round_end_codes.h"
#include "state/round_words.h"

namespace {
// Route map, playfield and overlay pictures, for the whole game.
constexpr int16_t ModePictures[5][2] = {{849, 863}, {870, 923}, {280, 447}, {456, 478}, {843, 848}};
constexpr int32_t LoseDelay = 60;
constexpr int32_t ClearDelay = 40;
constexpr int32_t RoundEndDelay = 80;
constexpr int64_t BestTimeBonus = 50000;
constexpr int64_t QuickClearTicks = 300;
constexpr int64_t BonusLostPerTick = 20;
}  // namespace

// Faster than QuickClearTicks earns the full bonus; below that it falls
// without a floor (a clock that ran for weeks still gives a number).
int32_t TimeBonusFor(int64_t elapsed) {
  // A clear after 1000 ticks earns 50000 - 700 * 20 = 36000; the bonus reaches 0 at 2800 ticks and
  // is negative beyond. The sum is done in 64 bits so that a huge elapsed time cannot overflow
  // before the limit below.
  const int64_t bonus = std::min(BestTimeBonus, BestTimeBonus - (elapsed - QuickClearTicks) * BonusLostPerTick);
  return static_cast<int32_t>(std::max<int64_t>(bonus, INT32_MIN));
}

namespace {
void PuzzleRoundFrameOnce() {
  PlayerStateRecord& p = PlayerState[0];
  p.FrameCount += 1;
  const int32_t f = p.FrameCount;
  const int16_t result = UpdateField1P(0);
  if (result == 1) {
    PlaySoundEffect(Effect::SideLost);
    p.Active = 0;
    p.LoseFrame = f + LoseDelay;
    RoundResult = RoundEnd::Decided;
  } else if (result == 2) {
    p.Active = 0;
    const int64_t elapsed = static_cast<int64_t>(FrameTicks()) - p.StartTick;
    // From here on StartTick holds the time taken, no longer a starting tick.
    p.StartTick = static_cast<int32_t>(elapsed);
    p.TimeBonus = TimeBonusFor(elapsed);
    p.ClearFrame = f + ClearDelay;
    // A loss sets no RoundEndFrame here, which leaves room for the continue countdown.
    p.RoundEndFrame = f + RoundEndDelay;
    RoundResult = RoundEnd::Cleared;
  }
  RestoreBackground();
  DrawPlayerSide(0);
  AnimateSprites1P();
  PuzzleRoundOverlay();
}
}  // namespace

void PuzzleRoundFrame() {
  RunRoundFrame([] { PuzzleRoundFrameOnce(); });
}

void CpuCommandForSide0(bool takeContinue) {
  CurrentPlayer = 0;
  PlayerStateRecord& p = PlayerState[0];
  // The same condition under which the overlay runs the continue countdown, so fire is pressed
  // only while an offer stands.
  if (takeContinue && p.ContinueEnd != 0 && p.RoundEndFrame == 0) {
    p.Command = Command::Fire;
    return;
  }
  p.Command = CpuThink(0, 100, 2);
}

void LoadPuzzlePictures() { LoadPictureRanges(ModePictures, std::size(ModePictures)); }

void FreePuzzlePictures() { FreePictureRanges(ModePictures, std::size(ModePictures)); }
