#include "platform/joystick.h"

namespace plat {

// The two sides of a raw axis differ by one step (32768 left or up, 32767
// right or down), so each side is measured against its own length. Rounding
// away from the centre lets every reading past half the travel count.
int32_t ScaleJoystickAxis(int32_t raw) {
  constexpr int32_t negativeTravel = 32768;
  constexpr int32_t positiveTravel = 32767;
  if (raw < -negativeTravel) raw = -negativeTravel;
  if (raw > positiveTravel) raw = positiveTravel;
  if (raw < 0) {
    const int32_t beyond = 2 * -raw - negativeTravel;
    if (beyond <= 0) return 0;
    return -((beyond * JoystickAxisMax + negativeTravel - 1) / negativeTravel);
  }
  const int32_t beyond = 2 * raw - positiveTravel;
  if (beyond <= 0) return 0;
  return (beyond * JoystickAxisMax + positiveTravel - 1) / positiveTravel;
}

}  // namespace plat
