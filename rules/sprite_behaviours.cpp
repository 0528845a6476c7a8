// Behaviour steps that change the rules' state. The drawing pass runs them
// for its sprites before it draws them; StepSpritesHeadless runs them where
// nothing is drawn.
#include "rules/rules_internal.h"

namespace {
void Free(Sprite& s) {
  s.Kind = 0;
  s.Behaviour = 0;
}

void Move(Sprite& s) {
  s.VelX = static_cast<int16_t>(s.VelX + s.AccelX);
  s.VelY = static_cast<int16_t>(s.VelY + s.AccelY);
  s.X = static_cast<int16_t>(s.X + s.VelX);
  s.Y = static_cast<int16_t>(s.Y + s.VelY);
}

bool OnScreen(const Sprite& s) { return s.X >= 0 && s.X < 320 && s.Y >= 0 && s.Y < 240; }
}  // namespace

void StepAttackSprite(int16_t slot) {
  Sprite& s = SpriteTable[slot & (SpriteCount - 1)];
  if (s.Behaviour == 16) {
    if (s.Timer != 0) {
      --s.Timer;
      s.X = static_cast<int16_t>(s.X + s.VelX);
      s.Y = static_cast<int16_t>(s.Y + s.VelY);
    } else {
      // The arrival in the middle is what counts as sent.
      s.Behaviour = 17;
      s.Picture = 732;
      s.Timer = 0;
      ++PlayerState[s.Owner & 1].OutgoingAttack;
    }
  } else if (s.Behaviour == 17) {
    if (++s.Timer >= 6) Free(s);
  }
}

// Without pictures the effects only need to end: falling bubbles leave the
// screen, bursts, pops and letters free their slots, released bubbles score.
void StepSpritesHeadless() {
  for (int16_t slot = 0; slot < SpriteCount; ++slot) {
    Sprite& s = SpriteTable[slot];
    if (s.Kind == 0) continue;
    switch (s.Behaviour) {
      case 3:
        Move(s);
        if (!OnScreen(s)) Free(s);
        break;
      case 5:
        if (++s.Timer >= 7) Free(s);
        break;
      case 12:
        if (++s.Timer >= 2) Free(s);
        break;
      case 11:
      case 8:
      case 9:
        if (s.Timer <= 0 || --s.Timer == 0) Free(s);
        break;
      case 16:
      case 17:
        StepAttackSprite(slot);
        break;
      case 18:
        if (s.Timer != 0) {
          --s.Timer;
        } else {
          ++PlayerState[s.Owner & 1].Score;
          s.Behaviour = 5;
          s.Timer = 0;
        }
        break;
      case 13:
        if (s.Timer > 0) --s.Timer;
        else s.Behaviour = 1;
        break;
      default:
        break;
    }
  }
}
