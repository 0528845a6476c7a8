// The harness's record of every effect and music request.
#pragma once
#include <cstdint>

// Writes "<frame> <kind> <number>" when a log file is set: the frame is the
// one being made when the request comes, the next to be presented.
void LogSoundRequest(const char* kind, int32_t number);
