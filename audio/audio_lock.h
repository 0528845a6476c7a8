// The network receive thread plays effect 11 and stops the music while the
// main thread makes its own sound calls; one lock serialises them all.
#pragma once
#include <mutex>

std::recursive_mutex& AudioLock();
