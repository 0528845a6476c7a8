// The player's character between the fields: six idle sequences, each
// picture shown for two frames.
#include "modes/character_idle.h"

namespace {
// Every sequence opens on 989, so whichever one is drawn next begins with the same picture.
constexpr int16_t Sway[] = {989, 990, 991, 992, 991, 990};
// A picture listed twice in a row is held for four frames, as 993 and 994 are here.
constexpr int16_t Stretch[] = {989, 990, 991, 992, 993, 993, 994, 994, 993, 993, 992, 991, 990};
constexpr int16_t Juggle[] = {989, 999, 1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009};
constexpr int16_t Wobble[] = {989, 990, 991, 992, 993, 994, 995, 996, 997, 996,
                              997, 996, 997, 996, 995, 994, 993, 992, 991, 990};
constexpr int16_t Blink[] = {989, 998, 998, 998};
constexpr int16_t Wave[] = {989, 1012, 1013, 1014, 1013, 1014, 1013, 1014, 1013, 1012};

template <int16_t N>
constexpr IdleSequence Of(const int16_t (&pictures)[N]) {
  return IdleSequence{pictures, N};
}
}  // namespace

// The order is the sequence number, and the row count has to match IdleSequenceCount.
const IdleSequence IdleSequences[IdleSequenceCount] = {Of(Sway),   Of(Stretch), Of(Juggle),
                                                       Of(Wobble), Of(Blink),   Of(Wave)};
