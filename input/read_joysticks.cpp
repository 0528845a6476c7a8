// Sticks have no controls of their own: each read marks the keys the player
// has bound, so everything downstream sees keys with their usual priorities.
#include "input/input.h"
#include "input/input_devices.h"
#include "platform/joystick.h"
#include "state/command_codes.h"
#include "state/game_config.h"
#include "state/player_state.h"
#include "state/shell_state.h"

namespace {

constexpr int32_t KeyPause = 19;
constexpr int32_t KeyEscape = 27;
constexpr int32_t FaceButtons = 4;

// Key codes come from the option file and the settings: a code outside the
// snapshot marks nothing.
void MarkKey(int32_t key) {
  if (key >= 0 && key < 256) KeySnapshot[key] |= 0x80;
}

bool IsDown(const plat::JoystickState& state, int32_t button) { return (state.buttons[button] & 0x80) != 0; }
// By the game's button number; 0 (no button) is never down.
bool Down(const plat::JoystickState& state, int32_t button) {
  return button >= 1 && button <= plat::JoystickButtonCount && IsDown(state, button - 1);
}

// Any of the four face buttons fires, as on the arcade panel, unless the
// player gave it another job; the bound fire button fires wherever it is.
bool Fires(const PadBinding& pad, int32_t button) {
  if (button == pad.fireButton) return true;
  const bool otherJob = button == pad.startButton || button == pad.leftButton || button == pad.rightButton;
  return button <= FaceButtons && !otherJob;
}

void MarkStick(int32_t player, const plat::JoystickState& state) {
  InputDeviceTableRecord& t = InputDeviceTable;
  ShellStateRecord& s = ShellState;
  const KeyBinding& keys = GameConfig.keyBinding[player];
  const PadBinding& pad = Registry.padBinding[player];
  if (state.lY < 0) MarkKey(keys.upKey);
  if (state.lY > 0) MarkKey(keys.downKey);
  if (state.lX < 0 || Down(state, pad.leftButton)) MarkKey(keys.leftKey);
  if (state.lX > 0 || Down(state, pad.rightButton)) MarkKey(keys.rightKey);

  // At the continue prompt each new press is a start; elsewhere a held
  // button is fire on every read.
  for (int32_t b = 0; b < plat::JoystickButtonCount; ++b) {
    int32_t& held = t.buttonHeld[player][b];
    if (!IsDown(state, b)) {
      held = 0;
      continue;
    }
    if (!Fires(pad, b + 1)) continue;
    if (!s.StartKeyActive) {
      MarkKey(keys.fireKey);
    } else if (!held) {
      PlayerState[player].Command = Command::Start;
    }
    held = 1;
  }

  // The press that ends a pause marks no pause key while it is held, or
  // the frame service would start the next pause at once.
  int32_t& pauseHeld = t.pauseButtonHeld[player];
  int32_t& endedPause = t.pauseButtonEndedPause[player];
  if (!Down(state, pad.startButton)) {
    pauseHeld = 0;
    endedPause = 0;
  } else if (s.PauseAllowed) {
    if (!pauseHeld) {
      s.JoyPauseRequest = 1;
      endedPause = s.Paused ? 1 : 0;
      if (!s.Paused) t.pauseByPad = 1;
    }
    if (!endedPause) {
      MarkKey(KeyPause);
      MarkKey(KeyEscape);
    }
    pauseHeld = 1;
  } else {
    MarkKey(keys.fireKey);
  }
}

// A button held as a menu or box ended belongs to it: it acts on the game
// only after it has been let go.
void DropIgnoredButtons(int32_t player, plat::JoystickState& state) {
  uint32_t& ignored = InputDeviceTable.padButtonsIgnored[player];
  for (int32_t b = 0; b < 32 && b < plat::JoystickButtonCount; ++b) {
    const uint32_t bit = uint32_t{1} << b;
    if (!(ignored & bit)) continue;
    if (IsDown(state, b)) {
      state.buttons[b] = 0;
    } else {
      ignored &= ~bit;
    }
  }
}

// Makes the stick of player (0 or 1) the current device, when it is there
// and switched on.
bool SelectStick(int32_t player) {
  const InputDeviceTableRecord& t = InputDeviceTable;
  const int32_t present[2] = {t.joy1Present, t.joy2Present};
  const int32_t enabled[2] = {Registry.joy1Enabled, Registry.joy2Enabled};
  return present[player] && enabled[player] && SelectInputDevice(player + 1);
}

plat::JoystickResult ReadSelected(plat::JoystickState& state) {
  plat::JoystickDriver& driver = plat::Joysticks();
  const plat::JoystickId id = InputDeviceTable.currentDevice->joystick;
  driver.Poll(id);
  return driver.Read(id, state);
}

bool ReadStick(int32_t player, plat::JoystickState& state) {
  return SelectStick(player) && ReadSelected(state) == plat::JoystickResult::Ok;
}

void MarkPadKey(uint8_t keys[256], int32_t key) {
  if (key > 0 && key < 256) keys[key] |= 0x80;
}

}  // namespace

void ReadJoysticks() {
  RefreshInputDevices();
  for (int32_t player = 0; player < 2; ++player) {
    if (!SelectStick(player)) continue;
    plat::JoystickState state;
    const plat::JoystickResult result = ReadSelected(state);
    // A failed read ends this frame's reading, for the other stick too.
    if (result != plat::JoystickResult::Ok) {
      if (result == plat::JoystickResult::InputLost) AcquireCurrentDevice();
      return;
    }
    DropIgnoredButtons(player, state);
    MarkStick(player, state);
  }
}

void MarkPadKeys(uint8_t keys[256]) {
  RefreshInputDevices();
  for (int32_t player = 0; player < 2; ++player) {
    plat::JoystickState state;
    if (!ReadStick(player, state)) continue;
    for (int32_t b = 0; b < plat::JoystickButtonCount; ++b) {
      if (IsDown(state, b)) MarkPadKey(keys, plat::PadKeyOfButton(b + 1));
    }
    if (state.lX < 0) MarkPadKey(keys, plat::PadKeyLeft);
    if (state.lX > 0) MarkPadKey(keys, plat::PadKeyRight);
    if (state.lY < 0) MarkPadKey(keys, plat::PadKeyUp);
    if (state.lY > 0) MarkPadKey(keys, plat::PadKeyDown);
  }
}

void IgnorePadButtonsUntilReleased() {
  for (int32_t player = 0; player < 2; ++player) {
    plat::JoystickState state;
    if (!ReadStick(player, state)) continue;
    for (int32_t b = 0; b < 32 && b < plat::JoystickButtonCount; ++b) {
      if (IsDown(state, b)) InputDeviceTable.padButtonsIgnored[player] |= uint32_t{1} << b;
    }
  }
}

bool TakePadPause() {
  const bool asked = InputDeviceTable.pauseByPad != 0;
  InputDeviceTable.pauseByPad = 0;
  return asked;
}
