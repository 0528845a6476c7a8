// The window procedure: what the shell does with each message of the window.
#pragma once
#include <cstdint>
#include "platform/events.h"

int32_t WindowProc(const plat::Message& message);
