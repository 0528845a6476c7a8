/*
 * Times the lettering and prompts laid over a round by exact frame counts, so a frame that is
 * skipped also loses its event. RoundStartLetters leaves the READY sprites' slots in LetterSlots
 * at one frame and picks them up again at a later one. OfferContinue sets ContinueEnd on a
 * player's record, and ContinueCountdown runs towards it, ending the round through RoundEndFrame
 * or, on fire, through RoundOver.
 */
#include "modes/round_overlay_parts.h"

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
#include "state/round_end_codes.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {
constexpr int16_t ReadyLetters[5] = {115, 102, 98, 101, 122};
constexpr int32_t ReadyFrame = 8;
constexpr int32_t GoFrame = 30;
constexpr int32_t FramesPerDigit = 15;
// Ten digits of 15 frames, less one: with 149 left the digit is 149 / 15 = 9, and the remainder 14
// sounds the first tick.
constexpr int32_t ContinueFrames = 149;
// The rising letters of "PASSAGE TIME IS" are centred on the line 60 above
// the launcher, so their glyphs' tops are 64 above it; the still copy drawn
// after them stands on exactly those glyphs instead of 4 pixels higher.
constexpr int16_t PassageTextLine = 56;

// Each letter starts 32 pixels higher than the one before, and its timer is 2 longer. Two steps of
// 16 make up those 32 pixels, so the row lines up: -32 + 8 * 16 and -128 + 14 * 16 both give 96.
// The -48 centres the four on the launcher.
int16_t SpawnResultLetter(int16_t launcherX, int16_t g, int16_t picture) {
  const int16_t slot = SpawnSprite(KindEffect, static_cast<int16_t>(launcherX + 32 * g - 48),
                                   static_cast<int16_t>(-32 - 32 * g), Behaviour::GlideToRest, picture, 1);
  if (slot >= 0 && slot < SpriteCount) {
    SpriteTable[slot].VelY = 16;
    SpriteTable[slot].Timer = static_cast<int16_t>(2 * g + 8);
  }
  return slot;
}
}  // namespace

int16_t LetterSlots[5] = {-1, -1, -1, -1, -1};

void SpawnResultLetters(int16_t winner, int16_t winSlots[4], int16_t loseSlots[4]) {
  const int16_t winnerX = PlayerState[winner & 1].LauncherX, loserX = PlayerState[1 - (winner & 1)].LauncherX;
  for (int16_t g = 0; g < 4; ++g) {
    winSlots[g] = SpawnResultLetter(winnerX, g, static_cast<int16_t>(Pictures::WinLetters + g));
    loseSlots[g] = SpawnResultLetter(loserX, g, static_cast<int16_t>(Pictures::LoseLetters + g));
  }
}

void RoundStartLetters(int32_t f, bool startClocks) {
  if (f == ReadyFrame) {
    PlaySoundEffect(Effect::Ready);
    for (int16_t i = 0; i < 5; ++i) {
      const int16_t slot = SpawnSprite(KindEffect, static_cast<int16_t>(128 + 16 * i),
                                       static_cast<int16_t>(-32 - 32 * i), Behaviour::GlideToRest, ReadyLetters[i], 1);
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
      // Fans the letters out sideways from -8 to 8, the middle one at 0; AccelY soon turns the
      // upward start into a fall.
      letter.VelX = static_cast<int16_t>(4 * i - 8);
      letter.VelY = -8;
      letter.AccelY = 4;
    }
    for (PlayerStateRecord& side : PlayerState) {
      side.Active = 1;
      if (startClocks) side.StartTick = static_cast<int32_t>(FrameTicks());
    }
    DrawPictureCentered(Pictures::GoSign, 160, 120);
  } else if (f > GoFrame && f <= GoFrame + 5) {
    // Frames 31 to 35 step through the five pictures after GoSign.
    DrawPictureCentered(static_cast<int16_t>(Pictures::GoSign - GoFrame + f), 160, 120);
  }
}

void PlayDelayedSound(PlayerStateRecord& p, int32_t f) {
  if (p.DelayedSoundFrame != 0 && f == p.DelayedSoundFrame) {
    PlaySoundEffect(p.DelayedSound);
    p.DelayedSoundFrame = 0;
  }
}

void DrawPassageTimeLine(const PlayerStateRecord& p, int16_t x) {
  DrawText8Centered(x, static_cast<int16_t>(p.LauncherY - PassageTextLine), "PASSAGE TIME IS");
}

// StartTick must already hold the round's length in ticks, not its start, so the side has to be
// stopped first: 1830 ticks give 30 seconds, any remainder dropped.
void DrawClearTexts(const PlayerStateRecord& winner, int16_t x) {
  const int16_t y = winner.LauncherY;
  DrawPassageTimeLine(winner, x);
  if (ShellState.AttractActive != 0) return;
  char number[12], text[24];
  DrawText8Centered(x, y - 100, "TIME BONUS IS");
  if (winner.TimeBonus <= 0) {
    DrawText8Centered(x, y - 80, "NOTHING");
  } else {
    FormatNumber(winner.TimeBonus * 10, number);
    std::snprintf(text, sizeof text, "%s=", number);
    DrawText8Centered(x, y - 80, text);
  }
  FormatNumber(winner.StartTick / 60, number);
  std::snprintf(text, sizeof text, "%s SEC:", number);
  DrawText8Centered(x, y - 40, text);
}

bool OfferContinue(PlayerStateRecord& p, int32_t f) {
  ShellStateRecord& s = ShellState;
  if (s.Credits <= 0) {
    p.RoundEndFrame = PlayerState[0].FrameCount + 10;
    return false;
  }
  s.StartKeyActive = 1;
  s.PauseAllowed = 0;
  PlayMusic(Music::Continue, 1);
  p.ContinueEnd = f + ContinueFrames;
  return true;
}

void ContinueCountdown(PlayerStateRecord& p, int32_t f, const CountdownRules& rules) {
  const int32_t now = PlayerState[0].FrameCount;
  DrawText16(96, 80, "CONTINUE");
  // Measured on side 0's count, while the end is tested with f; digit and end agree only while
  // both counts run in step.
  const int32_t left = p.ContinueEnd - now;
  int32_t digit = left / FramesPerDigit;
  if (digit < 0) digit = 0;
  if (digit > 9) digit = 9;
  DrawPictureCentered(static_cast<int16_t>(Pictures::CountdownDigits + digit), 160, 144);
  if (f == p.ContinueEnd) {
    p.RoundEndFrame = now + 10;
    RoundResult = RoundEnd::GameOver;
  }
  if (left % FramesPerDigit == FramesPerDigit - 1) PlaySoundEffect(Effect::Tick);
  const bool fire = rules.fireFromEitherSide
                        ? PlayerState[0].Command == Command::Fire || PlayerState[1].Command == Command::Fire
                        : p.Command == Command::Fire;
  // Tested after the end, so a fire on the very last frame replaces GameOver with PlayOn.
  if (fire) {
    if (rules.takesCredit) ShellState.Credits = static_cast<int16_t>(ShellState.Credits - 1);
    StopMusic();
    PlaySoundEffect(Effect::Confirm);
    RoundOver = 1;
    RoundResult = RoundEnd::PlayOn;
  }
  // Start skips a digit, but never the last one.
  if (rules.startShortens && (PlayerState[0].Command == Command::Start || PlayerState[1].Command == Command::Start) &&
      left > FramesPerDigit) {
    // More than 15 frames are left here, so the new end still lies ahead and the equality test
    // above is not jumped over: 20 left becomes 5, digit 1 becomes 0.
    p.ContinueEnd -= FramesPerDigit;
    PlaySoundEffect(Effect::Tick);
  }
}
