// The recording of a game in replays/: nothing is written at its start, the
// file comes with the periodic write and is rewritten after; a game cut off
// stays under its first name, a finished one takes its mode and score.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "frame/input_tape.h"
#include "rules/rules.h"
#include "shell/config_store.h"
#include "shell/game_recording.h"
#include "shell/replay_keeping.h"
#include "state/shell_state.h"
#include "tests/shell/shell_test_home.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Recordings() {
  std::vector<fs::path> files;
  // The folder need not exist before the first write, and iterating over a missing one would
  // throw.
  if (!fs::exists(ReplaysFolder())) return files;
  for (const auto& entry : fs::directory_iterator(ReplaysFolder()))
    if (entry.is_regular_file()) files.push_back(entry.path());
  return files;
}

// A file that does not decode fails the test with the decoder's reason, but the replay is still
// returned, so the caller's checks run on.
Replay Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  Replay replay;
  std::string why;
  EXPECT_TRUE(DecodeReplay(bytes, replay, why)) << why;
  return replay;
}

class GameRecording : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshTestHome();
    ResetConfig();
    ResetShellState();
    ResetRulesState();
  }
  void TearDown() override {
    // The interval outlives a test, and the one below sets it to 0.
    SetRecordingSaveEvery(std::chrono::seconds(30));
    StopTape();
    ResetShellState();
  }
};

TEST_F(GameRecording, WrittenByThePeriodicWriteAndAtTheEnd) {
  for (const bool finished : {false, true}) {
    // The second pass needs a fresh home of its own, or the first pass's file would be counted
    // with it.
    SetUp();
    SetRecordingSaveEvery(std::chrono::seconds(30));
    BeginGameRecording();
    ASSERT_TRUE(RecordingGame());
    EXPECT_TRUE(Recordings().empty());
    // Not yet 30 seconds: nothing.
    GameRecordingPresent();
    EXPECT_TRUE(Recordings().empty());
    // With no interval to wait for, the next present is already due to write.
    SetRecordingSaveEvery(std::chrono::milliseconds(0));
    ShellState.GameMode = 1;
    NoteGameModeChosen();
    PlayerState[0].Score = 42;
    GameRecordingPresent();
    std::vector<fs::path> files = Recordings();
    ASSERT_EQ(files.size(), 1u);
    const std::string started = files[0].filename();
    // The name depends on the clock, so only its length is compared: 15 characters of date and
    // time and 7 of extension.
    EXPECT_EQ(started.size(), std::string("20250101-120000.replay").size()) << started;
    EXPECT_FALSE(Read(files[0]).info.finished);
    EXPECT_EQ(Read(files[0]).info.scores[0], 42);
    // Changed after the periodic write, so finding 43 in the file proves that the end wrote it
    // again.
    PlayerState[0].Score = 43;
    if (finished) {
      EndGameRecording();
    } else {
      CutGameRecording();
    }
    EXPECT_FALSE(RecordingGame());
    files = Recordings();
    // Still a single file: the finished recording must not leave the one under its first name
    // behind.
    ASSERT_EQ(files.size(), 1u);
    const Replay replay = Read(files[0]);
    EXPECT_EQ(replay.info.finished, finished);
    EXPECT_EQ(replay.info.scores[0], 43);
    EXPECT_EQ(replay.info.gameMode, 1);
    if (finished) {
      // The name shows the score times ten, so 43 appears as 430.
      EXPECT_NE(files[0].filename().string().find("-vscpu-430.replay"), std::string::npos) << files[0];
    } else {
      EXPECT_EQ(files[0].filename(), started);
    }
  }
}

TEST_F(GameRecording, AReplayOrTheSynctestRecordsNothing) {
  SetRecordingOff(true);
  BeginGameRecording();
  EXPECT_FALSE(RecordingGame());
  EndGameRecording();
  EXPECT_TRUE(Recordings().empty());
  // TearDown does not turn recording on again, so it has to happen here.
  SetRecordingOff(false);
}

}  // namespace
