// The SDL_mixer layers on SDL's dummy drivers: real voices and a real track
// player, no loudspeaker needed; and the silent fallback when no audio
// driver opens.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "audio/sound_effects.h"
#include "audio/track_files.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/music.h"
#include "platform/sound.h"
#include "state/game_config.h"
#include "state/shell_state.h"
#include "tests/audio/short_track_run.h"

namespace {

// Tests call Open themselves, because each one names the audio driver it wants.
class SdlSound : public testing::Test {
 protected:
  // SDL reads both variables when its subsystems start, so they must be set before plat::Start.
  void Open(const char* audioDriver) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", audioDriver, 1);
    if (!plat::Start({plat::Backend::Sdl, ""})) GTEST_SKIP() << "SDL's dummy video driver is not available";
    ResetAudioState();
    ShutdownSound();
    // What InitSound prints is kept in notices_, so a test can check it together with the output
    // of a later start.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(InitSound());
    notices_ = testing::internal::GetCapturedStderr();
    GameConfig.soundOn = 1;
  }
  void TearDown() override {
    ResetAudioState();
    ShutdownSound();
    plat::Stop();
    SDL_setenv("SDL_VIDEODRIVER", "", 1);
    SDL_setenv("SDL_AUDIODRIVER", "", 1);
  }
  std::string notices_;
};

TEST_F(SdlSound, VoicesOfOneEffectPlayTogetherAndStop) {
  Open("dummy");
  if (!plat::SoundOutputAudible()) GTEST_SKIP() << "SDL's dummy audio driver is not available";
  // Four plays take up the four voices of effect 17, which sits in slot 16 because the table
  // counts from 0.
  for (int i = 0; i < 4; ++i) PlaySoundEffect(17);
  const SoundObject& object = *SoundEffectTable[16];
  for (plat::VoiceId voice : object.buffers) EXPECT_TRUE(plat::VoicePlaying(voice));
  EXPECT_TRUE(IsEffectPlaying());
  for (plat::VoiceId voice : object.buffers) plat::StopVoice(voice);
  EXPECT_FALSE(IsEffectPlaying());
  // A looping request makes no sound here either, just as on the headless backend.
  PlaySoundEffectLooping(24);
  EXPECT_FALSE(IsEffectPlaying());
}

TEST_F(SdlSound, TrackPlayerPlaysAShippedTrack) {
  Open("dummy");
  if (!plat::SoundOutputAudible()) GTEST_SKIP() << "SDL's dummy audio driver is not available";
  std::string path, error;
  ASSERT_TRUE(FindTrackFile(TIDEPOP_BINARY_DIR, 12, path));
  const int32_t device = plat::OpenMusicFile(path, 0, error);
  ASSERT_NE(device, 0) << error;
  ASSERT_TRUE(plat::PlayMusicDevice(device, error)) << error;
  EXPECT_TRUE(plat::MusicDevicePlaying(device));
  plat::CloseMusicDevice(device);
  EXPECT_FALSE(plat::MusicDevicePlaying(device));
  // A text file from the build folder stands for something that is no music: opening it must give
  // device 0 and a reason in error.
  EXPECT_EQ(plat::OpenMusicFile(std::string(TIDEPOP_BINARY_DIR) + "/CMakeCache.txt", 0, error), 0);
  EXPECT_FALSE(error.empty());
}

TEST_F(SdlSound, WithoutADeviceTheGameRunsSilentlyAndSaysSoOnce) {
  Open("no-such-driver");
  EXPECT_FALSE(plat::SoundOutputAudible());
  std::string more;
  // Sound is started a second time without a driver. The notice may appear at most once over both
  // starts, and the second must print nothing at all.
  ShutdownSound();
  testing::internal::CaptureStderr();
  ASSERT_TRUE(InitSound());
  more = testing::internal::GetCapturedStderr();
  const std::string all = notices_ + more;
  size_t count = 0;
  for (size_t at = all.find("running without sound"); at != std::string::npos;
       at = all.find("running without sound", at + 1)) {
    ++count;
  }
  EXPECT_LE(count, 1u);
  EXPECT_TRUE(more.empty());
  // Even with no output the effect counts as playing, so code that waits for an effect to finish
  // still has its length to wait for.
  PlaySoundEffect(59);
  EXPECT_TRUE(IsEffectPlaying());
}

// The repeat of a track of a millisecond, and of one without samples, on the
// mixer in real time, for about a second of frames of 80 ms, each waited as
// the game waits its frames: messages are served the moment they come. Once,
// the window is slow to answer while the track starts, so that the track has
// ended on the audio thread before its start is over and its end notice
// comes inside the start's own pump.
struct StartLook {
  int32_t device = 0;
  std::vector<Uint64> playedAtMs;  // when each play began, as its start's last pump saw it
  bool slowDone = false;
};
StartLook Starts;
void NotePlayAndSlowOnce() {
  if (MusicState.deviceId == 0 || MusicState.deviceId == Starts.device) return;
  Starts.device = MusicState.deviceId;
  Starts.playedAtMs.push_back(SDL_GetTicks64());
  if (Starts.slowDone) return;
  Starts.slowDone = true;
  SDL_Delay(200);
}

constexpr Uint64 FrameMs = 80;
void WaitAFrameServingMessages() {
  const uint32_t until = plat::ClockMs() + FrameMs;
  while (static_cast<int32_t>(plat::ClockMs() - until) < 0) {
    while (audio_test::DispatchOne() != 0) {}
    plat::WaitForInput(until);
  }
}

TEST_F(SdlSound, AVeryShortTrackRepeatsAtMostOnceAFrameAndNeverInsideItsStart) {
  Open("dummy");
  if (!plat::SoundOutputAudible()) GTEST_SKIP() << "SDL's dummy audio driver is not available";
  const std::filesystem::path root =
      std::filesystem::path(testing::TempDir()) / ("tidepop_short_track_" + std::to_string(SDL_GetTicks64()));
  ShellState.DataRoot = root.string();
  constexpr int Frames = 12;
  for (const uint32_t dataBytes : {8u, 0u}) {
    ResetAudioState();
    audio_test::WriteWaveTrack(root, 9, dataBytes);
    Starts = StartLook{};
    audio_test::BeforeStartPump = NotePlayAndSlowOnce;
    testing::internal::CaptureStderr();
    const audio_test::ShortTrackResult run = audio_test::PlayShortTrack(Frames, WaitAFrameServingMessages);
    const std::string told = testing::internal::GetCapturedStderr();
    audio_test::BeforeStartPump = nullptr;
    EXPECT_EQ(run.deepestPump, 1) << dataBytes;
    EXPECT_EQ(static_cast<int>(Starts.playedAtMs.size()), run.starts) << dataBytes;
    // A play lasts a frame before it is told over: the next begins no sooner
    // (each seen a moment after it began, so one seen late on a busy machine
    // may look sooner).
    int sooner = 0;
    std::string gaps;
    for (size_t i = 1; i < Starts.playedAtMs.size(); ++i) {
      const Uint64 gap = Starts.playedAtMs[i] - Starts.playedAtMs[i - 1];
      sooner += gap + 1 < FrameMs;
      gaps.push_back(' ');
      gaps.append(std::to_string(gap));
    }
    EXPECT_LE(sooner, 1) << "ms between plays:" << gaps;
    if (dataBytes != 0) {
      EXPECT_TRUE(Starts.slowDone);
      EXPECT_GE(run.starts, Frames / 2) << "the repeat stopped";
    }
    EXPECT_LE(std::count(told.begin(), told.end(), '\n'), 1) << told;
  }
  std::filesystem::remove_all(root);
}

}  // namespace
