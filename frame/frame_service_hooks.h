// The frame service's reach into the shell above it. The shell installs its
// window procedure, pause and exit at start-up; tests replace them to drive
// the service from tables of key states without a keyboard or a modal pause.
//
// frame_service.cpp: the hooks, beside the frame service that calls them.
#pragma once
#include <cstdint>
#include "platform/events.h"

struct FrameServiceHooks {
  void (*readKeyboard)(uint8_t state[256]);
  void (*pauseGame)();
  int32_t (*windowProc)(const plat::Message& message);
  // A quit request ends the game the same way as closing the window.
  void (*exitGame)();
  void (*menuFlagsChanged)();
  void (*saveOptions)();
};

// The shell's own hooks, kept for ResetFrameServiceHooks.
void InstallFrameServiceHooks(const FrameServiceHooks& hooks);
// Replaces the hooks; a member left nullptr keeps the installed one.
void SetFrameServiceHooks(const FrameServiceHooks& hooks);
// Back to the installed hooks.
void ResetFrameServiceHooks();

// Called with every tick value FrameTicks hands out (the harness ends runs
// and takes tick-timed shots here). nullptr: nobody watches.
void SetTickWatcher(void (*watcher)(uint32_t ticks));

// Messages are ignored from here on, so that the exit's own message pumps
// cannot start a second exit, nor anything else.
void BeginShutdownDispatch();
