// The input of the toolkit's modal loops (menus, message boxes, dialogs).
// While a loop runs it owns the keyboard and the pointer: key presses come
// from changes of the keyboard state (with repeat for held navigation keys),
// characters and clicks from the message queue. Messages meant for the game
// (menu commands, music notices, a window close) are held back and posted
// again, in order, when the loop ends; a close also ends the loop. A key
// pressed during a loop belongs to it: when it is still held as the loop ends
// its release is swallowed, so that the Enter that chose an item does not
// also act on the game under it (unless the loop passes it on). The release
// of a key held since before the loop goes to the game.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "platform/events.h"

namespace plat::ui {

struct UiEvent {
  enum class Kind { KeyDown, Char, Click, Move, Close };
  Kind kind = Kind::KeyDown;
  int32_t key = 0;       // KeyDown: virtual key; Char: character
  int32_t x = 0, y = 0;  // Click, Move: position on the display
};

class ModalPump {
 public:
  ModalPump();
  ~ModalPump();
  ModalPump(const ModalPump&) = delete;
  ModalPump& operator=(const ModalPump&) = delete;

  // Waits for the next event. Keys held when the loop started give no press
  // until they have been released.
  UiEvent Next();
  // The same, giving up (false) once the clock reaches deadlineMs.
  bool NextBefore(uint32_t deadlineMs, UiEvent& out);
  // True when the key is held now.
  bool Held(int32_t virtualKey) const { return (keys_[static_cast<size_t>(virtualKey & 0xFF)] & 0x80) != 0; }
  // The release of a key pressed during the loop goes on to the game after
  // all, for a key that ends the loop and should act beyond it too.
  void PassReleaseOn(int32_t virtualKey) { passedOn_[static_cast<size_t>(virtualKey & 0xFF)] = 1; }

 private:
  void Gather();

  uint8_t keys_[256] = {};
  uint8_t heldAtStart_[256] = {};
  uint8_t passedOn_[256] = {};
  uint32_t pressedAt_[256] = {};
  uint32_t lastLookMs_ = 0;
  uint32_t repeatAt_[256] = {};
  int32_t pointerX_ = -1, pointerY_ = -1;
  std::vector<UiEvent> pending_;
  std::vector<Message> heldBack_;
};

// The position of a click message on the display: the pointer itself when it
// is where the click was reported, else the click's screen position scaled up.
void ClickOnDisplay(const Message& click, int32_t& x, int32_t& y);

// The game's controllers, read with the keyboard by every modal loop as the
// keys of their buttons (plat::PadKeyOfButton: PadKeyA chooses, PadKeyB goes
// back, the D-pad's keys move). loopEnded is told when a loop ends, so that a
// button still held then does not act on the game. nullptr: no controllers.
void SetPadKeys(void (*read)(uint8_t keys[256]), void (*loopEnded)());
// The keyboard state with the controllers' keys in it.
void GetKeysWithPads(uint8_t state[256]);
// How many modal loops have ended in this run: a press made in one of them
// is no press for whoever looks at the controllers after it.
uint32_t ModalLoopsEnded();

// Called on every pass of a modal loop's wait, so that the game's own clock
// watchers (a harness that ends a run or takes a shot at a tick) keep running
// while a menu or a box is up. nullptr: none.
void SetModalIdle(void (*idle)());

// True when the message is the release of a key a modal loop took; the
// release is then consumed.
bool SwallowKeyRelease(const Message& message);
// Forgets every swallowed release (tests).
void ResetSwallowedReleases();

}  // namespace plat::ui
