// The harness's record of every effect and music request.
#pragma once
#include <cstdint>

// Writes "<presented frame> <kind> <number>" when a log file is set.
void LogSoundRequest(const char* kind, int32_t number);
