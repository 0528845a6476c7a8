// Milliseconds since start. Every read is a poll point of a busy wait: the SDL
// clock gives up the processor for about a millisecond when it is read again
// in a tight loop; the headless clock is virtual and moves forward on every
// read, so that every busy wait makes progress deterministically.
#pragma once
#include <cstdint>

namespace plat {

uint32_t ClockMs();
// Headless only: puts the virtual clock forward to at least ms (no effect on SDL).
void AdvanceVirtualClockTo(uint32_t ms);

}  // namespace plat
