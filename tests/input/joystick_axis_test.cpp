// Raw axis readings against the game's range: only a stick pushed past half
// its travel, on either side, reads off centre.
#include <gtest/gtest.h>

#include "platform/joystick.h"

namespace {

struct AxisCase {
  int32_t raw;
  int32_t scaled;
};

class AxisScale : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisScale, MatchesTheGameRange) {
  EXPECT_EQ(plat::ScaleJoystickAxis(GetParam().raw), GetParam().scaled) << GetParam().raw;
}

// The two sides cross over at different readings because the raw range is lopsided: 16384 is
// already off centre while -16384 still reads 0. The last two cases lie outside the 16-bit range
// and must stop at 1000 and -1000.
INSTANTIATE_TEST_SUITE_P(Table, AxisScale,
                         ::testing::Values(AxisCase{0, 0}, AxisCase{16383, 0}, AxisCase{16384, 1}, AxisCase{-16384, 0},
                                           AxisCase{-16385, -1}, AxisCase{32767, 1000}, AxisCase{-32768, -1000},
                                           AxisCase{40000, 1000}, AxisCase{-40000, -1000}));

TEST(AxisScale, OffCentreExactlyPastHalfTheTravelAndInOrder) {
  int32_t previous = plat::ScaleJoystickAxis(-32768);
  for (int32_t raw = -32768; raw <= 32767; ++raw) {
    const int32_t scaled = plat::ScaleJoystickAxis(raw);
    // Doubling the reading avoids rounding a halved limit: 2 * 16383 = 32766 does not pass 32767,
    // 2 * 16384 = 32768 does.
    const bool pastHalf = raw < 0 ? -2 * raw > 32768 : 2 * raw > 32767;
    ASSERT_EQ(scaled != 0, pastHalf) << raw;
    ASSERT_GE(scaled, previous) << raw;
    ASSERT_LE(scaled < 0 ? -scaled : scaled, 1000) << raw;
    previous = scaled;
  }
}

}  // namespace
