// What a VS round shows over the two fields once a side has lost: the win
// and lose letters, the winner's texts, the voices, and after the computer's
// win the continue countdown.
#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "audio/music_numbers.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "modes/puzzle_round.h"
#include "modes/round_overlay_parts.h"
#include "modes/two_field_round.h"
#include "modes/vs_cpu.h"
#include "rules/rules.h"
#include "state/behaviour_codes.h"
#include "state/field_state_codes.h"
#include "state/round_end_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

// Twenty frames after a side's win: the letters fall in; the player's win
// also stops the music and pays the time bonus.
void WinShown(int16_t c, PlayerStateRecord& p) {
  int16_t winSlots[4], loseSlots[4];
  SpawnResultLetters(c, winSlots, loseSlots);
  if (c != 0) return;
  p.FieldState = FieldState::Won;
  SpawnRisingText(160, static_cast<int16_t>(p.LauncherY - 60), "PASSAGE TIME IS");
  StopMusic();
  if (VsFinalWin()) {
    PlayMusic(Music::FinalClear, 0);
    SpawnText16Sprites(160, 64, "CONGRATULATIONS");
    p.CeilingCountdown = 100;
  } else {
    PlaySoundEffect(Effect::RoundWon);
  }
  if (p.TimeBonus > 0) p.Score += p.TimeBonus;
}

void SideOverlay(int16_t c) {
  CurrentPlayer = c;
  PlayerStateRecord& p = PlayerState[c];
  PlayerStateRecord& q = PlayerState[1 - c];
  const int32_t f = p.FrameCount;
  PlayDelayedSound(p, f);
  if (p.ClearFrame != 0) {
    if (f == p.ClearFrame - 80) WinShown(c, p);
    if (f == p.ClearFrame - 70 && !VsFinalWin()) PlayCharacterVoice(c, 1);
  }
  if (p.LoseFrame != 0 && f == p.LoseFrame - 60) {
    // The computer's loss shows the player's result until the winner's side
    // ends the repetition.
    if (c == 1) DrawClearTexts(PlayerState[0], 160);
    p.LoseFrame += 1;
  }
  if (p.ClearFrame != 0 && f == p.ClearFrame - 25) {
    q.LoseFrame -= 10;
    if (c == 0) {
      if (VsFinalWin() && MusicStillPlaying()) {
        p.ClearFrame += 1;  // the congratulations play out first
      } else {
        p.RoundEndFrame = f + 11;
        RoundResult = RoundEnd::Decided;
      }
    }
  }
  if (p.ClearFrame != 0 && f == p.ClearFrame - 10 && !OfferContinue(p, f)) RoundResult = RoundEnd::GameOver;
  if (p.ContinueEnd != 0 && p.RoundEndFrame == 0) ContinueCountdown(p, f, CountdownRules{true, true, true});
  if (p.RoundEndFrame != 0 && f == p.RoundEndFrame) RoundOver = 1;
}
}  // namespace

void VsRoundOverlay() {
  if (ShellState.AttractActive == 0) RoundStartLetters(PlayerState[0].FrameCount);
  for (int16_t c = 0; c < 2; ++c) SideOverlay(c);
}

void VsCpuLoss(int16_t loser) {
  const bool playerLost = loser == 0;
  TwoFieldLoss(loser, playerLost ? 60 : 100, playerLost ? 60 : 100, [](int16_t winner) {
    PlayerState[winner].TimeBonus = TimeBonusFor(PlayerState[winner].StartTick);
    if (winner == 1) PlaySoundEffect(Effect::Defeat);
  });
  PlayerState[0].GuideOn = 0;
}
