// Milliseconds since start, and the waits the game idles in. The SDL clock is
// real and its waits give the processor away; the headless clock is virtual
// and moves forward by a millisecond on every read, so every busy wait makes
// progress deterministically, and its waits return at once without reading it
// (a run is the same whether or not a wait idles).
#pragma once
#include <cstdint>

namespace plat {

uint32_t ClockMs();
// True when the clock is virtual: it moves a millisecond on every read and
// nothing else moves it (headless, unless told to follow the machine's).
bool ClockIsVirtual();
// Headless only: puts the virtual clock forward to at least ms (no effect on SDL).
void AdvanceVirtualClockTo(uint32_t ms);

// Blocks until the clock reaches ms or input is waiting (a window event, a
// key, a message posted from another thread).
void WaitForInput(uint32_t untilMs);
// The same for a span from now, for waits that end on something other than
// the clock (headless it reads no clock either).
void WaitForInputFor(uint32_t ms);
// Blocks until the clock reaches ms, whatever comes in meanwhile.
void SleepUntil(uint32_t untilMs);

// Milliseconds of real time since the process started, whatever the clock
// the game runs on: for measuring a wait that gave another process (a peer)
// real time. Reading it never sleeps.
uint32_t RealTimeMs();
// Lets ms of real time pass whatever the clock, headless too: for a wait
// that gives another process (a peer) time to answer.
void SleepRealTime(uint32_t ms);

// For measurement only: with spinning on, the waits return at once and the
// clock never sleeps, as a game that busy-waits would run.
void SetSpinningWaits(bool spinning);

}  // namespace plat
