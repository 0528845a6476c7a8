// The values of Sprite::Behaviour: the animation and motion program a sprite
// runs in the sprite passes.
#pragma once
#include <cstdint>

namespace Behaviour {
constexpr int16_t None = 0;  // a free slot
constexpr int16_t AtRest = 1;
constexpr int16_t Still = 2;
constexpr int16_t Falling = 3;
constexpr int16_t Landing = 4;  // one-player layouts only
constexpr int16_t Burst = 5;
constexpr int16_t Fragment = 6;
constexpr int16_t DriftOut = 8;
constexpr int16_t GlideToRest = 9;
constexpr int16_t LoosenAndFall = 10;
constexpr int16_t RisingLetter = 11;
constexpr int16_t Pop = 12;
// The two-field pass only, from here on.
constexpr int16_t WaitingToAppear = 13;
constexpr int16_t Appearing = 14;
constexpr int16_t BlinkingMarker = 15;
constexpr int16_t AttackInFlight = 16;
constexpr int16_t AttackArrival = 17;
constexpr int16_t ReleasedAtRoundEnd = 18;
constexpr int16_t Count = 19;
}  // namespace Behaviour
