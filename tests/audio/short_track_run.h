// A piece of music whose track lasts almost nothing, played with the repeat
// on for a number of frames, as the game's waits would play it: each frame
// the message queue is served until it is empty, the music's end notice going
// to OnMusicNotify as the window procedure sends it. The message pump the
// music runs while a track opens is this one too.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/audio.h"
#include "platform/events.h"
#include "state/game_config.h"
#include "state/shell_state.h"
#include "tests/audio/wave_builder.h"

namespace audio_test {

struct ShortTrackResult {
  int deepestPump = 0;  // 1: no start's pump ran inside another
  int starts = 0;       // track players opened, the first play's included
  int frames = 0;
};

inline int PumpDepth = 0, DeepestPump = 0;
// Run by each start's pump before it looks at the queue (a slow window, say).
inline void (*BeforeStartPump)() = nullptr;

inline int32_t DispatchOne() {
  plat::Message message;
  if (!plat::PollMessage(message)) return 0;
  if (message.type == plat::MessageType::MusicFinished) OnMusicNotify(message.a, message.b);
  return 1;
}

// The pump a start runs. A start's pump inside another start's pump is the
// fault looked for: it is counted, not followed down, so that the test ends
// instead of the stack.
inline int32_t StartPump() {
  ++PumpDepth;
  DeepestPump = std::max(DeepestPump, PumpDepth);
  if (BeforeStartPump) BeforeStartPump();
  const int32_t got = PumpDepth < 3 ? DispatchOne() : 0;
  --PumpDepth;
  return got;
}

// Writes music/trackNN.wav below root: 8 kHz mono 8-bit, `dataBytes` of samples.
inline void WriteWaveTrack(const std::filesystem::path& root, int track, uint32_t dataBytes) {
  const auto image = WaveBuilder().Format(1, 8000, 8).Data(dataBytes).Image();
  char name[32];
  std::snprintf(name, sizeof name, "track%02d.wav", track);
  std::filesystem::create_directories(root / "music");
  std::ofstream(root / "music" / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
}

// Plays music 5 (track 9) for `frames` frames; nextFrame moves the clock on
// by one frame.
template <typename NextFrame>
ShortTrackResult PlayShortTrack(int frames, NextFrame nextFrame) {
  GameConfig.musicOn = 1;
  Registry.cdRepeat = 1;
  PumpDepth = DeepestPump = 0;
  SetMusicMessagePump(StartPump);
  PlayMusic(5, 1);
  // Every open hands out the next device number.
  const int32_t first = MusicState.deviceId;
  int32_t last = first;
  ShortTrackResult result;
  for (int frame = 0; frame < frames; ++frame) {
    nextFrame();
    for (int look = 0; look < 200 && DispatchOne() != 0; ++look) {}
    last = std::max(last, MusicState.deviceId);
  }
  SetMusicMessagePump(nullptr);
  result.starts = first == 0 ? 0 : last - first + 1;
  result.deepestPump = DeepestPump;
  result.frames = frames;
  StopMusic();
  return result;
}

}  // namespace audio_test
