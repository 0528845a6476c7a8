/*
 * Turns due script lines into key state, pointer position, posted messages, menu commands and
 * virtual controller changes. ApplyDue draws from two queues, one timed by frames and one by the
 * clock, and hands each line to Apply. Keys gather in held_ and pressed_ until AddKeys gives them
 * out, which uses up the presses but not the holds.
 */
#include "platform/core/script_player.h"

#include <utility>

#include "platform/core/virtual_pads.h"
#include "platform/events.h"
#include "platform/ui/ui_menu_bar.h"

namespace plat::detail {
namespace {
constexpr uint64_t MsPerTick = 16;
constexpr size_t KeyAlt = 18;
}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> script) {
  // The script comes ordered by time within each kind; keep the two kinds
  // apart so each is a queue consumed from the front.
  for (auto& event : script) (event.atTick ? byTick_ : byFrame_).push_back(std::move(event));
}

void ScriptPlayer::ApplyDue(uint32_t frames, uint64_t nowMs) {
  // Due lines of both kinds are applied in file order.
  while (true) {
    const bool frameDue = nextFrame_ < byFrame_.size() && byFrame_[nextFrame_].time <= frames;
    // Tick times are scaled to milliseconds: a line for tick 10 is due once nowMs reaches 160.
    const bool tickDue = nextTick_ < byTick_.size() && byTick_[nextTick_].time * MsPerTick <= nowMs;
    if (!frameDue && !tickDue) return;
    // When the fronts of both queues are due, the lower line number goes first, which restores the
    // file's order.
    const bool takeFrame = frameDue && (!tickDue || byFrame_[nextFrame_].line < byTick_[nextTick_].line);
    Apply(takeFrame ? byFrame_[nextFrame_++] : byTick_[nextTick_++]);
  }
}

uint64_t ScriptPlayer::NextTickLineMs() const {
  return nextTick_ < byTick_.size() ? byTick_[nextTick_].time * MsPerTick : UINT64_MAX;
}

void ScriptPlayer::AddKeys(uint8_t state[256]) {
  for (size_t i = 0; i < held_.size(); ++i) state[i] |= held_[i] | pressed_[i];
  // Cleared so that a tap shows up in one look only.
  pressed_.fill(0);
}

void ScriptPlayer::SetHeld(const ScriptEvent& event, uint8_t value) {
  for (const int32_t key : {event.key, event.sideKey}) {
    if (key == 0) continue;
    // The mask keeps the index within the 256 entries.
    const auto k = static_cast<size_t>(key & 0xFF);
    held_[k] = value;
    // Compares this line's time with the key's last press. Down and up both at frame 5 leave
    // pressed_ set for the next look; an up at frame 6 clears it.
    const bool sameTime = pressedAt_[k].atTick == event.atTick && pressedAt_[k].time == event.time;
    if (value) {
      pressed_[k] = value;
      pressedAt_[k] = {event.atTick, event.time};
    } else if (!sameTime) {
      pressed_[k] = 0;
    }
  }
}

void ScriptPlayer::Apply(const ScriptEvent& event) {
  switch (event.action) {
    case ScriptAction::Down:
      // Checked before SetHeld, against the keys already down. A key that was held before Alt went
      // down does not count as combined.
      if (held_[KeyAlt] != 0 && event.key != static_cast<int32_t>(KeyAlt)) altCombined_ = true;
      SetHeld(event, 0x80);
      break;
    case ScriptAction::Up: {
      SetHeld(event, 0);
      const bool alt = event.key == static_cast<int32_t>(KeyAlt);
      // The last field is 1 only when Alt comes up after being combined with another key; the mark
      // is then cleared for the next Alt press.
      PostMessage({MessageType::KeyUp, event.key, alt && altCombined_ ? 1 : 0});
      if (alt) altCombined_ = false;
      break;
    }
    case ScriptAction::Click:
      pointerX_ = event.x;
      pointerY_ = event.y;
      PostMessage({MessageType::LeftClick, event.x, event.y});
      break;
    case ScriptAction::RightClick:
      pointerX_ = event.x;
      pointerY_ = event.y;
      PostMessage({MessageType::RightClick, event.x, event.y});
      break;
    case ScriptAction::Move:
      pointerX_ = event.x;
      pointerY_ = event.y;
      break;
    case ScriptAction::Wheel:
      PostMessage({MessageType::Wheel, event.x, 0});
      break;
    case ScriptAction::Menu:
      ui::ChooseMenuCommand(event.id);  // the path of a choice made with the mouse
      break;
    case ScriptAction::Type:
      // Through unsigned char, a byte above 127 stays positive where char is signed: 0xE9 is sent
      // as 233, not -23.
      for (const char c : event.text) PostMessage({MessageType::Char, static_cast<unsigned char>(c), 0});
      break;
    case ScriptAction::Close:
      PostMessage({MessageType::Close, 0, 0});
      break;
    case ScriptAction::PadDown:
    case ScriptAction::PadUp:
      TheVirtualPads().SetButton(event.pad, event.control, event.action == ScriptAction::PadDown);
      break;
    case ScriptAction::PadAxis:
      TheVirtualPads().SetAxis(event.pad, event.control, event.value);
      break;
    case ScriptAction::Plug:
      TheVirtualPads().Plug(event.pad);
      break;
    case ScriptAction::Unplug:
      TheVirtualPads().Unplug(event.pad);
      break;
  }
}

}  // namespace plat::detail
