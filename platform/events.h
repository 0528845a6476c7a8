// The game's own message queue and the keyboard and pointer state.
#pragma once
#include <cstdint>

namespace plat {

enum class MessageType : int32_t {
  Close = 1,      // the window is being closed
  Activate,       // a = 1 when the window became active
  KeyUp,          // a = virtual-key code released; for Alt (18), b = 1 when
                  //   another key went down while it was held
  Char,           // a = character typed (byte)
  LeftClick,      // a, b = position on the 320x240 screen
  MenuCommand,    // a = command identifier
  MusicFinished,  // a = notification code, b = device id
  Quit,           // the process is asked to end
  RightClick,     // a, b = position on the 320x240 screen
  Wheel,          // a = steps the wheel turned, away from the player counting up
};

struct Message {
  MessageType type = MessageType::Close;
  int32_t a = 0;
  int32_t b = 0;
};

// Gathers pending backend events (window events, keys, scripted input) into
// the queue, then removes the oldest message. False when none is waiting.
bool PollMessage(Message& out);
// True when a message is waiting, without removing it.
bool MessageWaiting();
// True when a close or quit message is waiting (nothing is removed, and no
// clock is read): for the waits that service no messages, so that they end
// at once when the player closes the window.
bool CloseWaiting();
void PostMessage(const Message& message);
// The game keeps the system's input-method window out of the way while it
// runs; no backend here has one, so this does nothing.
void SuppressImeWindow();

// Fills 256 bytes indexed by virtual-key code; bit 0x80 set means held.
void GetKeyboardState(uint8_t state[256]);
// Pointer position on the 320x240 screen.
void GetPointer(int32_t& x, int32_t& y);
// Pointer position on the display (640x480 or 320x240), and the left button.
void GetPointerOnDisplay(int32_t& x, int32_t& y, bool& leftHeld);

}  // namespace plat
