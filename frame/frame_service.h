// The frame service every screen and mode calls: the time base, the waits,
// the message pump and the per-frame scan of keys and sticks.
#pragma once
#include <cstdint>

// Time base: the clock in 16 ms ticks; the standard frame step is 5 ticks.
constexpr uint32_t FramePeriod = 5;
uint32_t FrameTicks();
// While held, FrameTicks gives the tick it gave when the hold began (the
// synctest runs a frame twice on one clock).
void HoldFrameTicks(bool held);
void WaitTicks(uint32_t n);
int32_t PumpMessages();
int32_t IsKeyDown(int32_t virtualKey);
// True when the last look saw Escape or Pause go down and its release had
// come in before that look: a tap that was over before the game saw it. The
// pause it starts has no release of that key to ignore, and the next tap
// ends it.
bool PauseKeyTapOver();
int32_t ServiceFrame(int32_t scanKeys);
// Keys held now, or tapped since the last look, count as not held until they
// have been let go: presses meant for a message box do not act on the screen
// that follows it.
void IgnoreKeysUntilReleased();

// Runs the standard frame wait: ServiceFrame(1) at least once, until FrameTicks
// reaches deadline. Returns 1 when any call reported input.
int32_t WaitForFrame(uint32_t deadline);
// The same wait for screens no key may shorten (results, endings): the frame
// is serviced (messages, the pause) but no key is read.
void WaitWithoutKeys(uint32_t deadline);

// The waits give the processor away instead of spinning. A wait loop that
// services input calls IdleUntil after each ServiceFrame: it returns when the
// tick `deadline` begins or input arrives. A wait that services nothing
// sleeps in SleepUntilTick. Headless both return at once and read no clock.
void IdleUntil(uint32_t deadline);
void SleepUntilTick(uint32_t tick);
// For a wait that ends on something else (the music): one tick or input.
void IdleOneTick();

// What the game takes from the machine besides keys and messages, taken here
// so that a recorded game gets the same again when played back: the pointer
// on the display (as plat::GetPointerOnDisplay), and whether the music still
// plays (a wait on the music's end).
void ReadPointer(int32_t& x, int32_t& y, bool& leftHeld);
bool MusicStillPlaying();
// The machine's clock in milliseconds and the real time, as network play
// reads them (plat::ClockMs, plat::RealTimeMs), taken the same way.
uint32_t MachineClockMs();
uint32_t MachineRealMs();
// While held, MachineRealMs gives the time it gave when the hold began, moved
// on only by MoveHeldRealTime: the waits that count real time are then timed
// to the millisecond.
void HoldMachineRealTime(bool held);
void MoveHeldRealTime(uint32_t ms);

// What the screens ask of the shell above them, through the hooks it installs
// (frame/frame_service_hooks.h): the File menu's enable states after the
// menu flags changed, and the option file written after a ranking entry.
void MenuFlagsChanged();
void SaveOptions();
// The orderly exit (options saved); returns only when none is installed.
void EndGameInOrder();
// The pause, as the pause key starts it (the network peer's pause).
void RunPause();
