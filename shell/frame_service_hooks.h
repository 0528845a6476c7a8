// The frame service's reach outside the shell, replaceable so that tests can
// drive it from tables of key states without a keyboard or a modal pause.
#pragma once
#include <cstdint>
#include "platform/events.h"

struct FrameServiceHooks {
  void (*readKeyboard)(uint8_t state[256]);
  void (*pauseGame)();
  int32_t (*windowProc)(const plat::Message& message);
};

void SetFrameServiceHooks(const FrameServiceHooks& hooks);
void ResetFrameServiceHooks();

// Called with every tick value FrameTicks hands out (the harness ends runs
// and takes tick-timed shots here). nullptr: nobody watches.
void SetTickWatcher(void (*watcher)(uint32_t ticks));

// Messages are ignored from here on, so that the exit's own message pumps
// cannot start a second exit.
void BeginShutdownDispatch();
