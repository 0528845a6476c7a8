// The SDL_mixer layers on SDL's dummy drivers: real voices and a real track
// player, no loudspeaker needed; and the silent fallback when no audio
// driver opens.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "audio/audio.h"
#include "audio/sound_effects.h"
#include "audio/track_files.h"
#include "platform/backend.h"
#include "platform/music.h"
#include "platform/sound.h"
#include "state/game_config.h"
#include "state/shell_state.h"
#include "tests/audio/short_track_run.h"

namespace {

class SdlSound : public testing::Test {
 protected:
  void Open(const char* audioDriver) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", audioDriver, 1);
    if (!plat::Start({plat::Backend::Sdl, ""})) GTEST_SKIP() << "SDL's dummy video driver is not available";
    ResetAudioState();
    ShutdownSound();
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
  for (int i = 0; i < 4; ++i) PlaySoundEffect(17);
  const SoundObject& object = *SoundEffectTable[16];
  for (plat::VoiceId voice : object.buffers) EXPECT_TRUE(plat::VoicePlaying(voice));
  EXPECT_TRUE(IsEffectPlaying());
  for (plat::VoiceId voice : object.buffers) plat::StopVoice(voice);
  EXPECT_FALSE(IsEffectPlaying());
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
  EXPECT_EQ(plat::OpenMusicFile(std::string(TIDEPOP_BINARY_DIR) + "/CMakeCache.txt", 0, error), 0);
  EXPECT_FALSE(error.empty());
}

TEST_F(SdlSound, WithoutADeviceTheGameRunsSilentlyAndSaysSoOnce) {
  Open("no-such-driver");
  EXPECT_FALSE(plat::SoundOutputAudible());
  std::string more;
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
  PlaySoundEffect(59);
  EXPECT_TRUE(IsEffectPlaying());
}

// The repeat of a track of a millisecond, and of one without samples, on the
// mixer in real time: frames of 80 ms for about a second.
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
    testing::internal::CaptureStderr();
    const audio_test::ShortTrackResult run = audio_test::PlayShortTrack(Frames, [] { SDL_Delay(80); });
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.deepestPump, 1) << dataBytes;
    EXPECT_LE(run.starts, Frames + 1) << dataBytes;
    if (dataBytes != 0) {
      EXPECT_GE(run.starts, 2) << "the repeat never came";
    }
    EXPECT_LE(std::count(told.begin(), told.end(), '\n'), 1) << told;
  }
  std::filesystem::remove_all(root);
}

}  // namespace
