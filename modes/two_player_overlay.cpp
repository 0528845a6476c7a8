// What the rounds between two people show over the fields: READY and GO,
// the win and lose letters, the round-win marks, the loser's time, the match
// banner and the continue countdown that starts the next match. The network
// rounds run the same overlay.
#include "modes/two_player_overlay.h"

#include <cstdio>

#include <cstddef>  // before the display headers, which use size_t

#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "audio/music_numbers.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "modes/round_overlay_parts.h"
#include "picture_names.h"
#include "rules/rules.h"
#include "state/behaviour_codes.h"
#include "state/field_state_codes.h"
#include "state/round_end_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

TwoPlayerOverlayRecord TwoPlayerOverlayState;

namespace {
constexpr int16_t LettersPerSide = 4;
constexpr int32_t ContinueFrames = 149;

// Frames after a round win, counted back from the winner's ClearFrame
// (the win + 100).
constexpr int32_t LettersAt = 80, VoiceAt = 70, LoserTextsEndAt = 45, MatchDecidedAt = 40;
// The loser's texts start 40 frames after its loss (LoseFrame is the loss + 100).
constexpr int32_t LoserTextsAt = 60;
// A round that does not decide the match ends 95 frames after the win.
constexpr int32_t NextRoundAfterDecision = 35;

void RemoveSprite(int16_t slot, int16_t picture) {
  if (slot < 0 || slot >= SpriteCount) return;
  Sprite& s = SpriteTable[slot];
  if (s.Kind != 0 && s.Picture == picture) s.Kind = 0;
}

// 20 frames after side c won the round.
void RoundWon(int16_t c) {
  PlayerStateRecord& p = PlayerState[c];
  TwoPlayerOverlayRecord& o = TwoPlayerOverlayState;
  SpawnResultLetters(c, o.winLetters, o.loseLetters);
  p.FieldState = FieldState::Won;
  SpawnRisingText(160, static_cast<int16_t>(p.LauncherY - 60), "PASSAGE TIME IS");
  StopMusic();
  PlaySoundEffect(Effect::RoundWon);
  p.RoundsWon = static_cast<int16_t>(p.RoundsWon + 1);
  SpawnRoundWinMark(c, p.RoundsWon);
}

// The loser's time, every frame from 40 frames after its loss until the
// winner ends it; its first line stands on the winner's rising letters.
void LoserTexts(PlayerStateRecord& p) {
  char number[12], text[24];
  DrawPassageTimeLine(p, 160);
  FormatNumber(p.StartTick / 60, number);
  std::snprintf(text, sizeof text, "%s SEC:", number);
  DrawText8Centered(160, static_cast<int16_t>(p.LauncherY - 40), text);
  p.LoseFrame += 1;
}

// 60 frames after side c won the round: the match is won, or the next round
// is 35 frames away.
void DecideMatch(int16_t c, int32_t f) {
  PlayerStateRecord& p = PlayerState[c];
  TwoPlayerOverlayRecord& o = TwoPlayerOverlayState;
  if (p.RoundsWon < MatchPointTarget) {
    p.RoundEndFrame = f + NextRoundAfterDecision;
    RoundResult = RoundEnd::Decided;
    return;
  }
  for (int16_t g = 0; g < LettersPerSide; ++g) {
    RemoveSprite(o.winLetters[g], static_cast<int16_t>(Pictures::WinLetters + g));
    RemoveSprite(o.loseLetters[g], static_cast<int16_t>(Pictures::LoseLetters + g));
    o.winLetters[g] = o.loseLetters[g] = -1;
  }
  o.banner[0] = SpawnSprite(KindEffect, 152, 96, Behaviour::Still, Pictures::MatchBannerPlayer, 1);
  o.banner[1] =
      SpawnSprite(KindEffect, 208, 96, Behaviour::Still, static_cast<int16_t>(Pictures::MatchBannerSide + c), 1);
  o.banner[2] = SpawnSprite(KindEffect, 160, 128, Behaviour::Still, Pictures::MatchBannerWins, 1);
  o.bannerSide = c;
  p.MatchesWon = static_cast<int16_t>(p.MatchesWon + 1);
}

// The frame before the countdown: the banner goes. The sprites of a frame
// are drawn before its overlay runs, so a banner taken away with the
// countdown's start would still show under its first "CONTINUE".
void RemoveMatchBanner() {
  TwoPlayerOverlayRecord& o = TwoPlayerOverlayState;
  const int16_t pictures[3] = {Pictures::MatchBannerPlayer,
                               static_cast<int16_t>(Pictures::MatchBannerSide + o.bannerSide),
                               Pictures::MatchBannerWins};
  for (int i = 0; i < 3; ++i) {
    RemoveSprite(o.banner[i], pictures[i]);
    o.banner[i] = -1;
  }
}

// 100 frames after the match was won: the countdown starts.
void StartCountdown(PlayerStateRecord& p, int32_t f) {
  ShellStateRecord& s = ShellState;
  s.StartKeyActive = 1;
  s.PauseAllowed = 0;
  PlayMusic(Music::Continue, 1);
  p.ContinueEnd = f + ContinueFrames;
}

void SideEvents(int16_t c) {
  CurrentPlayer = c;
  PlayerStateRecord& p = PlayerState[c];
  PlayerStateRecord& q = PlayerState[1 - c];
  const int32_t f = p.FrameCount;
  PlayDelayedSound(p, f);
  if (p.ClearFrame != 0) {
    if (f == p.ClearFrame - LettersAt) RoundWon(c);
    if (f == p.ClearFrame - VoiceAt) PlayCharacterVoice(c, 1);
  }
  if (p.LoseFrame != 0 && f == p.LoseFrame - LoserTextsAt) LoserTexts(p);
  if (p.ClearFrame != 0) {
    if (f == p.ClearFrame - LoserTextsEndAt) q.LoseFrame -= 10;
    if (f == p.ClearFrame - MatchDecidedAt) DecideMatch(c, f);
    if (f == p.ClearFrame - 1) RemoveMatchBanner();
    if (f == p.ClearFrame) StartCountdown(p, f);
  }
  if (p.ContinueEnd != 0 && p.RoundEndFrame == 0) {
    CountdownRules rules;
    rules.fireFromEitherSide = true;
    rules.takesCredit = false;  // the next match is free
    rules.startShortens = ShellState.NetworkGameActive == 0;
    ContinueCountdown(p, f, rules);
  }
  if (p.RoundEndFrame != 0 && f == p.RoundEndFrame) RoundOver = 1;
}
}  // namespace

void TwoPlayerOverlay() {
  if (ShellState.AttractActive == 0) RoundStartLetters(PlayerState[0].FrameCount);
  SideEvents(0);
  SideEvents(1);
}
