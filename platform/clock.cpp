/*
 * Passes clock reads and waits on to the active backend, and takes real time from the steady clock
 * instead. One atomic flag turns the three backend waits into immediate returns; SleepRealTime
 * ignores it.
 */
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
bool ClockIsVirtual() { return detail::Active().VirtualClock(); }
void AdvanceVirtualClockTo(uint32_t ms) { detail::Active().AdvanceClockTo(ms); }

void WaitForInput(uint32_t untilMs) {
  if (!spinningWaits) detail::Active().WaitUntil(untilMs, true);
}
void WaitForInputFor(uint32_t ms) {
  // Headless must return before the deadline is worked out, since reading the virtual clock would
  // itself move it on.
  if (spinningWaits || IsHeadless()) return;
  detail::BackendImpl& backend = detail::Active();
  backend.WaitUntil(backend.ClockMs() + ms, true);
}
void SleepUntil(uint32_t untilMs) {
  if (!spinningWaits) detail::Active().WaitUntil(untilMs, false);
}

uint32_t RealTimeMs() {
  static const auto started = std::chrono::steady_clock::now();
  // Cut to 32 bits, the count wraps to 0 after about 49.7 days.
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
}

void SleepRealTime(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void SetSpinningWaits(bool spinning) { spinningWaits = spinning; }

}  // namespace plat
