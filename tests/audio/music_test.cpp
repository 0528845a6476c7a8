#include "platform/music.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "audio/audio.h"
#include "audio/music_numbers.h"
#include "audio/track_files.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/paths.h"
#include "state/game_config.h"
#include "state/shell_state.h"
#include "tests/audio/short_track_run.h"
#include "wave_builder.h"

namespace {

namespace fs = std::filesystem;

class Music : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::Start({plat::Backend::Headless, ""}));
    ResetAudioState();
    ASSERT_TRUE(InitSound());
    GameConfig.musicOn = 1;
    Registry.cdRepeat = 1;
    root_ = fs::path(TIDEPOP_BINARY_DIR) / "audio_test_roots" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(root_);
    fs::create_directories(root_ / "music");
    ShellState.DataRoot = root_.string();
    // The player's own folder, empty unless a test puts a piece there.
    plat::SetHomeOverride((root_ / "home").string());
  }
  void TearDown() override {
    ResetAudioState();
    plat::Stop();
    plat::SetHomeOverride("");
    fs::remove_all(root_);
  }
  // A silent WAVE file standing for a track, ms long, in the pack (or below another root).
  void Track(int track, uint32_t ms, const char* extension = ".wav", const fs::path& below = {}) {
    const auto image = audio_test::WaveBuilder().Format(1, 8000, 8).Data(8 * ms).Image();
    char name[32];
    std::snprintf(name, sizeof name, "track%02d", track);
    const fs::path folder = (below.empty() ? root_ : below) / "music";
    fs::create_directories(folder);
    std::ofstream(folder / (name + std::string(extension)), std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  }
  fs::path root_;
};

// Track 9 exists, so the silence comes from the option and not from a missing file. The request
// still counts as started, with no device behind it.
TEST_F(Music, MusicOffRecordsTheRequestOnly) {
  Track(9, 1000);
  GameConfig.musicOn = 0;
  PlayMusic(5, 1);
  EXPECT_EQ(MusicState.lastMusic, 5);
  EXPECT_EQ(MusicState.lastLoop, 1);
  EXPECT_EQ(MusicState.musicStarted, 1);
  EXPECT_EQ(MusicState.deviceId, 0);
  EXPECT_FALSE(IsMusicPlaying());
}

// Only the track named exists, so a number plays exactly when it stands for
// that track: every number of the game with the piece it plays, and a few
// that stand for another.
TEST_F(Music, NumbersPlayTheirTableTrack) {
  struct Case {
    int track;
    int16_t music;
    bool plays;
  };
  namespace M = ::Music;
  // The rounds' own pieces (the two-player rounds' among them), the screens'
  // pieces (13 to 15 play those of 10 to 12 again), then numbers that stand
  // for another piece.
  const Case cases[] = {
      {2, 0, true},
      {3, 1, true},
      {4, M::TwoPlayerRound, true},
      {5, 3, true},
      {6, 7, true},
      {7, 8, true},
      {16, 16, true},
      {17, 17, true},
      {18, 18, true},
      {11, M::Title, true},
      {9, M::Selection, true},
      {10, M::Encounter, true},
      {12, M::FinalClear, true},
      {13, M::NameEntry, true},
      {14, M::Continue, true},
      {15, M::Ending, true},
      {13, 13, true},
      {14, 14, true},
      {15, 15, true},
      {8, M::NetworkWaiting, true},
      {21, M::GameOver, true},
      {13, 11, false},
      {21, 19, false},
      {11, 0, false},
      {2, 1, false},
      {18, 17, false},
  };
  for (const Case& c : cases) {
    ResetAudioState();
    fs::remove_all(root_ / "music");
    fs::create_directories(root_ / "music");
    Track(c.track, 1000);
    testing::internal::CaptureStderr();
    PlayMusic(c.music, 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(MusicState.deviceId != 0, c.plays) << "music " << c.music << " with track " << c.track;
    EXPECT_EQ(IsMusicPlaying(), c.plays) << "music " << c.music;
  }
}

TEST_F(Music, NumbersOutsideTheTablePlayNothing) {
  Track(2, 1000);
  // The table ends at 20, which plays track 21, so 21 is the first number past it. The number
  // asked for is recorded even so.
  for (int16_t m : {-1, 21, 255, 32767}) {
    PlayMusic(m, 1);
    EXPECT_EQ(MusicState.lastMusic, m);
    EXPECT_EQ(MusicState.deviceId, 0);
    EXPECT_FALSE(IsMusicPlaying());
  }
}

// Track 5 exists twice and the .ogg wins over the .wav. All three files hold WAVE bytes, so the
// lookup is seen to go by name and not by content.
TEST_F(Music, PlayersOwnFilesStandInForTheShippedOnes) {
  Track(4, 500, ".flac");
  Track(5, 500, ".wav");
  Track(5, 500, ".ogg");
  std::string path;
  ASSERT_TRUE(FindTrackFile(root_.string(), 4, path));
  EXPECT_EQ(fs::path(path).extension(), ".flac");
  ASSERT_TRUE(FindTrackFile(root_.string(), 5, path));
  EXPECT_EQ(fs::path(path).extension(), ".ogg");
  EXPECT_FALSE(FindTrackFile(root_.string(), 6, path));
}

// Music 0 is track 2: a 500 ms piece in the player's folder stands in for the
// pack's 2 s one, and either alone plays; the one that played is told by when it ends.
TEST_F(Music, APlayersPieceInTheUserDataFolderPlaysInsteadOfThePacks) {
  struct Case {
    const char* what;
    bool players, packs;
    bool plays, endsByHalfASecond;
  };
  const Case cases[] = {{"both", true, true, true, true},
                        {"the player's only", true, false, true, true},
                        {"the pack's only", false, true, true, false},
                        {"neither", false, false, false, false}};
  const fs::path home = root_ / "home";
  for (const Case& c : cases) {
    ResetAudioState();
    fs::remove_all(root_ / "music");
    fs::remove_all(home / "music");
    if (c.players) Track(2, 500, ".wav", home);
    if (c.packs) Track(2, 2000);
    testing::internal::CaptureStderr();
    PlayMusic(0, 0);
    const std::string told = testing::internal::GetCapturedStderr();
    ASSERT_EQ(IsMusicPlaying(), c.plays) << c.what;
    plat::AdvanceVirtualClockTo(plat::ClockMs() + 600);
    EXPECT_EQ(IsMusicPlaying(), c.plays && !c.endsByHalfASecond) << c.what;
    if (!c.plays) {
      // Both places named, the player's first.
      EXPECT_NE(told.find("not found in " + home.string() + " or " + root_.string()), std::string::npos) << told;
    }
  }
}

// Asking for the same piece again opens a new device with a new id. A late notice for the first
// device must not close or replay the second.
TEST_F(Music, NoticeFromAnEarlierDeviceIsIgnored) {
  Track(9, 1000);
  PlayMusic(5, 1);
  const int32_t first = MusicState.deviceId;
  PlayMusic(5, 1);
  const int32_t second = MusicState.deviceId;
  ASSERT_NE(first, second);
  OnMusicNotify(plat::MusicNotifySuccessful, first);
  EXPECT_EQ(MusicState.deviceId, second);
  EXPECT_TRUE(IsMusicPlaying());
}

// A piece starts again only if the caller passed loop and cdRepeat is set; the four rows cover
// each combination.
TEST_F(Music, EndOfAPieceReplaysOnlyWhenCallerAndOptionAsk) {
  struct Case {
    int16_t loop;
    int32_t cdRepeat;
    bool replays;
  };
  for (const Case& c : {Case{1, 1, true}, Case{1, 0, false}, Case{0, 1, false}, Case{0, 0, false}}) {
    ResetAudioState();
    Track(10, 1000);
    Registry.cdRepeat = c.cdRepeat;
    PlayMusic(6, c.loop);
    const int32_t device = MusicState.deviceId;
    ASSERT_NE(device, 0);
    // This is 100 ms past the end of the track. The piece is silent from here, and it is the
    // notice delivered by hand below that replays or closes it.
    plat::AdvanceVirtualClockTo(plat::ClockMs() + 1100);
    EXPECT_FALSE(IsMusicPlaying());
    OnMusicNotify(plat::MusicNotifySuccessful, device);
    EXPECT_EQ(MusicState.musicStarted, c.replays ? 1 : 0) << c.loop << c.cdRepeat;
    EXPECT_EQ(MusicState.deviceId != 0, c.replays) << c.loop << c.cdRepeat;
    EXPECT_EQ(IsMusicPlaying(), c.replays) << c.loop << c.cdRepeat;
  }
}

TEST_F(Music, EndOfAPieceReachesTheMessageQueueOnce) {
  Track(12, 800);
  PlayMusic(9, 0);
  const int32_t device = MusicState.deviceId;
  plat::AdvanceVirtualClockTo(plat::ClockMs() + 900);
  plat::Message message;
  int notices = 0;
  // The queue is drained to its end so that a second notice would be counted; other kinds of
  // message may lie between.
  while (plat::PollMessage(message)) {
    if (message.type != plat::MessageType::MusicFinished) continue;
    ++notices;
    EXPECT_EQ(message.b, device);
  }
  EXPECT_EQ(notices, 1);
}

// No track is written here, so each request fails. Music 5 wants track 9 and is reported on the
// first try alone; music 6 wants a different track and so gets a notice of its own.
TEST_F(Music, MissingTrackIsReportedOncePerTrack) {
  auto count = [](const std::string& text) {
    size_t n = 0;
    for (size_t at = text.find("CD Open Error"); at != std::string::npos; at = text.find("CD Open Error", at + 1)) ++n;
    return n;
  };
  testing::internal::CaptureStderr();
  PlayMusic(5, 1);
  PlayMusic(5, 1);
  const std::string once = testing::internal::GetCapturedStderr();
  EXPECT_EQ(count(once), 1u);
  EXPECT_NE(once.find("music/track09.ogg"), std::string::npos);
  testing::internal::CaptureStderr();
  PlayMusic(6, 1);
  EXPECT_EQ(count(testing::internal::GetCapturedStderr()), 1u);
  EXPECT_FALSE(IsMusicPlaying());
}

TEST_F(Music, StopClosesThePlayer) {
  Track(9, 1000);
  PlayMusic(5, 1);
  ASSERT_TRUE(IsMusicPlaying());
  StopMusic();
  EXPECT_EQ(MusicState.musicStarted, 0);
  EXPECT_EQ(MusicState.deviceId, 0);
  EXPECT_FALSE(IsMusicPlaying());
}

TEST_F(Music, SoundLogHasOneLinePerRequest) {
  Track(9, 1000);
  const fs::path log = root_ / "sound.log";
  SetSoundLogFile(log.string().c_str());
  GameConfig.soundOn = 0;
  PlaySoundEffect(12);
  PlayMusic(5, 1);
  PlaySoundEffectLooping(24);
  SetSoundLogFile(nullptr);
  std::ifstream in(log);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Nothing presented yet: they go with the first frame.
  EXPECT_EQ(text, "1 effect 12\n1 music 5\n1 effect 24\n");
}

// A track of a millisecond, one of less than a millisecond and one without
// samples, repeated: the repeat never starts the track inside its own start,
// and starts it at most once a frame. The empty one cannot play and says so
// once.
TEST_F(Music, AVeryShortTrackRepeatsAtMostOnceAFrameAndNeverInsideItsStart) {
  struct Case {
    const char* name;
    uint32_t dataBytes;  // at 8000 one-byte samples a second
    bool plays;
  };
  constexpr int Frames = 25;
  for (const Case& c : {Case{"1 ms", 8, true}, Case{"a sample", 1, true}, Case{"no samples", 0, false}}) {
    ResetAudioState();
    audio_test::WriteWaveTrack(root_, 9, c.dataBytes);
    testing::internal::CaptureStderr();
    const audio_test::ShortTrackResult run =
        audio_test::PlayShortTrack(Frames, [] { plat::AdvanceVirtualClockTo(plat::ClockMs() + 80); });
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.deepestPump, 1) << c.name;
    if (c.plays) {
      EXPECT_GE(run.starts, Frames / 2) << c.name << ": the repeat stopped";
      EXPECT_LE(run.starts, Frames + 1) << c.name;
    } else {
      EXPECT_EQ(run.starts, 0) << c.name;
      EXPECT_NE(told.find("CD Open Error"), std::string::npos) << c.name;
      EXPECT_EQ(told.find("CD Open Error"), told.rfind("CD Open Error")) << c.name << ": told more than once";
    }
  }
}

}  // namespace
