// What the puzzle round shows over the field: READY and GO, the clear texts
// with the time bonus, and the continue countdown after a loss.
#include <cstdio>

#include "audio/audio.h"
#include "audio/effect_numbers.h"
#include "audio/music_numbers.h"
#include "frame/frame_service.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "picture_names.h"
#include "rules/rules.h"
#include "state/behaviour_codes.h"
#include "state/command_codes.h"
#include "state/field_state_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {

constexpr int16_t ReadyLetters[5] = {115, 102, 98, 101, 122};
constexpr int32_t ReadyFrame = 8;
constexpr int32_t GoFrame = 30;
constexpr int32_t ContinueFrames = 149;
constexpr int32_t FramesPerDigit = 15;
// The rising letters of "PASSAGE TIME IS" are centred on the line 60 above
// the launcher, so their glyphs' tops are 64 above it; the still copy drawn
// after them stands on exactly those glyphs instead of 4 pixels higher.
constexpr int16_t PassageTextLine = 56;

// Slots of the READY letters, from the frame they appear to GO.
int16_t LetterSlots[5] = {-1, -1, -1, -1, -1};

void RoundStart(int32_t f) {
  if (f == ReadyFrame) {
    PlaySoundEffect(Effect::Ready);
    for (int16_t i = 0; i < 5; ++i) {
      const int16_t slot = SpawnSprite(KindEffect, static_cast<int16_t>(128 + 16 * i),
                                       static_cast<int16_t>(-32 - 32 * i), Behaviour::GlideToRest,
                                       ReadyLetters[i], 1);
      LetterSlots[i] = slot;
      if (slot < 0 || slot >= SpriteCount) continue;
      SpriteTable[slot].VelY = 16;
      SpriteTable[slot].Timer = static_cast<int16_t>(9 + 2 * i);
    }
  } else if (f == GoFrame) {
    PlaySoundEffect(Effect::Go);
    for (int16_t i = 0; i < 5; ++i) {
      const int16_t slot = LetterSlots[i];
      LetterSlots[i] = -1;
      if (slot < 0 || slot >= SpriteCount) continue;
      Sprite& letter = SpriteTable[slot];
      letter.Behaviour = Behaviour::Falling;
      letter.VelX = static_cast<int16_t>(4 * i - 8);
      letter.VelY = -8;
      letter.AccelY = 4;
    }
    for (PlayerStateRecord& side : PlayerState) {
      side.Active = 1;
      side.StartTick = static_cast<int32_t>(FrameTicks());
    }
    DrawPictureCentered(Pictures::GoSign, 160, 120);
  } else if (f > GoFrame && f <= GoFrame + 5) {
    DrawPictureCentered(static_cast<int16_t>(Pictures::GoSign - GoFrame + f), 160, 120);
  }
}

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
    p.RoundEndFrame += 50;
    p.CeilingCountdown = 100;
  } else {
    PlaySoundEffect(Effect::RoundWon);
  }
  if (p.TimeBonus > 0) p.Score += p.TimeBonus;
}

void ClearTexts(PlayerStateRecord& p) {
  const int16_t x = p.LauncherX, y = p.LauncherY;
  DrawText8Centered(x, y - PassageTextLine, "PASSAGE TIME IS");
  if (ShellState.AttractActive == 0) {
    char number[12], text[24];
    DrawText8Centered(x, y - 100, "TIME BONUS IS");
    if (p.TimeBonus <= 0) {
      DrawText8Centered(x, y - 80, "NOTHING");
    } else {
      FormatNumber(p.TimeBonus * 10, number);
      std::snprintf(text, sizeof text, "%s=", number);
      DrawText8Centered(x, y - 80, text);
    }
    FormatNumber(p.StartTick / 60, number);
    std::snprintf(text, sizeof text, "%s SEC:", number);
    DrawText8Centered(x, y - 40, text);
  }
  p.ClearFrame += 1;
}

void LossReached(PlayerStateRecord& p, int32_t f) {
  ShellStateRecord& s = ShellState;
  if (s.Credits > 0) {
    s.StartKeyActive = 1;
    s.PauseAllowed = 0;
    PlayMusic(Music::Continue, 1);
    p.ContinueEnd = f + ContinueFrames;
  } else {
    p.RoundEndFrame = f + 10;
  }
}

void ContinueCountdown(PlayerStateRecord& p, int32_t f) {
  DrawText16(96, 80, "CONTINUE");
  const int32_t left = p.ContinueEnd - f;
  int32_t digit = left / FramesPerDigit;
  if (digit < 0) digit = 0;
  if (digit > 9) digit = 9;
  DrawPictureCentered(static_cast<int16_t>(Pictures::CountdownDigits + digit), 160, 144);
  if (f == p.ContinueEnd) {
    p.RoundEndFrame = f + 10;
    RoundResult = 3;
  }
  if (left % FramesPerDigit == FramesPerDigit - 1) PlaySoundEffect(Effect::Tick);
  if (p.Command == Command::Fire) {
    ShellState.Credits = static_cast<int16_t>(ShellState.Credits - 1);
    StopMusic();
    PlaySoundEffect(Effect::Confirm);
    RoundOver = 1;
    RoundResult = 0;
  }
  // Start skips a digit, but never the last one.
  if ((PlayerState[0].Command == Command::Start || PlayerState[1].Command == Command::Start) && left > FramesPerDigit) {
    p.ContinueEnd -= FramesPerDigit;
    PlaySoundEffect(Effect::Tick);
  }
}

}  // namespace

void PuzzleRoundOverlay() {
  PlayerStateRecord& p = PlayerState[CurrentPlayer & 1];
  const int32_t f = PlayerState[0].FrameCount;
  if (ShellState.AttractActive == 0) RoundStart(f);
  if (p.DelayedSoundFrame != 0 && f == p.DelayedSoundFrame) {
    PlaySoundEffect(p.DelayedSound);
    p.DelayedSoundFrame = 0;
  }
  if (p.ClearFrame != 0) {
    if (f == p.ClearFrame - 20) ClearBegins(p);
    if (f == p.ClearFrame - 15 && (ShellState.AttractActive != 0 || RoundNumber != 30)) PlayCharacterVoice(1);
    if (f == p.ClearFrame) ClearTexts(p);
  }
  if (p.LoseFrame != 0) {
    if (f == p.LoseFrame - 30) PlaySoundEffect(Effect::Defeat);
    if (f == p.LoseFrame) LossReached(p, f);
  }
  if (p.ContinueEnd != 0 && p.RoundEndFrame == 0) ContinueCountdown(p, f);
  if (p.RoundEndFrame != 0 && f == p.RoundEndFrame) RoundOver = 1;
}
