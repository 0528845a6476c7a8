// The shell's program-wide words and the operations other subsystems call.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

struct TypedCodeBuffer {
  char characters[6] = {};
  int32_t count = 0;
};

struct ShellStateRecord {
  std::string DataRoot;
  int32_t LobbyLaunch = 0;
  int16_t MenuEvent = 0;
  int32_t Paused = 0;
  int16_t Credits = 0;
  int16_t GameMode = 0;
  int16_t RuleSet = 0;
  int16_t CourseChoice = 0;
  int32_t AttractActive = 0;
  int32_t GameStartEnabled = 0;
  int32_t ReturnToDemoEnabled = 0;
  int32_t PauseAllowed = 0;
  int32_t StartKeyActive = 0;
  int32_t JoyPauseRequest = 0;
  int32_t NetworkGameActive = 0;
  int32_t GuideAlwaysP1 = 0;
  int32_t GuideAlwaysP2 = 0;
  int32_t AnyInput = 0;
  int32_t ScanKeysRequest = 0;
  int32_t IgnorePauseKeyUp = 0;
  int32_t EnterHeld = 0;
  TypedCodeBuffer TypedCode;
  // Short name of the screen on show, for the harness trace ("logo", "title", ...).
  const char* ScreenName = "logo";
};

extern ShellStateRecord ShellState;

// Puts ShellState back to its start-up state (tests).
void ResetShellState();

// Time base: the clock in 16 ms ticks; the standard frame step is 5 ticks.
constexpr uint32_t FramePeriod = 5;
uint32_t FrameTicks();
void WaitTicks(uint32_t n);
int32_t PumpMessages();
int32_t IsKeyDown(int32_t virtualKey);
int32_t ServiceFrame(int32_t scanKeys);
extern uint8_t KeySnapshot[256];

// Runs the standard frame wait: ServiceFrame(1) at least once, until FrameTicks
// reaches deadline. Returns 1 when any call reported input.
int32_t WaitForFrame(uint32_t deadline);

// The waits give the processor away instead of spinning. A wait loop that
// services input calls IdleUntil after each ServiceFrame: it returns when the
// tick `deadline` begins or input arrives. A wait that services nothing
// sleeps in SleepUntilTick. Headless both return at once and read no clock.
void IdleUntil(uint32_t deadline);
void SleepUntilTick(uint32_t tick);

// Files below the data root: DataRoot + folder + name, for reading. The
// folder is given in the game's own form ("\\MAP\\"); either separator works.
// Returns nullptr when the file does not exist or cannot be opened.
std::FILE* OpenDataFile(const std::string& name, const std::string& folder);

void SuppressImeWindow();
[[noreturn]] void ExitGame();
void DebugTrace(const char* text);

// Sets the screen name the harness trace reports.
void SetScreenName(const char* name);
