#include "puzzle_round.h"

#include <cstddef>  // before the display headers, which use size_t

#include "audio/audio.h"
#include "graphics/pictures.h"
#include "modes/modes.h"
#include "rules/rules.h"
#include "state/game_config.h"
#include "state/round_words.h"
#include "state/shell_state.h"

namespace {
constexpr int16_t CpuSkill = 100;
constexpr int32_t ReadyFrame = 8, GoFrame = 30;
constexpr int16_t ReadyPictures[5] = {115, 102, 98, 101, 122};
constexpr int16_t ReadyLetters = 5;

int16_t CpuRound = 1;
int16_t ReadySlots[ReadyLetters] = {};

// The round-start part of the round overlay: the letters glide in, burst
// apart at GO and fall off the screen as sprites of the pass, taking slots
// the field's effects would otherwise use.
void RoundStart(int32_t frame) {
  if (frame == ReadyFrame) {
    for (int16_t i = 0; i < ReadyLetters; ++i) {
      const int16_t slot = SpawnSprite(KindEffect, static_cast<int16_t>(128 + 16 * i),
                                       static_cast<int16_t>(-32 - 32 * i), 9, ReadyPictures[i], 1);
      SpriteTable[slot].VelY = 16;
      SpriteTable[slot].Timer = static_cast<int16_t>(9 + 2 * i);
      ReadySlots[i] = slot;
    }
  }
  if (frame == GoFrame) {
    for (int16_t i = 0; i < ReadyLetters; ++i) {
      Sprite& letter = SpriteTable[ReadySlots[i]];
      letter.Behaviour = 3;
      letter.VelX = static_cast<int16_t>(4 * i - 8);
      letter.VelY = -8;
      letter.AccelY = 4;
    }
    PlayerState[0].Active = 1;
    PlayerState[1].Active = 1;
    DrawPictureCentered(792, 160, 120);
  }
  if (frame > GoFrame && frame <= GoFrame + 5) DrawPictureCentered(static_cast<int16_t>(762 + frame), 160, 120);
}

// The sounds the field rules schedule are played by the overlay.
void DelayedSound(int32_t frame) {
  PlayerStateRecord& side = PlayerState[0];
  if (frame != side.DelayedSoundFrame) return;
  PlaySoundEffect(side.DelayedSound);
  side.DelayedSoundFrame = 0;
}
}  // namespace

void StartPuzzleRound(int32_t map, int16_t round) {
  ResetRulesState();
  GameConfig.soundOn = 0;  // no device: effects would only report failing voices
  ShellState.GameMode = 0;
  ShellState.AttractActive = 0;
  ShellState.RuleSet = map >= 150 ? 2 : 1;
  ShellState.CourseChoice = static_cast<int16_t>(map >= 400 ? 3 : map >= 200 ? 2 : 1);
  Level = 2;
  RoundNumber = round;
  CurrentPlayer = 0;
  PlayerState[0].Score = 0;
  PlayerState[0].Character = 0;
  SlowCeilingMap = map == 502 || map == 530;
  CpuRound = round;
  LoadPuzzleMap(map);
  // The first round of a game shows the guide, and the easy course shows it
  // on every round.
  PlayerState[0].GuideOn = round == 1 || (ShellState.RuleSet == 2 && ShellState.CourseChoice == 1);
}

int16_t PlayPuzzleFrame() {
  PlayerStateRecord& side = PlayerState[0];
  const int32_t frame = ++side.FrameCount;
  CurrentPlayer = 0;
  const int16_t result = UpdateField1P(CurrentPlayer);
  if (result != 0) side.Active = 0;
  RestoreBackground();
  DrawPlayerSide(CurrentPlayer);
  AnimateSprites1P();
  RoundStart(frame);
  DelayedSound(frame);
  // The frame's wait: a computer's command bypasses the fire filter, as in
  // the demonstration, and is what the next frame's update sees.
  if (side.FireCooldown > 0) --side.FireCooldown;
  side.Command = CpuThink(CurrentPlayer, CpuSkill, CpuRound);
  return result;
}
