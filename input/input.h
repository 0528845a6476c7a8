// Input devices: the system keyboard and the joysticks that drive bound keys.
//
// input_devices.cpp: the device table: set-up, selecting and acquiring a device, the pause memory.
// read_joysticks.cpp: the per-frame read of the sticks into the key snapshot.
#pragma once
#include <cstdint>
#include <string>

#include "platform/joystick.h"

// The keyboard as the frame service read it this frame, by virtual-key code
// (0x80 set while held); the sticks mark the keys they drive in it.
extern uint8_t KeySnapshot[256];

bool InitInput();
void ShutdownInput();
bool SelectInputDevice(int32_t index);
bool AcquireCurrentDevice();
void ReadJoysticks();
// Forgets which pause buttons were held (start-up and pause).
void ClearJoyPauseMemory();
// The controllers of both players as the menus and boxes read them: each held
// button as its key (plat::PadKeyOfButton), the stick and D-pad as the
// D-pad's keys, ORed into a keyboard state.
void MarkPadKeys(uint8_t keys[256]);
// Buttons held now act on the game only once let go (a menu or box ends).
void IgnorePadButtonsUntilReleased();
// Whether a controller's pause button started a pause since the last call.
bool TakePadPause();

constexpr int32_t MaxInputDevices = 10;

enum class InputDeviceKind : int32_t { None = 0, Keyboard, Joystick };

// One entry of the device table. An entry whose stick was pulled out is None
// until another stick is plugged in and takes its place.
struct InputDevice {
  InputDeviceKind kind = InputDeviceKind::None;
  int32_t joystick = 0;  // the platform's id of the stick
  std::string name;
};

// Index 0 is the system keyboard, 1 to 9 the sticks in the order they were
// found. Stick 1 drives player 1's keys, stick 2 player 2's.
struct InputDeviceTableRecord {
  InputDevice devices[MaxInputDevices];
  int32_t deviceCount = 0;
  InputDevice* currentDevice = nullptr;  // the only device ever acquired
  int32_t joy1Present = 0;
  int32_t joy2Present = 0;
  int32_t buttonHeld[2][plat::JoystickButtonCount] = {};  // per stick, each button at its last read
  int32_t pauseButtonHeld[2] = {};                        // per stick, button 9 at its last read during play
  // Per stick, the held button 9 was pressed to end a pause. It marks no
  // pause key until it is let go, or the game would pause again at once.
  int32_t pauseButtonEndedPause[2] = {};
  uint32_t padButtonsIgnored[2] = {};  // per stick, buttons held as a menu or box ended
  int32_t pauseByPad = 0;              // a pause button pressed during play, not yet taken
};

extern InputDeviceTableRecord InputDeviceTable;
