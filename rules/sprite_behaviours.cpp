// The behaviour programs of the sprites: one step per frame of every live
// sprite, in the one-player and the two-field variants. A step changes the
// sprite (and, for attacks and released bubbles, the rules' state) and says
// which picture it shows this frame.
#include "picture_names.h"
#include "rules/rules_internal.h"
#include "state/behaviour_codes.h"

namespace {
// Idle frames of map pieces 15..21.
const int16_t MapPieceFrames[7] = {2, 3, 2, 6, 4, 2, 4};

using Step = SpriteFrame (*)(int16_t slot);

Sprite& At(int16_t slot) { return SpriteTable[slot & (SpriteCount - 1)]; }

void Free(Sprite& s) {
  s.Kind = 0;
  s.Behaviour = Behaviour::None;
}

void Move(Sprite& s) {
  s.VelX = static_cast<int16_t>(s.VelX + s.AccelX);
  s.VelY = static_cast<int16_t>(s.VelY + s.AccelY);
  s.X = static_cast<int16_t>(s.X + s.VelX);
  s.Y = static_cast<int16_t>(s.Y + s.VelY);
}

bool OnScreen(const Sprite& s) { return s.X >= 0 && s.X < 320 && s.Y >= 0 && s.Y < 240; }

SpriteFrame Show(int32_t picture, int32_t x, int32_t y) {
  return SpriteFrame{true, static_cast<int16_t>(picture), static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

SpriteFrame Hidden() { return SpriteFrame{}; }

bool IsMapPiece(int16_t kind) { return kind >= 15 && kind <= LastKind; }

// The next frame of a loop of `frames`; a timer outside the loop restarts it.
void Cycle(Sprite& s, int16_t frames) {
  s.Timer = static_cast<int16_t>(s.Timer < 0 || s.Timer + 1 >= frames ? 0 : s.Timer + 1);
}

// A resting bubble blinks now and then: a blink starts with one chance in
// chance + 1 and runs to `length` frames.
void Blink(Sprite& s, uint16_t chance, int16_t length) {
  if (s.Timer != 0)
    ++s.Timer;
  else if (RandomRange(0, chance) == 0)
    s.Timer = 1;
  if (s.Timer >= length || s.Timer < 0) s.Timer = 0;
}

// The x offset of the owner's grid bubbles this frame: the field shakes in
// the last two shots before it comes down.
const int16_t ShakeTable[4] = {0, -1, 0, 1};
int16_t ShakeOf(const Sprite& s) {
  const PlayerStateRecord& side = PlayerState[s.Owner & 1];
  if (side.CeilingCountdown == 2) return ShakeTable[WrapIndex(side.FrameCount / 3, 4)];
  if (side.CeilingCountdown == 1) return ShakeTable[WrapIndex(side.FrameCount, 4)];
  return 0;
}

// The end of a burst: a fragment is thrown off and falls from the screen,
// while a small remnant rises for 10 frames in the bubble's place.
void ThrowFragment(int16_t slot) {
  Sprite& s = At(slot);
  const int16_t fragment = SpawnSprite(s.Kind, s.X, s.Y, Behaviour::Fragment, s.Picture, 1);
  Sprite& f = At(fragment);
  f.VelX = static_cast<int16_t>(RandomRange(0, 8) - 4);
  f.VelY = static_cast<int16_t>(-RandomRange(0, 12));
  f.Timer = RandomRange(0, 3);
  f.AccelY = 3;
  ResetSpriteMotion(slot);
  s.VelY = -1;
  s.Timer = 10;
  s.Behaviour = Behaviour::DriftOut;
  s.Picture = 139;
}

// --- behaviours of both variants ----------------------------------------------
SpriteFrame Still(int16_t slot) {
  const Sprite& s = At(slot);
  return Show(s.Picture, s.X + ShakeOf(s), s.Y);
}

SpriteFrame DriftOut(int16_t slot) {
  Sprite& s = At(slot);
  Move(s);
  const SpriteFrame frame = Show(s.Picture, s.X, s.Y);
  if (--s.Timer <= 0) Free(s);
  return frame;
}

SpriteFrame GlideToRest(int16_t slot) {
  Sprite& s = At(slot);
  if (s.Timer != 0) {
    --s.Timer;
    Move(s);
  } else {
    s.Behaviour = Behaviour::Still;
  }
  return Show(s.Picture, s.X, s.Y);
}

SpriteFrame LoosenAndFall(int16_t slot) {
  Sprite& s = At(slot);
  if (s.Timer > 0) {
    --s.Timer;
  } else {
    s.Behaviour = Behaviour::Falling;
    s.VelX = static_cast<int16_t>(RandomRange(0, 8) - 4);
    s.VelY = static_cast<int16_t>(-RandomRange(0, 6));
    s.AccelY = 4;
  }
  return Show(s.Picture, s.X, s.Y);
}

SpriteFrame RisingLetter(int16_t slot) {
  Sprite& s = At(slot);
  if (s.Timer != 0) {
    --s.Timer;
    Move(s);
  } else {
    ResetSpriteMotion(slot);
    s.Behaviour = Behaviour::DriftOut;
    s.Timer = 15;
  }
  return Show(s.Picture, s.X, s.Y);
}

SpriteFrame Pop(int16_t slot) {
  Sprite& s = At(slot);
  s.X = static_cast<int16_t>(s.X + s.VelX);
  s.Y = static_cast<int16_t>(s.Y + s.VelY);
  const SpriteFrame frame = Show(Pictures::Pop + s.Timer, s.X, s.Y);
  if (++s.Timer >= 2) Free(s);
  return frame;
}

SpriteFrame Burst(int16_t slot, int16_t firstFrame) {
  Sprite& s = At(slot);
  const SpriteFrame frame = Show(s.Picture + s.Timer + firstFrame, s.X, s.Y);
  if (++s.Timer >= 7) ThrowFragment(slot);
  return frame;
}

SpriteFrame Fragment(int16_t slot, int16_t firstFrame) {
  Sprite& s = At(slot);
  Move(s);
  ++s.Timer;
  if (!OnScreen(s)) {
    Free(s);
    return Hidden();
  }
  return Show(s.Picture + s.Timer % 4 + firstFrame, s.X, s.Y);
}

// --- one-player variant ----------------------------------------------------------
SpriteFrame GridBubble1P(int16_t slot) {
  Sprite& s = At(slot);
  if (s.Kind == KindStar)
    Cycle(s, 5);
  else if (IsMapPiece(s.Kind))
    Cycle(s, MapPieceFrames[s.Kind - 15]);
  else
    Blink(s, 8, 4);
  return Show(s.Picture + s.Timer, s.X + ShakeOf(s), s.Y);
}

// Moves a falling sprite on; one that has left the screen is freed.
bool FallOn(Sprite& s) {
  Move(s);
  if (OnScreen(s)) return true;
  Free(s);
  return false;
}

SpriteFrame Falling1P(int16_t slot) {
  Sprite& s = At(slot);
  if (!FallOn(s)) return Hidden();
  if (!IsMapPiece(s.Kind)) return Show(s.Picture, s.X, s.Y);
  Cycle(s, MapPieceFrames[s.Kind - 15]);
  return Show(s.Picture + s.Timer, s.X, s.Y);
}

SpriteFrame Landing(int16_t slot) {
  Sprite& s = At(slot);
  const SpriteFrame frame = Show(s.Picture + s.Timer + 11, s.X, s.Y);
  if (++s.Timer >= 6) {
    s.Timer = 0;
    s.Behaviour = Behaviour::AtRest;
  }
  return frame;
}

SpriteFrame Burst1P(int16_t slot) { return Burst(slot, 4); }
SpriteFrame Fragment1P(int16_t slot) { return Fragment(slot, 17); }

// --- two-field variant -----------------------------------------------------------
SpriteFrame GridBubble2P(int16_t slot) {
  Sprite& s = At(slot);
  if (s.Kind == KindStar)
    Cycle(s, 5);
  else if (s.Kind == KindBlock)
    s.Timer = 0;
  else if (s.Kind == 15)
    Cycle(s, 2);
  else
    Cycle(s, 8);
  return Show(s.Picture + s.Timer, s.X + ShakeOf(s), s.Y);
}

SpriteFrame Falling2P(int16_t slot) {
  Sprite& s = At(slot);
  if (!FallOn(s)) return Hidden();
  return Show(s.Picture, s.X, s.Y);
}

SpriteFrame Burst2P(int16_t slot) { return Burst(slot, 8); }
SpriteFrame Fragment2P(int16_t slot) { return Fragment(slot, 19); }

SpriteFrame WaitingToAppear(int16_t slot) {
  Sprite& s = At(slot);
  if (s.Timer > 0) {
    --s.Timer;
  } else {
    s.Behaviour = Behaviour::Appearing;
    s.Timer = 0;
  }
  return Hidden();
}

SpriteFrame Appearing(int16_t slot) {
  Sprite& s = At(slot);
  const SpriteFrame frame = Show(Pictures::BubbleAppearing + s.Timer, s.X, s.Y);
  if (++s.Timer >= 5) {
    s.Behaviour = Behaviour::AtRest;
    if (s.Kind == KindStar)
      s.Timer = RandomRange(0, 4);
    else if (s.Kind == KindBlock || s.Kind == 15)
      s.Timer = 0;
    else
      s.Timer = RandomRange(0, 7);
  }
  return frame;
}

SpriteFrame BlinkingMarker(int16_t slot) {
  Sprite& s = At(slot);
  Blink(s, 15, 7);
  return Show(s.Picture + s.Timer, s.X, s.Y);
}

SpriteFrame AttackInFlight(int16_t slot) {
  StepAttackSprite(slot);
  const Sprite& s = At(slot);
  return Show(s.Picture + s.Timer % 4, s.X, s.Y);
}

SpriteFrame AttackArrival(int16_t slot) {
  StepAttackSprite(slot);
  const Sprite& s = At(slot);
  if (s.Kind == 0) return Hidden();
  return Show(s.Picture + s.Timer, s.X, s.Y);
}

// The field of the round's winner bursts column by column, each bubble
// scoring as it goes; a star bursts as the neutral bubble.
SpriteFrame ReleasedAtRoundEnd(int16_t slot) {
  Sprite& s = At(slot);
  if (s.Timer != 0) {
    --s.Timer;
  } else {
    s.Behaviour = Behaviour::Burst;
    ++PlayerState[s.Owner & 1].Score;
    if (s.Kind == KindStar) s.Picture = 641;
  }
  return Show(s.Picture, s.X, s.Y);
}

// Indexed by Behaviour; nullptr: the variant has no such behaviour.
constexpr Step OnePlayerSteps[Behaviour::Count] = {
    nullptr,       GridBubble1P, Still, Falling1P, Landing, Burst1P, Fragment1P, nullptr, DriftOut, GlideToRest,
    LoosenAndFall, RisingLetter, Pop,   nullptr,   nullptr, nullptr, nullptr,    nullptr, nullptr,
};
constexpr Step TwoFieldSteps[Behaviour::Count] = {
    nullptr,        GridBubble2P,   Still,         Falling2P,          nullptr,
    Burst2P,        Fragment2P,     nullptr,       DriftOut,           GlideToRest,
    LoosenAndFall,  RisingLetter,   Pop,           WaitingToAppear,    Appearing,
    BlinkingMarker, AttackInFlight, AttackArrival, ReleasedAtRoundEnd,
};
}  // namespace

void StepAttackSprite(int16_t slot) {
  Sprite& s = At(slot);
  if (s.Behaviour == Behaviour::AttackInFlight) {
    if (s.Timer != 0) {
      --s.Timer;
      s.X = static_cast<int16_t>(s.X + s.VelX);
      s.Y = static_cast<int16_t>(s.Y + s.VelY);
    } else {
      // The arrival in the middle is what counts as sent.
      s.Behaviour = Behaviour::AttackArrival;
      s.Picture = Pictures::AttackArrival;
      s.Timer = 0;
      ++PlayerState[s.Owner & 1].OutgoingAttack;
    }
  } else if (s.Behaviour == Behaviour::AttackArrival) {
    if (++s.Timer >= 6) Free(s);
  }
}

SpriteFrame StepSprite(int16_t slot, bool twoField) {
  const Sprite& s = At(slot);
  if (s.Kind == 0 || s.Behaviour < 0 || s.Behaviour >= Behaviour::Count) return Hidden();
  const Step step = (twoField ? TwoFieldSteps : OnePlayerSteps)[s.Behaviour];
  return step != nullptr ? step(slot) : Hidden();
}

// Without pictures the effects only need to end: falling bubbles leave the
// screen, bursts, pops and letters free their slots, released bubbles score.
void StepSpritesHeadless() {
  for (int16_t slot = 0; slot < SpriteCount; ++slot) {
    Sprite& s = SpriteTable[slot];
    if (s.Kind == 0) continue;
    switch (s.Behaviour) {
      case Behaviour::Falling:
        Move(s);
        if (!OnScreen(s)) Free(s);
        break;
      case Behaviour::Burst:
        if (++s.Timer >= 7) Free(s);
        break;
      case Behaviour::Pop:
        if (++s.Timer >= 2) Free(s);
        break;
      case Behaviour::RisingLetter:
      case Behaviour::DriftOut:
      case Behaviour::GlideToRest:
        if (s.Timer <= 0 || --s.Timer == 0) Free(s);
        break;
      case Behaviour::AttackInFlight:
      case Behaviour::AttackArrival:
        StepAttackSprite(slot);
        break;
      case Behaviour::ReleasedAtRoundEnd:
        if (s.Timer != 0) {
          --s.Timer;
        } else {
          ++PlayerState[s.Owner & 1].Score;
          s.Behaviour = Behaviour::Burst;
          s.Timer = 0;
        }
        break;
      case Behaviour::WaitingToAppear:
        if (s.Timer > 0)
          --s.Timer;
        else
          s.Behaviour = Behaviour::AtRest;
        break;
      default:
        break;
    }
  }
}
