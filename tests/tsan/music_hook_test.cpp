// The track player's hook runs on the mixer's audio thread while the main
// thread opens, plays, restarts and closes tracks. Built a second time under
// ThreadSanitizer (tidepop_tsan_tests), on SDL's dummy audio driver.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include "ogg_writer.h"
#include "platform/core/music_player.h"

namespace plat {
// The player reads the music volume option; the whole option store is not
// built here.
int32_t MusicVolume() { return 80; }
}  // namespace plat

namespace {

// A quarter of a second of a quiet tone, as our encoder writes tracks; a
// file of each test's own, as tests may run side by side.
std::string ShortTrack() {
  const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("tidepop_music_hook_" + std::to_string(getpid()) + "_" + name + ".ogg"))
                               .string();
  synth::Mixdown mix;
  mix.rate = 32000;
  for (int i = 0; i < 8000; ++i) {
    const auto v = static_cast<float>(0.2 * std::sin(i * 0.05));
    mix.left.push_back(v);
    mix.right.push_back(v);
  }
  std::string error;
  return synth::WriteOggVorbis(path, mix, 0.3f, 1, "test", error) ? path : std::string();
}

class MusicHook : public testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(32000, AUDIO_S16SYS, 2, 512) != 0) {
      GTEST_SKIP() << "SDL's dummy audio driver is not available";
    }
    track_ = ShortTrack();
    ASSERT_FALSE(track_.empty());
    player_.reset(plat::CreateSdlMusicPlayer());
  }
  void TearDown() override {
    player_.reset();
    if (!track_.empty()) std::filesystem::remove(track_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool FinishesWithin(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (player_->TakeFinished()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  std::string track_;
  std::unique_ptr<plat::MusicPlayer> player_;
};

TEST_F(MusicHook, ATrackPlaysToItsEndOnceAndCanPlayAgain) {
  std::string error;
  ASSERT_TRUE(player_->Open(track_, 250, error)) << error;
  for (int play = 0; play < 2; ++play) {
    ASSERT_TRUE(player_->Play(error)) << error;
    EXPECT_TRUE(player_->Playing());
    EXPECT_TRUE(FinishesWithin(std::chrono::milliseconds(5000)));
    EXPECT_FALSE(player_->Playing());
    EXPECT_FALSE(player_->TakeFinished());  // once per play
  }
}

TEST_F(MusicHook, RestartsAndClosesWhileTheAudioThreadMixesRaiseNoEnd) {
  std::string error;
  ASSERT_TRUE(player_->Open(track_, 250, error)) << error;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
  for (int round = 0; std::chrono::steady_clock::now() < end; ++round) {
    ASSERT_TRUE(player_->Play(error)) << error;
    if (round % 64 == 63) {
      player_->Close();
      EXPECT_FALSE(player_->TakeFinished());
      ASSERT_TRUE(player_->Open(track_, 250, error)) << error;
    }
  }
  player_->Close();
  EXPECT_FALSE(player_->TakeFinished());
}

}  // namespace
