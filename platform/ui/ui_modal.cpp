/*
 * Turns queued messages and polled keyboard, controller and pointer states into one stream of
 * events for a modal loop. The pump takes a baseline when built; Gather then drains the queue,
 * compares the new states with the last ones and fills pending_, from which Next and NextBefore
 * hand out events in order. On destruction the pump posts the held-back messages again and marks
 * keys still down in a shared set that outlives it. SwallowKeyRelease consumes those marks as the
 * releases arrive.
 */
#include "platform/ui/ui_modal.h"

#include <bitset>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/joystick.h"

namespace plat::ui {
namespace {

constexpr uint32_t RepeatDelayMs = 400;
constexpr uint32_t RepeatPeriodMs = 60;
// With nothing to do a menu or box sleeps until input arrives, looking again
// at least this often so that a held key still repeats in time.
constexpr uint32_t IdleLookMs = 16;

std::bitset<256>& SwallowedReleases() {
  static std::bitset<256> keys;
  return keys;
}

void (*modalIdle)() = nullptr;
void (*padRead)(uint8_t keys[256]) = nullptr;
void (*padLoopEnded)() = nullptr;
uint32_t loopsEnded = 0;

bool Repeats(int32_t key) {
  return key == 8 || (key >= 33 && key <= 40) || key == 46 || (key >= PadKeyUp && key <= PadKeyRight);
}

}  // namespace

void SetModalIdle(void (*idle)()) { modalIdle = idle; }

void SetPadKeys(void (*read)(uint8_t keys[256]), void (*loopEnded)()) {
  padRead = read;
  padLoopEnded = loopEnded;
}

uint32_t ModalLoopsEnded() { return loopsEnded; }

void GetKeysWithPads(uint8_t state[256]) {
  GetKeyboardState(state);
  if (padRead) padRead(state);
}

void ClickOnDisplay(const Message& click, int32_t& x, int32_t& y) {
  // The fallback makes the scale 1 and keeps the divisions below from dividing by zero while no
  // display size is known.
  const int32_t width = DisplayWidth() > 0 ? DisplayWidth() : 320;
  const int32_t height = DisplayHeight() > 0 ? DisplayHeight() : 240;
  int32_t px = 0, py = 0;
  bool held = false;
  GetPointerOnDisplay(px, py, held);
  // Scaling a click up loses the odd pixels. At width 640 a pointer at 301 is reported as 150,
  // which scales back to 300; as 301 * 320 / 640 is also 150, the exact 301 is used.
  if (px * 320 / width == click.a && py * 240 / height == click.b) {
    x = px;
    y = py;
    return;
  }
  x = click.a * width / 320;
  y = click.b * height / 240;
}

bool SwallowKeyRelease(const Message& message) {
  if (message.type != MessageType::KeyUp) return false;
  auto& keys = SwallowedReleases();
  const auto key = static_cast<size_t>(message.a & 0xFF);
  if (!keys.test(key)) return false;
  // Each mark is good for one release, so the next press and release of the key pass normally.
  keys.reset(key);
  return true;
}

void ResetSwallowedReleases() { SwallowedReleases().reset(); }

ModalPump::ModalPump() {
  GetKeysWithPads(keys_);
  for (size_t key = 0; key < 256; ++key) heldAtStart_[key] = keys_[key] & 0x80;
  bool held = false;
  // With this baseline, a pointer at rest gives no Move on the first pass.
  GetPointerOnDisplay(pointerX_, pointerY_, held);
}

ModalPump::~ModalPump() {
  uint8_t now[256];
  // Read without the controllers: their keys send no KeyUp that could clear a mark, and
  // padLoopEnded deals with buttons still held.
  GetKeyboardState(now);
  for (size_t key = 0; key < 256; ++key) {
    if ((now[key] & 0x80) && !heldAtStart_[key] && !passedOn_[key]) SwallowedReleases().set(key);
  }
  for (const Message& message : heldBack_) PostMessage(message);
  if (padLoopEnded) padLoopEnded();
  ++loopsEnded;
}

void ModalPump::Gather() {
  Message message;
  while (PollMessage(message)) {
    switch (message.type) {
      case MessageType::Char:
        pending_.push_back({UiEvent::Kind::Char, message.a & 0xFF});
        break;
      case MessageType::LeftClick: {
        UiEvent click{UiEvent::Kind::Click};
        ClickOnDisplay(message, click.x, click.y);
        pending_.push_back(click);
        break;
      }
      case MessageType::KeyUp: {
        const auto key = static_cast<size_t>(message.a & 0xFF);
        if (heldAtStart_[key]) {
          // Only the first release belongs to the press from before the loop; a later press of the
          // same key is the loop's own.
          heldAtStart_[key] = 0;
          heldBack_.push_back(message);
        } else {
          // The key was pressed and released inside the loop, so the release is dropped, along
          // with any mark an earlier loop left for it.
          SwallowedReleases().reset(key);
        }
        break;
      }
      case MessageType::RightClick:
      case MessageType::Wheel:
        break;  // meant for the box; the screen under it must not see them later
      case MessageType::Close:
      case MessageType::Quit:
        heldBack_.push_back(message);
        pending_.push_back({UiEvent::Kind::Close});
        break;
      default:
        heldBack_.push_back(message);
        break;
    }
  }
  if (modalIdle) modalIdle();
  const uint32_t now = ClockMs();
  lastLookMs_ = now;
  uint8_t state[256];
  GetKeysWithPads(state);
  for (int32_t key = 1; key < 256; ++key) {
    const auto k = static_cast<size_t>(key);
    const bool down = (state[k] & 0x80) != 0, was = (keys_[k] & 0x80) != 0;
    if (down && !was) {
      pending_.push_back({UiEvent::Kind::KeyDown, key});
      pressedAt_[k] = now;
      // A repeating key pressed at 1000 gives its next KeyDown from 1400 on, and further ones at
      // least 60 ms apart.
      repeatAt_[k] = now + RepeatDelayMs;
    } else if (down && Repeats(key) && now - pressedAt_[k] >= RepeatDelayMs && now >= repeatAt_[k]) {
      pending_.push_back({UiEvent::Kind::KeyDown, key});
      repeatAt_[k] = now + RepeatPeriodMs;
    }
    keys_[k] = state[k];
  }
  int32_t x = 0, y = 0;
  bool held = false;
  GetPointerOnDisplay(x, y, held);
  if (x != pointerX_ || y != pointerY_) {
    pointerX_ = x;
    pointerY_ = y;
    pending_.push_back({UiEvent::Kind::Move, 0, x, y});
  }
}

UiEvent ModalPump::Next() {
  while (pending_.empty()) {
    Gather();
    if (pending_.empty()) WaitForInput(lastLookMs_ + IdleLookMs);
  }
  const UiEvent event = pending_.front();
  pending_.erase(pending_.begin());
  return event;
}

bool ModalPump::NextBefore(uint32_t deadlineMs, UiEvent& out) {
  while (pending_.empty()) {
    // The signed difference stays right when the clock wraps: at 0xFFFFFFF0 with a deadline of
    // 0x10 it is -32, so the deadline is still ahead.
    if (static_cast<int32_t>(ClockMs() - deadlineMs) >= 0) return false;
    Gather();
    if (!pending_.empty()) break;
    const uint32_t look = lastLookMs_ + IdleLookMs;
    // Sleeps until the next look or the deadline, whichever is sooner, so that the deadline is not
    // overslept by a whole look.
    WaitForInput(static_cast<int32_t>(look - deadlineMs) < 0 ? look : deadlineMs);
  }
  out = Next();
  return true;
}

}  // namespace plat::ui
