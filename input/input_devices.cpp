// The device table on the platform's sticks. Sticks come and go while the
// game runs: one plugged in later takes the first place left free by one that
// was pulled out, so a player who re-plugs a stick keeps driving their side.
#include <algorithm>
#include <vector>

#include "input/input.h"
#include "input/input_devices.h"
#include "platform/display.h"
#include "platform/joystick.h"
#include "state/shell_state.h"

InputDeviceTableRecord InputDeviceTable;
uint8_t KeySnapshot[256];

namespace {

constexpr int32_t FirstStick = 1;
// A controller coming or going is told for this long.
constexpr uint32_t NoticeMs = 2000;

void TellController(int32_t index, const char* what) {
  plat::ShowNotice("CONTROLLER " + std::to_string(index) + " " + what, NoticeMs);
}

// Sticks that would not open; one plugged in again gets a new id and a new try.
std::vector<plat::JoystickId> refused;
std::vector<plat::JoystickId> attached;

bool Contains(const std::vector<plat::JoystickId>& ids, plat::JoystickId id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool InTable(plat::JoystickId id) {
  const InputDeviceTableRecord& t = InputDeviceTable;
  for (int32_t i = FirstStick; i < t.deviceCount; ++i) {
    if (t.devices[i].kind == InputDeviceKind::Joystick && t.devices[i].joystick == id) return true;
  }
  return false;
}

int32_t FreeIndex() {
  const InputDeviceTableRecord& t = InputDeviceTable;
  for (int32_t i = FirstStick; i < t.deviceCount; ++i) {
    if (t.devices[i].kind == InputDeviceKind::None) return i;
  }
  return t.deviceCount < MaxInputDevices ? t.deviceCount : -1;
}

void Unacquire(const InputDevice& device) {
  if (device.kind == InputDeviceKind::Joystick) plat::Joysticks().Unacquire(device.joystick);
}

void ReleaseEntry(InputDevice& device) {
  if (device.kind == InputDeviceKind::Joystick) plat::Joysticks().Close(device.joystick);
  device = {};
}

bool AddInputDevice(InputDevice device) {
  InputDeviceTableRecord& t = InputDeviceTable;
  const int32_t index = FreeIndex();
  if (index < 0) return false;
  t.devices[index] = std::move(device);
  if (index == t.deviceCount) ++t.deviceCount;
  TellController(index, "CONNECTED");
  return true;
}

void SetUpJoystick(plat::JoystickId id) {
  InputDevice device{InputDeviceKind::Joystick, id, {}};
  if (!plat::Joysticks().Open(id, device.name)) {
    DebugTrace("IDirectInput::CreateDevice FAILED\n");
    refused.push_back(id);
    return;
  }
  if (!AddInputDevice(std::move(device))) plat::Joysticks().Close(id);
}

// A stick pulled out leaves nothing held behind, so the one that takes its
// place starts fresh.
void ForgetStick(int32_t index) {
  InputDeviceTableRecord& t = InputDeviceTable;
  InputDevice& device = t.devices[index];
  if (t.currentDevice == &device) t.currentDevice = nullptr;
  ReleaseEntry(device);
  TellController(index, "DISCONNECTED");
  if (index <= 2) {
    for (int32_t& held : t.buttonHeld[index - 1]) held = 0;
    t.pauseButtonHeld[index - 1] = 0;
    t.pauseButtonEndedPause[index - 1] = 0;
  }
}

int32_t HoldsStick(int32_t index) {
  const InputDeviceTableRecord& t = InputDeviceTable;
  return index < t.deviceCount && t.devices[index].kind == InputDeviceKind::Joystick ? 1 : 0;
}

}  // namespace

void RefreshInputDevices() {
  InputDeviceTableRecord& t = InputDeviceTable;
  // Before the set-up and after the shut-down there is no table to fill.
  if (t.deviceCount == 0) return;
  plat::Joysticks().List(attached);
  for (int32_t i = FirstStick; i < t.deviceCount; ++i) {
    if (t.devices[i].kind == InputDeviceKind::Joystick && !Contains(attached, t.devices[i].joystick)) {
      ForgetStick(i);
    }
  }
  std::erase_if(refused, [](plat::JoystickId id) { return !Contains(attached, id); });
  for (const plat::JoystickId id : attached) {
    if (InTable(id) || Contains(refused, id)) continue;
    if (FreeIndex() < 0) break;
    SetUpJoystick(id);
  }
  t.joy1Present = HoldsStick(1);
  t.joy2Present = HoldsStick(2);
}

bool InitInput() {
  ShutdownInput();
  InputDeviceTable.devices[0] = {InputDeviceKind::Keyboard, 0, "Keyboard"};
  InputDeviceTable.deviceCount = 1;
  if (plat::Joysticks().Start()) {
    RefreshInputDevices();
  } else {
    DebugTrace("DirectInputCreate 5.0 FAILED - no joystick support\n");
  }
  // Leaves stick 2 selected when there is one, else stick 1, else nothing.
  InputDeviceTable.joy1Present = SelectInputDevice(1) ? 1 : 0;
  InputDeviceTable.joy2Present = SelectInputDevice(2) ? 1 : 0;
  return true;
}

// Puts the table back to its start-up state, so that anything still calling
// in after the shut-down finds no devices rather than released ones.
void ShutdownInput() {
  InputDeviceTableRecord& t = InputDeviceTable;
  if (t.currentDevice) Unacquire(*t.currentDevice);
  for (InputDevice& device : t.devices) ReleaseEntry(device);
  plat::Joysticks().Stop();
  t = {};
  refused.clear();
}

bool SelectInputDevice(int32_t index) {
  InputDeviceTableRecord& t = InputDeviceTable;
  if (index < 0 || index >= t.deviceCount) return false;
  InputDevice& device = t.devices[index];
  if (device.kind == InputDeviceKind::None) return false;
  if (t.currentDevice) Unacquire(*t.currentDevice);
  t.currentDevice = &device;
  AcquireCurrentDevice();
  return true;
}

bool AcquireCurrentDevice() {
  const InputDevice* device = InputDeviceTable.currentDevice;
  if (!device) return false;
  switch (device->kind) {
    case InputDeviceKind::Keyboard:
      return true;
    case InputDeviceKind::Joystick:
      return plat::Joysticks().Acquire(device->joystick) == plat::JoystickResult::Ok;
    case InputDeviceKind::None:
      break;
  }
  return false;
}

void ClearJoyPauseMemory() {
  for (int32_t stick = 0; stick < 2; ++stick) {
    InputDeviceTable.pauseButtonHeld[stick] = 0;
    InputDeviceTable.pauseButtonEndedPause[stick] = 0;
  }
}
