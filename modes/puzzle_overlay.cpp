// What the puzzle round shows over the field: READY and GO, the clear texts
// with the time bonus, and the continue countdown after a loss.
#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "audio/music_numbers.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "modes/round_overlay_parts.h"
#include "rules/rules.h"
#include "state/behaviour_codes.h"
#include "state/command_codes.h"
#include "state/field_state_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

// Round 30 counts as final only outside the attract cycle; the short course ends at round 5.
bool FinalRound() {
  const ShellStateRecord& s = ShellState;
  return (s.AttractActive == 0 && RoundNumber == 30) || (s.RuleSet == 2 && s.CourseChoice == 1 && RoundNumber == 5);
}

void ClearBegins(PlayerStateRecord& p) {
  p.FieldState = FieldState::Won;
  SpawnRisingText(p.LauncherX, static_cast<int16_t>(p.LauncherY - 60), "PASSAGE TIME IS");
  StopMusic();
  if (FinalRound()) {
    PlayMusic(Music::FinalClear, 0);
    SpawnText16Sprites(160, 64, "CONGRATULATIONS");
    // Gives the congratulations more time: the round ends 130 frames after the clear instead of
    // 80.
    p.RoundEndFrame += 50;
    p.CeilingCountdown = 100;
  } else {
    PlaySoundEffect(Effect::RoundWon);
  }
  // A slow clear can have a negative bonus, which must not lower the score.
  if (p.TimeBonus > 0) p.Score += p.TimeBonus;
}

void ClearTexts(PlayerStateRecord& p) {
  DrawClearTexts(p, p.LauncherX);
  // Moving ClearFrame on by one makes it match the next frame too, so the texts are redrawn every
  // frame until the round ends, while the earlier cues cannot match again.
  p.ClearFrame += 1;
}

}  // namespace

void PuzzleRoundOverlay() {
  PlayerStateRecord& p = PlayerState[CurrentPlayer & 1];
  const int32_t f = PlayerState[0].FrameCount;
  if (ShellState.AttractActive == 0) RoundStartLetters(f);
  PlayDelayedSound(p, f);
  if (p.ClearFrame != 0) {
    // With ClearFrame 40 frames after the clear, this comes at frame 20, the voice at 25 and the
    // texts at 40.
    if (f == p.ClearFrame - 20) ClearBegins(p);
    if (f == p.ClearFrame - 15 && (ShellState.AttractActive != 0 || RoundNumber != 30))
      PlayCharacterVoice(CurrentPlayer, 1);
    if (f == p.ClearFrame) ClearTexts(p);
  }
  if (p.LoseFrame != 0) {
    if (f == p.LoseFrame - 30) PlaySoundEffect(Effect::Defeat);
    if (f == p.LoseFrame) OfferContinue(p, f);
  }
  if (p.ContinueEnd != 0 && p.RoundEndFrame == 0) ContinueCountdown(p, f, CountdownRules{});
  // The test is for equality, so RoundEndFrame must never be set to a frame already past, or the
  // round would not end.
  if (p.RoundEndFrame != 0 && f == p.RoundEndFrame) RoundOver = 1;
}
