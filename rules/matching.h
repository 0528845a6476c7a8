// What a shot that comes to rest sets off: attach, match, burst, drop.
#pragma once
#include <cstdint>

#include "rules/shot.h"

// Returns -1 while a fire bubble flies on.
int16_t AttachShot(const ContactResult& contact, int16_t px, int16_t py, bool twoField);
int16_t ResolveMatch();
int16_t ClearAllOfKind(int16_t kind);
int16_t DropUnsupported();
