// No window and no devices: time is virtual (or, on request, real), frames stay in memory and input
// comes from the script, applied when its frame count or clock tick is due.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/backend_impl.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/ui/ui_menu_bar.h"

namespace plat::detail {
namespace {

constexpr uint32_t kMsPerTick = 16;
constexpr size_t KeyAlt = 18;

class HeadlessBackend final : public BackendImpl {
 public:
  explicit HeadlessBackend(std::vector<ScriptEvent> script) {
    // The script comes ordered by time within each kind; keep the two kinds
    // apart so each is a queue consumed from the front.
    for (auto& event : script) (event.atTick ? byTick_ : byFrame_).push_back(std::move(event));
  }

  // Every read moves time on by a millisecond, so every busy wait ends.
  // Atomic because the network thread may read the clock too. With
  // TIDEPOP_REAL_CLOCK=1 the clock follows the machine's instead (timing
  // tests of network play between headless copies), giving up the
  // processor when read again within the same millisecond.
  uint32_t ClockMs() override {
    if (!realClock_) return nowMs_.fetch_add(1);
    const auto elapsed = [this] {
      return static_cast<uint32_t>(
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_).count());
    };
    uint32_t now = elapsed();
    if (lastRealMs_.exchange(now) == now) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      now = elapsed();
      lastRealMs_.store(now);
    }
    return now;
  }
  void AdvanceClockTo(uint32_t ms) override {
    if (realClock_) return;
    uint32_t now = nowMs_.load();
    while (ms > now && !nowMs_.compare_exchange_weak(now, ms)) {
    }
  }

  // Nothing to wait for: time moves only as the clock is read.
  void WaitUntil(uint32_t, bool) override {}

  bool OpenWindow(int32_t, int32_t, const std::string&) override { return true; }
  void CloseWindow() override {}
  void Show(const Surface&) override {}
  void ShowCursor(bool) override {}

  void GatherEvents() override {
    const uint32_t frames = PresentedFrames();
    // Due lines of both kinds are applied in file order.
    while (true) {
      const bool frameDue = nextFrame_ < byFrame_.size() && byFrame_[nextFrame_].time <= frames;
      const bool tickDue = nextTick_ < byTick_.size() &&
                           static_cast<uint64_t>(byTick_[nextTick_].time) * kMsPerTick <= nowMs_;
      if (!frameDue && !tickDue) return;
      const bool takeFrame = frameDue && (!tickDue || byFrame_[nextFrame_].line < byTick_[nextTick_].line);
      Apply(takeFrame ? byFrame_[nextFrame_++] : byTick_[nextTick_++]);
    }
  }

  bool InputLeft() override { return nextFrame_ < byFrame_.size() || nextTick_ < byTick_.size(); }

  // A key that went down since the last look counts as held once, even if it
  // is already up again: a script's down and up at the same time are a tap
  // within that frame. A key that went up at a later time than it went down
  // was simply not looked at meanwhile (a wait that reads no keys), and is gone.
  void FillKeyboard(uint8_t state[256]) override {
    for (size_t i = 0; i < held_.size(); ++i) state[i] = held_[i] | pressed_[i];
    pressed_.fill(0);
  }

  void PointerOnDisplay(int32_t& x, int32_t& y, bool& leftHeld) override {
    x = ScreenToDisplay(pointerX_);
    y = ScreenToDisplay(pointerY_);
    leftHeld = false;
  }

 private:
  void SetHeld(const ScriptEvent& event, uint8_t value) {
    for (const int32_t key : {event.key, event.sideKey}) {
      if (key == 0) continue;
      const auto k = static_cast<size_t>(key & 0xFF);
      held_[k] = value;
      const bool sameTime = pressedAt_[k].atTick == event.atTick && pressedAt_[k].time == event.time;
      if (value) {
        pressed_[k] = value;
        pressedAt_[k] = {event.atTick, event.time};
      } else if (!sameTime) {
        pressed_[k] = 0;
      }
    }
  }

  void Apply(const ScriptEvent& event) {
    switch (event.action) {
      case ScriptAction::Down:
        if (held_[KeyAlt] != 0 && event.key != KeyAlt) altCombined_ = true;
        SetHeld(event, 0x80);
        break;
      case ScriptAction::Up: {
        SetHeld(event, 0);
        const bool alt = event.key == KeyAlt;
        PostMessage({MessageType::KeyUp, event.key, alt && altCombined_ ? 1 : 0});
        if (alt) altCombined_ = false;
        break;
      }
      case ScriptAction::Click:
        pointerX_ = event.x;
        pointerY_ = event.y;
        PostMessage({MessageType::LeftClick, event.x, event.y});
        break;
      case ScriptAction::Move:
        pointerX_ = event.x;
        pointerY_ = event.y;
        break;
      case ScriptAction::Menu:
        ui::ChooseMenuCommand(event.id);  // the path of a choice made with the mouse
        break;
      case ScriptAction::Type:
        for (const char c : event.text) PostMessage({MessageType::Char, static_cast<unsigned char>(c), 0});
        break;
      case ScriptAction::Close:
        PostMessage({MessageType::Close, 0, 0});
        break;
    }
  }

  std::atomic<uint32_t> nowMs_{0};
  const bool realClock_ = [] {
    const char* real = std::getenv("TIDEPOP_REAL_CLOCK");
    return real != nullptr && std::string(real) == "1";
  }();
  const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::atomic<uint32_t> lastRealMs_{0};
  std::vector<ScriptEvent> byFrame_, byTick_;
  size_t nextFrame_ = 0, nextTick_ = 0;
  std::array<uint8_t, 256> held_{};
  std::array<uint8_t, 256> pressed_{};
  struct ScriptTime {
    bool atTick = false;
    uint32_t time = 0;
  };
  std::array<ScriptTime, 256> pressedAt_{};
  bool altCombined_ = false;   // a key went down while Alt was held
  int32_t pointerX_ = 0, pointerY_ = 0;
};

}  // namespace

std::unique_ptr<BackendImpl> MakeHeadless(std::vector<ScriptEvent> script) {
  return std::make_unique<HeadlessBackend>(std::move(script));
}

}  // namespace plat::detail
