// A stand-in for the machine's sticks: tests plug and pull sticks, set what
// each one reads and count what the input devices asked of them.
#pragma once
#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

#include "platform/joystick.h"

namespace input_test {

// What one stick reads: the axes and up to eight buttons held, numbered
// from 1 (0 stands for none).
struct Pad {
  int32_t lX = 0;
  int32_t lY = 0;
  std::array<int, 8> buttons{};
};

// Button(0) gives the same pad as Pad{}, since 0 stands for no button.
inline Pad Button(int b) { return {0, 0, {b}}; }

// A stick's readings and counters stay in sticks_ for good, while order_ lists what is plugged in,
// and open_ and acquired_ hold what the caller has claimed. Pulling a stick touches order_ alone,
// so a test can tell whether the code under test closed it.
class FakeJoysticks final : public plat::JoystickDriver {
 public:
  struct Stick {
    plat::JoystickState state;
    plat::JoystickResult readResult = plat::JoystickResult::Ok;
    bool refuseOpen = false;
    int opens = 0, acquires = 0, reads = 0;
  };

  bool startWorks = true;

  // Ids start at 1 and are never reused, so a stick plugged in after a pull counts as a different
  // one.
  plat::JoystickId Plug(bool refuseOpen = false) {
    const plat::JoystickId id = nextId_++;
    order_.push_back(id);
    sticks_[id].refuseOpen = refuseOpen;
    return id;
  }
  // Like a real stick, a pulled one stays open until it is closed.
  void Pull(plat::JoystickId id) { order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end()); }

  // Replaces the whole reading, so buttons missing from the new pad are released. Buttons {1, 9}
  // set entries 0 and 8 to 0x80.
  void Set(plat::JoystickId id, const Pad& pad) {
    plat::JoystickState& s = sticks_[id].state;
    s = {};
    s.lX = pad.lX;
    s.lY = pad.lY;
    for (const int b : pad.buttons) {
      if (b > 0) s.buttons[b - 1] = 0x80;
    }
  }
  // The reference stays valid while more sticks are plugged in, because map entries do not move.
  Stick& Of(plat::JoystickId id) { return sticks_[id]; }
  size_t OpenCount() const { return open_.size(); }
  bool Started() const { return started_; }
  bool Acquired(plat::JoystickId id) const { return acquired_.count(id) != 0; }

  bool Start() override { return started_ = startWorks; }
  // Leaves open_ and acquired_ alone, so OpenCount after a shutdown shows whether each stick was
  // closed by its own call.
  void Stop() override { started_ = false; }
  void List(std::vector<plat::JoystickId>& attached) override {
    attached.clear();
    if (started_) attached = order_;
  }
  bool Open(plat::JoystickId id, std::string& name) override {
    Stick& stick = sticks_[id];
    // Counted before the checks, so refused attempts show up too.
    ++stick.opens;
    if (!started_ || stick.refuseOpen || !Attached(id) || open_.count(id)) return false;
    open_.insert(id);
    name = "Fake stick";
    return true;
  }
  void Close(plat::JoystickId id) override {
    open_.erase(id);
    acquired_.erase(id);
  }
  plat::JoystickResult Acquire(plat::JoystickId id) override {
    ++sticks_[id].acquires;
    if (!open_.count(id) || !Attached(id)) return plat::JoystickResult::Failed;
    acquired_.insert(id);
    return plat::JoystickResult::Ok;
  }
  void Unacquire(plat::JoystickId id) override { acquired_.erase(id); }
  plat::JoystickResult Poll(plat::JoystickId id) override {
    return open_.count(id) ? plat::JoystickResult::Ok : plat::JoystickResult::Failed;
  }
  plat::JoystickResult Read(plat::JoystickId id, plat::JoystickState& state) override {
    Stick& stick = sticks_[id];
    ++stick.reads;
    if (!open_.count(id)) return plat::JoystickResult::Failed;
    // Tested before the acquired state, so a pulled stick that is still open reports lost input
    // whether or not it was acquired.
    if (!Attached(id)) return plat::JoystickResult::InputLost;
    if (!acquired_.count(id)) return plat::JoystickResult::Failed;
    // A forced failure returns before the state is written, leaving the caller's copy as it was.
    if (stick.readResult != plat::JoystickResult::Ok) return stick.readResult;
    state = stick.state;
    return plat::JoystickResult::Ok;
  }

 private:
  bool Attached(plat::JoystickId id) const { return std::find(order_.begin(), order_.end(), id) != order_.end(); }

  plat::JoystickId nextId_ = 1;
  bool started_ = false;
  std::vector<plat::JoystickId> order_;
  std::map<plat::JoystickId, Stick> sticks_;
  std::set<plat::JoystickId> open_, acquired_;
};

}  // namespace input_test
