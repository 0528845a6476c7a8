// No window and no devices: time is virtual (or, on request, real), frames stay in memory and input
// comes from the script, applied when its frame count or clock tick is due.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/core/backend_impl.h"
#include "platform/core/script_player.h"
#include "platform/display.h"

namespace plat::detail {
namespace {

class HeadlessBackend final : public BackendImpl {
 public:
  explicit HeadlessBackend(std::vector<ScriptEvent> script) : script_(std::move(script)) {}

  // Every read moves time on by a millisecond, so every busy wait ends.
  // Atomic because the network thread may read the clock too. With
  // TIDEPOP_REAL_CLOCK=1 the clock follows the machine's instead (timing
  // tests of network play between headless copies), giving up the
  // processor when read again within the same millisecond.
  uint32_t ClockMs() override {
    if (!realClock_) return nowMs_.fetch_add(1);
    uint32_t now = RealMs();
    if (lastRealMs_.exchange(now) == now) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      now = RealMs();
      lastRealMs_.store(now);
    }
    return now;
  }
  bool VirtualClock() const override { return !realClock_; }
  void AdvanceClockTo(uint32_t ms) override {
    if (realClock_) return;
    uint32_t now = nowMs_.load();
    while (ms > now && !nowMs_.compare_exchange_weak(now, ms)) {}
  }

  // Nothing to wait for: time moves only as the clock is read.
  void WaitUntil(uint32_t, bool) override {}

  bool OpenWindow(int32_t, int32_t, const std::string&) override { return true; }
  void CloseWindow() override {}
  void Show(const Surface&) override {}
  void ShowCursor(bool) override {}

  // Script lines timed by the clock follow the clock the copy runs on.
  void GatherEvents() override { script_.ApplyDue(ScriptFrames(), realClock_ ? RealMs() : nowMs_.load()); }
  bool InputLeft() override { return script_.InputLeft(); }

  void FillKeyboard(uint8_t state[256]) override {
    for (int i = 0; i < 256; ++i) state[i] = 0;
    script_.AddKeys(state);
  }

  void PointerOnDisplay(int32_t& x, int32_t& y, bool& leftHeld) override {
    x = ScreenToDisplay(script_.PointerX());
    y = ScreenToDisplay(script_.PointerY());
    leftHeld = false;
  }

 private:
  uint32_t RealMs() const {
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_).count());
  }

  std::atomic<uint32_t> nowMs_{0};
  const bool realClock_ = [] {
    const char* real = std::getenv("TIDEPOP_REAL_CLOCK");
    return real != nullptr && std::string(real) == "1";
  }();
  const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::atomic<uint32_t> lastRealMs_{0};
  ScriptPlayer script_;
};

}  // namespace

std::unique_ptr<BackendImpl> MakeHeadless(std::vector<ScriptEvent> script) {
  return std::make_unique<HeadlessBackend>(std::move(script));
}

}  // namespace plat::detail
