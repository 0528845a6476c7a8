// The lead of a match follows the line: the smallest whole number of 80 ms
// frames that covers half the round trip and 20 ms more, at least 1 and at
// most 16.
#include <gtest/gtest.h>

#include "network/lockstep.h"

namespace {

TEST(Lockstep, TheLeadCoversHalfTheRoundTripAndTwentyMilliseconds) {
  struct Row {
    int32_t roundTripMs, lead;
  };
  const Row rows[] = {
      {-5, 1},     // a clock that went back: the least
      {0, 1},      // loopback
      {120, 1},    // 60 + 20 = 80 ms: one frame just covers it
      {121, 2},    // a millisecond more needs the next frame
      {280, 2},    // 140 + 20 = 160
      {281, 3},    //
      {500, 4},    // 270 ms: 4 frames (320 ms)
      {1000, 7},   // 520 ms: 7 frames (560 ms)
      {2520, 16},  // 1,280 ms: 16 frames exactly
      {2521, 16},  // beyond: at most 16
      {60000, 16},
  };
  for (const Row& row : rows) EXPECT_EQ(LeadForRoundTrip(row.roundTripMs), row.lead) << row.roundTripMs;
}

}  // namespace
