#include "frame/frame_service.h"

#include <array>
#include <cstring>

#include "audio/audio.h"
#include "frame/frame_service_hooks.h"
#include "frame/input_tape.h"
#include "graphics/pictures.h"
#include "input/input.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "state/command_codes.h"
#include "state/game_config.h"
#include "state/menu_event_codes.h"
#include "state/player_state.h"
#include "state/shell_state.h"

namespace {

constexpr int32_t KeyEnter = 13;
constexpr int32_t KeyPause = 19;
constexpr int32_t KeyEscape = 27;

// Until the shell installs its own, the keyboard is read and nothing else is
// reached: a hook left nullptr is not called.
FrameServiceHooks Installed{plat::GetKeyboardState, nullptr, nullptr, nullptr, nullptr, nullptr};
FrameServiceHooks Hooks = Installed;
void (*TickWatcher)(uint32_t) = nullptr;
bool ShuttingDown = false;
bool TicksHeld = false;
uint32_t HeldTicks = 0;
bool RealTimeHeld = false;
uint32_t HeldRealMs = 0;

// A quick tap must count: a key that goes down during a frame's wait reads as
// held from the look that first sees it until the screen finishes its next
// frame, so the last look of the wait, the one the frame acts on, still has
// it even when the key is up again by then. Every screen presents once a
// frame, which makes the present the one boundary all of their waits share.
struct TapLatch {
  std::array<uint8_t, 256> pressed{};   // went down during this frame's wait
  std::array<uint8_t, 256> lastRead{};  // as the keyboard read at the last look
  uint32_t frame = 0;                   // FramesFinished when pressed was filled
  // The pause keys: a release dispatched since the last look, and whether
  // the last look saw one go down that was up again before it looked.
  bool pauseKeyReleased = false;
  bool pauseTapOver = false;
};
TapLatch Taps;

bool IsPauseKey(int32_t key) { return key == KeyEscape || key == KeyPause; }

void ReadKeyboard() {
  Hooks.readKeyboard(KeySnapshot);
  const uint32_t frame = FramesFinished();
  if (frame != Taps.frame) {
    Taps.pressed.fill(0);
    Taps.frame = frame;
  }
  bool pauseKeyWentDown = false;
  for (size_t key = 0; key < Taps.pressed.size(); ++key) {
    const uint8_t held = KeySnapshot[key] & 0x80;
    if (held && !Taps.lastRead[key]) {
      Taps.pressed[key] = 0x80;
      pauseKeyWentDown = pauseKeyWentDown || IsPauseKey(static_cast<int32_t>(key));
    }
    Taps.lastRead[key] = held;
    KeySnapshot[key] |= Taps.pressed[key];
  }
  // A tap whose release came in with its press is over before the look.
  Taps.pauseTapOver = pauseKeyWentDown && Taps.pauseKeyReleased;
  Taps.pauseKeyReleased = false;
}

// The keys of a pause belong to it: the press that started it and any made
// while it ran do not act on the frame it returns to.
void ForgetTaps() {
  uint8_t now[256];
  Hooks.readKeyboard(now);
  for (size_t key = 0; key < Taps.pressed.size(); ++key) Taps.lastRead[key] = now[key] & 0x80;
  Taps.pressed.fill(0);
}

bool IgnoredUntilReleased[256] = {};

void HideIgnoredKeys() {
  for (int key = 0; key < 256; ++key) {
    if (!IgnoredUntilReleased[key]) continue;
    if (KeySnapshot[key] & 0x80) {
      KeySnapshot[key] = 0;
    } else {
      IgnoredUntilReleased[key] = false;
    }
  }
}

// A quit request ends the game the same way as closing the window, so the
// options are saved on every way out.
int32_t Dispatch(const plat::Message& message) {
  // Once the exit has begun its pumps only empty the queue: nothing may act
  // on what is left, least of all start a second exit or track the menu on a
  // window that is going away.
  if (ShuttingDown) return 0;
  if (message.type == plat::MessageType::KeyUp && IsPauseKey(message.a)) Taps.pauseKeyReleased = true;
  if (message.type == plat::MessageType::Quit && Hooks.exitGame) Hooks.exitGame();
  return Hooks.windowProc ? Hooks.windowProc(message) : 0;
}

// A music notice names the track player it is about, and only the one open
// counts; a played game opens its players under other numbers. So the tape
// keeps whether it was the open one.
bool PollForTape(plat::Message& message) {
  if (!plat::PollMessage(message)) return false;
  if (message.type == plat::MessageType::MusicFinished) {
    message.b = message.b != 0 && message.b == MusicState.deviceId ? 1 : 0;
  }
  return true;
}

int32_t DispatchOne() {
  plat::Message message;
  if (!TapeMessage(message, PollForTape)) return 0;
  if (message.type == plat::MessageType::MusicFinished) message.b = message.b != 0 ? MusicState.deviceId : 0;
  return Dispatch(message);
}

// The keyboard and the sticks as this service takes them, taps and keys held
// back included: from the machine (and onto the tape when a game is
// recorded), or from the tape it plays.
void TakeKeys() {
  ShellStateRecord& s = ShellState;
  const bool sticks = Registry.joy1Enabled || Registry.joy2Enabled;
  if (sticks) s.MenuEvent = MenuEvent::None;
  if (!TapePlaying()) {
    ReadKeyboard();
    HideIgnoredKeys();
    if (sticks) ReadJoysticks();
    if (!TapeRecording()) return;
  }
  uint8_t extra[TapeKeyExtraBytes];
  for (int side = 0; side < 2; ++side) {
    const auto command = static_cast<uint16_t>(PlayerState[side].Command);
    extra[2 * side] = static_cast<uint8_t>(command);
    extra[2 * side + 1] = static_cast<uint8_t>(command >> 8);
  }
  extra[4] = s.JoyPauseRequest != 0 ? 1 : 0;
  extra[5] = Taps.pauseTapOver ? 1 : 0;
  extra[6] = InputDeviceTable.pauseByPad != 0 ? 1 : 0;
  TapeKeys(KeySnapshot, extra);
  if (!TapePlaying()) return;
  for (int side = 0; side < 2; ++side) {
    PlayerState[side].Command = static_cast<int16_t>(extra[2 * side] | extra[2 * side + 1] << 8);
  }
  s.JoyPauseRequest = extra[4];
  Taps.pauseTapOver = extra[5] != 0;
  InputDeviceTable.pauseByPad = extra[6];
}

// Tests the five bound keys in the order left, right, up, down, fire, so the
// later ones win when several are held.
int16_t HeldCommand(const KeyBinding& keys) {
  const int32_t codes[5][2] = {{keys.leftKey, Command::Left},
                               {keys.rightKey, Command::Right},
                               {keys.upKey, Command::Up},
                               {keys.downKey, Command::Down},
                               {keys.fireKey, Command::Fire}};
  int16_t command = Command::None;
  for (const auto& code : codes) {
    if (IsKeyDown(code[0])) command = static_cast<int16_t>(code[1]);
  }
  return command;
}

// Player 1's held key is the menu event of the frame as well.
static_assert(MenuEvent::Fire == Command::Fire && MenuEvent::Left == Command::Left &&
              MenuEvent::Right == Command::Right && MenuEvent::Up == Command::Up && MenuEvent::Down == Command::Down);

void ScanKeys() {
  ShellStateRecord& s = ShellState;
  s.MenuEvent = MenuEvent::None;
  PlayerState[0].Command = Command::None;
  PlayerState[1].Command = Command::None;
  const KeyBinding& p1 = GameConfig.keyBinding[0];
  if (p1.keySet != PointerKeySet) {
    if (const int16_t command = HeldCommand(p1)) {
      s.AnyInput = 1;
      s.MenuEvent = command;
      PlayerState[0].Command = command;
    }
  }
  if (s.StartKeyActive && !s.NetworkGameActive) {
    const bool held = IsKeyDown(KeyEnter) != 0;
    if (held && !s.EnterHeld) {
      s.AnyInput = 1;
      PlayerState[0].Command = Command::Start;
    }
    s.EnterHeld = held ? 1 : 0;
  }
  const KeyBinding& p2 = GameConfig.keyBinding[1];
  if (p2.keySet != PointerKeySet) {
    if (const int16_t command = HeldCommand(p2)) {
      s.AnyInput = 1;
      PlayerState[1].Command = command;
    }
  }
}

template <typename Hook>
Hook OrInstalled(Hook hook, Hook installed) {
  return hook ? hook : installed;
}

}  // namespace

void InstallFrameServiceHooks(const FrameServiceHooks& hooks) {
  Installed = hooks;
  Hooks = hooks;
}

void SetFrameServiceHooks(const FrameServiceHooks& hooks) {
  Hooks.readKeyboard = OrInstalled(hooks.readKeyboard, Installed.readKeyboard);
  Hooks.pauseGame = OrInstalled(hooks.pauseGame, Installed.pauseGame);
  Hooks.windowProc = OrInstalled(hooks.windowProc, Installed.windowProc);
  Hooks.exitGame = OrInstalled(hooks.exitGame, Installed.exitGame);
  Hooks.menuFlagsChanged = OrInstalled(hooks.menuFlagsChanged, Installed.menuFlagsChanged);
  Hooks.saveOptions = OrInstalled(hooks.saveOptions, Installed.saveOptions);
  Taps = TapLatch{};
}

bool PauseKeyTapOver() { return Taps.pauseTapOver; }

void ResetFrameServiceHooks() {
  Hooks = Installed;
  Taps = TapLatch{};
}
void SetTickWatcher(void (*watcher)(uint32_t)) { TickWatcher = watcher; }
void BeginShutdownDispatch() { ShuttingDown = true; }

void HoldFrameTicks(bool held) {
  if (held && !TicksHeld) HeldTicks = FrameTicks();
  TicksHeld = held;
}

uint32_t FrameTicks() {
  if (TicksHeld) return HeldTicks;
  const uint32_t ticks = TapeTicks(plat::ClockMs);
  if (TickWatcher) TickWatcher(ticks);
  return ticks;
}

void WaitTicks(uint32_t n) {
  const uint32_t end = FrameTicks() + n;
  while (FrameTicks() < end) SleepUntilTick(end);
}

// A tick begins at its number times 16 ms on the platform clock. A played
// tape's clock is not the machine's: its frames are paced where they are
// presented, so nothing waits here.
void IdleUntil(uint32_t deadline) {
  if (!TapePlaying()) plat::WaitForInput(deadline << 4);
}
void SleepUntilTick(uint32_t tick) {
  if (!TapePlaying()) plat::SleepUntil(tick << 4);
}
void IdleOneTick() {
  if (!TapePlaying()) plat::WaitForInputFor(16);
}

void ReadPointer(int32_t& x, int32_t& y, bool& leftHeld) {
  if (!TapePlaying()) plat::GetPointerOnDisplay(x, y, leftHeld);
  TapePointer(x, y, leftHeld);
}

uint32_t MachineClockMs() { return TapeMachineWord(TapeWord::ClockMs, plat::ClockMs); }
uint32_t MachineRealMs() {
  if (RealTimeHeld) return HeldRealMs;
  return TapeMachineWord(TapeWord::RealMs, plat::RealTimeMs);
}

void HoldMachineRealTime(bool held) {
  if (held && !RealTimeHeld) HeldRealMs = MachineRealMs();
  RealTimeHeld = held;
}

void MoveHeldRealTime(uint32_t ms) { HeldRealMs += ms; }

bool MusicStillPlaying() {
  const bool playing = !TapePlaying() && IsMusicPlaying();
  return TapeMusicPlaying(playing);
}

int32_t PumpMessages() { return DispatchOne(); }

void MenuFlagsChanged() {
  if (Hooks.menuFlagsChanged) Hooks.menuFlagsChanged();
}

void SaveOptions() {
  if (Hooks.saveOptions) Hooks.saveOptions();
}

void EndGameInOrder() {
  if (Hooks.exitGame) Hooks.exitGame();
}

void RunPause() {
  if (Hooks.pauseGame) Hooks.pauseGame();
  // A tap that ended the pause is the pause's, not a new one.
  ForgetTaps();
}

void IgnoreKeysUntilReleased() {
  uint8_t now[256];
  Hooks.readKeyboard(now);
  for (size_t key = 0; key < Taps.pressed.size(); ++key) {
    IgnoredUntilReleased[key] = IgnoredUntilReleased[key] || (now[key] & 0x80) || Taps.pressed[key];
    Taps.lastRead[key] = now[key] & 0x80;
  }
  Taps.pressed.fill(0);
}

// Key codes come from the option file and the settings: anything outside the
// table is simply never held.
int32_t IsKeyDown(int32_t virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return 0;
  return (KeySnapshot[virtualKey] & 0x80) != 0 ? 1 : 0;
}

int32_t ServiceFrame(int32_t scanKeys) {
  ShellStateRecord& s = ShellState;
  s.ScanKeysRequest = scanKeys;
  s.MenuEvent = MenuEvent::None;
  PlayerState[0].Command = Command::None;
  PlayerState[1].Command = Command::None;
  s.AnyInput = 0;

  DispatchOne();
  TakeKeys();
  if (Registry.joy1Enabled || Registry.joy2Enabled) {
    if (PlayerState[0].Command == Command::Start || PlayerState[1].Command == Command::Start) return 1;
  }

  bool pauseKeySwallowed = false;
  if ((IsKeyDown(KeyEscape) && !s.EscapeIsKey) || IsKeyDown(KeyPause)) {
    if (s.IgnorePauseKeyUp) {
      s.IgnorePauseKeyUp = 0;
      pauseKeySwallowed = true;
      // Swallowed once per press, however long the frame's wait goes on.
      Taps.pressed[KeyEscape] = Taps.pressed[KeyPause] = 0;
    } else {
      if (Hooks.pauseGame) Hooks.pauseGame();
      // A played tape holds the keys as they were taken, taps and all.
      if (!TapePlaying()) ForgetTaps();
      if (s.MenuEvent != MenuEvent::None) return 1;
      s.MenuEvent = MenuEvent::None;
    }
  }

  if (!pauseKeySwallowed && scanKeys == 0) {
    DispatchOne();
    return s.AnyInput != 0 ? 1 : 0;
  }
  ScanKeys();
  return s.AnyInput != 0 ? 1 : 0;
}

// Services at least once, even when the deadline has passed. Input does not end the wait early; it
// is gathered in any because each ServiceFrame resets AnyInput.
int32_t WaitForFrame(uint32_t deadline) {
  int32_t any = 0;
  do {
    if (ServiceFrame(1)) any = 1;
    IdleUntil(deadline);
  } while (FrameTicks() < deadline);
  return any;
}

void WaitWithoutKeys(uint32_t deadline) {
  // The signed difference keeps the comparison right if the tick count wraps: at tick 103 with
  // deadline 105 it is -2 and the wait goes on, at 105 it is 0 and ends. A deadline already
  // reached services nothing.
  while (static_cast<int32_t>(FrameTicks() - deadline) < 0) {
    ServiceFrame(0);
    IdleUntil(deadline);
  }
}
