#include "audio/sound_log.h"

#include <cstdio>

#include "audio/audio.h"
#include "audio/audio_lock.h"
#include "platform/display.h"
#include "platform/file_io.h"

namespace {
std::FILE* logFile = nullptr;
}

bool SetSoundLogFile(const char* path) {
  std::lock_guard<std::recursive_mutex> guard(AudioLock());
  if (logFile) std::fclose(logFile);
  logFile = nullptr;
  if (path && *path) {
    logFile = plat::CreateTextFile(path);
    if (!logFile) std::fprintf(stderr, "tidepop: cannot write the sound log %s\n", path);
    return logFile != nullptr;
  }
  return true;
}

bool SoundLogWritten() {
  std::lock_guard<std::recursive_mutex> guard(AudioLock());
  // The stream's error flag stays set, so an earlier failed write is still seen here.
  if (logFile == nullptr || std::ferror(logFile) == 0) return true;
  std::fprintf(stderr, "tidepop: cannot write the sound log\n");
  return false;
}

void LogSoundRequest(const char* kind, int32_t number) {
  std::lock_guard<std::recursive_mutex> guard(AudioLock());
  if (!logFile) return;
  // The frame the request belongs to is the one being made: the next to be
  // presented, whose state block shows what the sound marks.
  std::fprintf(logFile, "%u %s %d\n", static_cast<unsigned>(plat::PresentedFrames() + 1), kind, number);
  std::fflush(logFile);
}
