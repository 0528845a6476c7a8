// Plays a script of input lines (script.h) into the game: keys held and
// pressed, clicks, pointer moves, menu commands, typed text, a close, and
// the virtual controllers' plugs, buttons and axes (core/virtual_pads.h). Each
// line is applied once its frame count or clock tick is due, in file order.
// Headless it is the only input; in a window it adds to the real devices.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/script.h"

namespace plat::detail {

class ScriptPlayer {
 public:
  ScriptPlayer() = default;
  explicit ScriptPlayer(std::vector<ScriptEvent> script);

  // Applies every line due after `frames` presented frames and at `nowMs`.
  void ApplyDue(uint32_t frames, uint64_t nowMs);
  bool InputLeft() const { return nextFrame_ < byFrame_.size() || nextTick_ < byTick_.size(); }
  // When the next line timed by the clock is due (UINT64_MAX: none).
  uint64_t NextTickLineMs() const;

  // ORs the keys the script holds, and those it pressed since the last look,
  // into a keyboard state. A key that went down since the last look counts as
  // held once, even if it is already up again: a script's down and up at the
  // same time are a tap within that frame. A key that went up at a later time
  // than it went down was simply not looked at meanwhile (a wait that reads no
  // keys), and is gone.
  void AddKeys(uint8_t state[256]);

  int32_t PointerX() const { return pointerX_; }
  int32_t PointerY() const { return pointerY_; }

 private:
  struct ScriptTime {
    bool atTick = false;
    uint32_t time = 0;
  };
  void SetHeld(const ScriptEvent& event, uint8_t value);
  void Apply(const ScriptEvent& event);

  std::vector<ScriptEvent> byFrame_, byTick_;
  size_t nextFrame_ = 0, nextTick_ = 0;
  std::array<uint8_t, 256> held_{};
  std::array<uint8_t, 256> pressed_{};
  std::array<ScriptTime, 256> pressedAt_{};
  bool altCombined_ = false;  // a key went down while Alt was held
  int32_t pointerX_ = 0, pointerY_ = 0;
};

}  // namespace plat::detail
