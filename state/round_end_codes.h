// The values of RoundResult (state/round_words.h), how the round in play
// ended; the mode loops read it to choose what follows. RoundResult is a
// program-wide word, so its codes are named for what they tell: RoundEnd::.
#pragma once
#include <cstdint>

namespace RoundEnd {
// Play goes on: nothing decided yet, or a continue was taken (the stage or
// the match is played again).
constexpr int16_t PlayOn = 0;
// The round is decided: a VS round won or lost (the next round follows), or
// the puzzle field lost (the continue offer follows).
constexpr int16_t Decided = 1;
constexpr int16_t Cleared = 2;        // the puzzle stage cleared
constexpr int16_t GameOver = 3;       // the continue countdown ran out, or none was offered
constexpr int16_t PeerContinued = 4;  // over the network: the peer took the continue
}  // namespace RoundEnd
