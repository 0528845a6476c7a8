/*
 * Hands each caller the same mutex, recursive because locked sound functions call one another.
 */
#include "audio/audio_lock.h"

std::recursive_mutex& AudioLock() {
  static std::recursive_mutex lock;
  return lock;
}
