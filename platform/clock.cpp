#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/backend.h"
#include "platform/core/backend_impl.h"

namespace plat {
namespace {
std::atomic<bool> spinningWaits{false};
}

uint32_t ClockMs() { return detail::Active().ClockMs(); }
void AdvanceVirtualClockTo(uint32_t ms) { detail::Active().AdvanceClockTo(ms); }

void WaitForInput(uint32_t untilMs) {
  if (!spinningWaits) detail::Active().WaitUntil(untilMs, true);
}
void WaitForInputFor(uint32_t ms) {
  if (spinningWaits || IsHeadless()) return;
  detail::BackendImpl& backend = detail::Active();
  backend.WaitUntil(backend.ClockMs() + ms, true);
}
void SleepUntil(uint32_t untilMs) {
  if (!spinningWaits) detail::Active().WaitUntil(untilMs, false);
}

void SleepRealTime(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void SetSpinningWaits(bool spinning) { spinningWaits = spinning; }

}  // namespace plat
