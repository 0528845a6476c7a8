// Joysticks and game controllers, as the input devices read them: which sticks
// are attached, and per stick the two main axes and the button bytes.
//
// joystick.cpp: the sticks and their driver.
// joystick_axis.cpp: scaling an axis.
// sdl/joystick_sdl_buttons.cpp: the game's button numbers and their names.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Names one attached stick for as long as it stays attached. A stick that is
// pulled out and plugged in again gets a new id. 0 is never an id.
using JoystickId = int32_t;

constexpr int32_t JoystickButtonCount = 32;
// Axis positions run from -1000 to 1000. Half the travel around the centre
// reads 0, so a slight lean or a worn stick moves nothing.
constexpr int32_t JoystickAxisMax = 1000;

struct JoystickState {
  int32_t lX = 0;
  int32_t lY = 0;
  uint8_t buttons[JoystickButtonCount] = {};  // bit 0x80: held; buttons[0] is button 1
};

enum class JoystickResult : int32_t {
  Ok = 0,
  Failed,     // not open, not acquired, or refused by the machine
  InputLost,  // the stick went away or was taken from us; acquire it again
};

// The player's own controller mappings in the config folder, read when the
// sticks start (SDL's format, one controller a line, as SDL_GAMECONTROLLERCONFIG).
inline constexpr const char* ControllerMappingsFile = "gamecontrollerdb.txt";

// Where the sticks come from: SDL on the real machine, none when headless, a
// fake in tests. All calls come from the main thread.
class JoystickDriver {
 public:
  virtual ~JoystickDriver() = default;
  // Brings up joystick support. False when the machine offers none.
  virtual bool Start() = 0;
  virtual void Stop() = 0;
  // The sticks attached now, oldest first. Notices sticks plugged in or
  // pulled out since the last call. Empty while not started.
  virtual void List(std::vector<JoystickId>& attached) = 0;
  // Opens an attached stick for reading and gives its product name.
  virtual bool Open(JoystickId id, std::string& name) = 0;
  virtual void Close(JoystickId id) = 0;
  virtual JoystickResult Acquire(JoystickId id) = 0;
  virtual void Unacquire(JoystickId id) = 0;
  virtual JoystickResult Poll(JoystickId id) = 0;
  // Reads an open, acquired stick.
  virtual JoystickResult Read(JoystickId id, JoystickState& state) = 0;
};

// The driver in force: the installed one, else the backend's own.
JoystickDriver& Joysticks();
// Installs a driver in place of the backend's own (tests); nullptr restores it.
void SetJoystickDriver(JoystickDriver* driver);

// Turns a raw axis reading (-32768..32767) into the -1000..1000 range with
// the centre half reading 0. Anything past half the travel reads at least 1.
int32_t ScaleJoystickAxis(int32_t raw);

// A game controller's buttons by the names every controller mapping uses
// ("a", "b", "start", "dpup" ...), as the game numbers them in
// JoystickState.buttons: button 1 is "a" and the other face buttons follow,
// "start" is button 9 (the pause). A plain stick's button N has no name of
// its own and reads "buttonN". 0 stands for no button.
int32_t PadButtonByName(std::string_view name);
std::string PadButtonName(int32_t button);
// The controller's own numbering of its buttons and axes (what a mapping
// and a virtual controller use), -1 for an unknown name.
int32_t ControllerButtonByName(std::string_view name);
int32_t ControllerAxisByName(std::string_view name);
// The game's number of a controller button (0 for none).
int32_t PadButtonOfControllerButton(int32_t controllerButton);

// A controller's buttons as keys of the game's virtual-key table, the way the
// menus and boxes read them (the desktop's own codes for a gamepad where it
// has them, unused codes for the rest). The left stick reads as the D-pad.
constexpr int32_t PadKeyA = 0xC3;
constexpr int32_t PadKeyB = 0xC4;
constexpr int32_t PadKeyUp = 0xCB;
constexpr int32_t PadKeyDown = 0xCC;
constexpr int32_t PadKeyLeft = 0xCD;
constexpr int32_t PadKeyRight = 0xCE;
constexpr int32_t PadKeyStart = 0xCF;
// The key of a button by the game's number, 0 for a button without one (a
// plain stick's twelfth and beyond); and back.
int32_t PadKeyOfButton(int32_t button);
int32_t PadButtonOfKey(int32_t key);
bool IsPadKey(int32_t key);

}  // namespace plat
