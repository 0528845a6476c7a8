#include "platform/clock.h"

#include "platform/backend_impl.h"

namespace plat {

uint32_t ClockMs() { return detail::Active().ClockMs(); }
void AdvanceVirtualClockTo(uint32_t ms) { detail::Active().AdvanceClockTo(ms); }

}  // namespace plat
