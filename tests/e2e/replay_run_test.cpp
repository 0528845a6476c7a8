// Recorded games played back through the harness: each mode recorded with
// --record and played with --replay gives the recorded frames, state and
// sounds frame for frame, a pause with options changed in its menu and a
// typed name included; so does a game recorded in a window; every game also
// lands in replays/; files that cannot be played are refused with the reason.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "shell/replay_file.h"
#include "tests/e2e/replay_run.h"

namespace e2e {
namespace {

// Per frame number, the lines of a harness record (trace lines, state
// blocks, sound lines) that belong to it.
std::map<uint32_t, std::string> ByFrame(const std::string& text, const std::string& blockHead = {}) {
  std::map<uint32_t, std::string> frames;
  std::istringstream in(text);
  std::string line;
  uint32_t frame = 0;
  while (std::getline(in, line)) {
    if (blockHead.empty()) {
      frame = static_cast<uint32_t>(std::stoul(line));
    } else if (line.rfind(blockHead, 0) == 0) {
      frame = static_cast<uint32_t>(std::stoul(line.substr(blockHead.size())));
    }
    frames[frame] += line + "\n";
  }
  return frames;
}

class ReplayRun : public OwnPackRun {
 protected:
  // Plays `recording` with every record; true when it ended with END OF REPLAY.
  bool Replay(const std::string& recording, const std::string& name, const std::string& more = {}) {
    const int code = Run("home", "--replay " + Path(recording).string() + Records(name) + more);
    EXPECT_EQ(code, 0) << ReadText(Path("run.err"));
    return ReadText(Path("run.out")).find("END OF REPLAY") != std::string::npos;
  }

  // The replay's records are the recorded run's from the game's first frame
  // to the recording's end (lastRecordedFrame), or (0) to the game's own end,
  // where the recorded run went on to the logo; the frames shown are counted.
  size_t ExpectSameFrames(const std::string& recorded, const std::string& played, uint32_t lastRecordedFrame) {
    const auto trace = ByFrame(ReadText(Path(recorded + ".trace")));
    const auto replayTrace = ByFrame(ReadText(Path(played + ".trace")));
    EXPECT_FALSE(replayTrace.empty());
    if (replayTrace.empty()) return 0;
    const uint32_t first = replayTrace.begin()->first, last = replayTrace.rbegin()->first;
    if (lastRecordedFrame != 0) {
      EXPECT_EQ(last, lastRecordedFrame);
    } else {
      EXPECT_NE(trace.count(last + 1) ? trace.at(last + 1).find(" logo\n") : std::string::npos, std::string::npos)
          << "the game went on after frame " << last;
    }
    for (const auto& [frame, line] : replayTrace) {
      EXPECT_EQ(line, trace.count(frame) ? trace.at(frame) : "(none)") << "frame " << frame;
      if (line != (trace.count(frame) ? trace.at(frame) : "")) break;
    }
    const auto state = ByFrame(ReadText(Path(recorded + ".state")), "frame ");
    for (const auto& [frame, block] : ByFrame(ReadText(Path(played + ".state")), "frame ")) {
      EXPECT_EQ(block, state.count(frame) ? state.at(frame) : "(none)") << "frame " << frame;
      if (block != (state.count(frame) ? state.at(frame) : "")) break;
    }
    std::string recordedSounds, playedSounds;
    for (const SoundLine& s : ReadSounds(Path(recorded + ".sounds")))
      if (s.frame >= first && s.frame <= last)
        recordedSounds += std::to_string(s.frame) + s.kind + std::to_string(s.number) + " ";
    for (const SoundLine& s : ReadSounds(Path(played + ".sounds")))
      playedSounds += std::to_string(s.frame) + s.kind + std::to_string(s.number) + " ";
    EXPECT_EQ(playedSounds, recordedSounds);
    return replayTrace.size();
  }
};

TEST_F(ReplayRun, EachModeRecordedPlaysBackFrameForFrame) {
  // The two-player match is paused in mid-round: the menu sets the credits
  // option to 9 and player 1's handicap to its lightest, which counts from
  // the next frame on, and Escape resumes.
  ASSERT_EQ(Run("home", "--autoplay=1,2 --frames 300 --script " + WriteStart("lead.txt", StartTwoPlayers) +
                            " --trace " + Path("lead.trace").string()),
            0);
  const uint32_t t = ReadTrace(Path("lead.trace")).back().tick;
  const auto at = [t](uint32_t ticks, const char* what) {
    std::string line = "@";
    line.append(std::to_string(t + ticks)).append(" ").append(what).append("\n");
    return line;
  };
  const std::string pause = "300 down escape\n302 up escape\n" + at(60, "menu 40014") + at(90, "menu 40018") +
                            at(120, "down escape") + at(122, "up escape");
  struct Game {
    const char* name;
    std::string script;
    const char* autoplay;
    const char* screen;
  };
  const Game games[] = {
      {"puzzle", StartPuzzle, "--autoplay", "puzzle"},
      {"vscpu", StartVsCpu, "--autoplay", "vscpu"},
      {"versus", std::string(StartTwoPlayers) + pause, "--autoplay=1,2", "versus"},
  };
  for (const Game& game : games) {
    const std::string name = game.name;
    const std::string options = std::string(game.autoplay) + " --frames 1200 --script " +
                                WriteStart(name + ".txt", game.script) + " --record " +
                                Path(name + ".replay").string() + Records(name);
    ASSERT_EQ(Run("home", options), 0) << name << ": " << ReadText(Path("run.err"));
    EXPECT_TRUE(Replay(name + ".replay", name + "-played")) << name;
    const size_t frames = ExpectSameFrames(name, name + "-played", 1200);
    EXPECT_GT(frames, 1100u) << name;
    std::string screens;
    for (const TraceLine& line : ReadTrace(Path(name + "-played.trace"))) screens += line.screen == game.screen;
    EXPECT_NE(screens.find(std::string(500, '\1')), std::string::npos) << name << ": too few frames of its rounds";
  }
  // The pause and what its menu changed are in the match's records: a frame
  // that took its time, and the handicap from then on.
  const std::vector<TraceLine> versus = ReadTrace(Path("versus-played.trace"));
  bool paused = false;
  for (size_t i = 1; i < versus.size(); ++i) paused = paused || versus[i].tick - versus[i - 1].tick > 100;
  EXPECT_TRUE(paused);
  const std::string state = ReadText(Path("versus-played.state"));
  EXPECT_NE(state.find(" handicap 3 3 "), std::string::npos);
  EXPECT_NE(state.find(" handicap 1 3 "), std::string::npos);
}

// Game controllers (the harness's virtual ones): their sticks and buttons
// reach the game as the keys they mark, and the tape keeps those, a pad's
// pause button with them.
TEST_F(ReplayRun, AGamePlayedWithControllersPlaysBack) {
  const std::string pads =
      "0 plug pad1\n10 down pad1:a\n12 up pad1:a\n20 down pad1:dpright\n22 up pad1:dpright\n"
      "26 down pad1:a\n28 up pad1:a\n90 down pad1:a\n92 up pad1:a\n150 plug pad2\n"
      "200 down pad1:dpleft\n200 down pad2:dpright\n240 up pad1:dpleft\n240 up pad2:dpright\n"
      "250 down pad1:start\n252 up pad1:start\n@1420 down pad1:start\n@1422 up pad1:start\n"
      "270 axis pad2:leftx 30000\n290 axis pad2:leftx 0\n300 unplug pad2\n";
  ASSERT_EQ(Run("home", "--autoplay=1,2 --frames 360 --script " + WriteStart("pads.txt", pads) + " --record " +
                            Path("pads.replay").string() + Records("pads")),
            0)
      << ReadText(Path("run.err"));
  ASSERT_GT(FirstFrameOf(ReadTrace(Path("pads.trace")), "versus"), 0u) << "controller 1 did not reach the round";
  EXPECT_TRUE(Replay("pads.replay", "played"));
  EXPECT_GT(ExpectSameFrames("pads", "played", 360), 300u);
}

// The name entry's typed name, and the game's file in replays/ named by its
// mode and score and kept for its ranking row; the replay leaves the
// player's option file as it was.
TEST_F(ReplayRun, ATypedNameIsPlayedBackAndTheGameIsKeptForItsRankingRow) {
  MakeHome("home", 1, true);
  const std::string hold = std::string(StartPuzzle) + "130 down space\n";
  ASSERT_EQ(Run("home", "--frames 3000 --script " + WriteStart("hold.txt", hold) + Records("hold")), 0);
  const uint32_t ranking = FirstFrameOf(ReadTrace(Path("hold.trace")), "ranking");
  ASSERT_GT(ranking, 0u);
  fs::remove_all(Path("home"));
  MakeHome("home", 1, true);
  const std::string name = hold + std::to_string(ranking - 3) + " up space\n" + std::to_string(ranking + 4) +
                           " type ZED\n" + std::to_string(ranking + 8) + " down enter\n" +
                           std::to_string(ranking + 10) + " up enter\n";
  ASSERT_EQ(Run("home", "--frames " + std::to_string(ranking + 200) + " --script " + WriteStart("name.txt", name) +
                            " --record " + Path("name.replay").string() + Records("name")),
            0);
  const std::string options = OptionFile("home");
  ASSERT_EQ(options.substr(76, 3), "ZED");

  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(Path("home") / "replays")) kept.push_back(entry.path().filename());
  ASSERT_EQ(kept.size(), 1u);
  int32_t score = 0;
  std::memcpy(&score, options.data() + 72, 4);
  EXPECT_NE(kept[0].find("-puzzle-" + std::to_string(score * 10) + ".replay"), std::string::npos) << kept[0];
  EXPECT_EQ(ReadText(Path("home") / "replays" / kept[0]), ReadText(Path("name.replay")));

  EXPECT_TRUE(Replay("name.replay", "played"));
  const size_t frames = ExpectSameFrames("name", "played", 0);
  EXPECT_GT(frames, 200u);
  EXPECT_EQ(OptionFile("home"), options);
}

// A session of several games: fire held from the title plays a puzzle game
// to its end, then a VS CPU game (the cursor stays where it went), then starts
// a third. Each lands in replays/ and plays back from the state it began in,
// whatever the games before it left.
TEST_F(ReplayRun, EveryGameOfASessionIsKeptAndPlaysBack) {
  const std::string hold = std::string(StartPuzzle) + "130 down space\n";
  ASSERT_EQ(Run("home", "--frames 4000 --script " + WriteStart("hold.txt", hold) + Records("session")), 0);
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(Path("home") / "replays")) kept.push_back(entry.path());
  std::sort(kept.begin(), kept.end());
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_NE(kept[0].filename().string().find("-puzzle-"), std::string::npos) << kept[0];
  EXPECT_NE(kept[1].filename().string().find("-vscpu-"), std::string::npos) << kept[1];
  for (size_t i = 0; i < kept.size(); ++i) {
    const std::string name = "game" + std::to_string(i);
    fs::copy_file(kept[i], Path(name + ".replay"));
    EXPECT_TRUE(Replay(name + ".replay", name)) << kept[i];
    EXPECT_GT(ExpectSameFrames("session", name, i + 1 < kept.size() ? 0 : 4000), 200u) << kept[i];
  }
}

// "Replays..." from the menu: Enter watches the newest kept game in a copy
// of the game of its own (headless here, so the game waits for it), which
// plays it to its end; the game then goes on where it was.
TEST_F(ReplayRun, TheReplaysDialogWatchesAKeptGameInACopyOfItsOwn) {
  ASSERT_EQ(Run("home", "--autoplay --frames 400 --script " + WriteStart("s.txt", StartPuzzle)), 0);
  ASSERT_EQ(std::distance(fs::directory_iterator(Path("home") / "replays"), fs::directory_iterator()), 1);
  const std::string watch = "@200 menu 40051\n@230 down enter\n@232 up enter\n@300 down escape\n@302 up escape\n";
  ASSERT_EQ(Run("home",
                "--frames 60 --script " + WriteStart("watch.txt", watch) + " --trace " + Path("watch.trace").string()),
            0)
      << ReadText(Path("run.err"));
  // The copy printed its end; the game's own frames went on to the limit.
  EXPECT_NE(ReadText(Path("run.out")).find("END OF REPLAY"), std::string::npos) << ReadText(Path("run.err"));
  EXPECT_GE(ReadTrace(Path("watch.trace")).back().tick, 300u);
  // Watching records nothing and changes no file of the player's.
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("home") / "replays"), fs::directory_iterator()), 1);
}

// Recorded in a window on the machine's clock (the SDL backend with the
// script's keys as its events, no display needed), played back headless.
// The window runs in real time: about four seconds for forty frames.
TEST_F(ReplayRun, AGameRecordedInAWindowPlaysBackHeadless) {
  const std::string script = "10 down space\n12 up space\n20 down left\n22 up left\n26 down space\n28 up space\n";
  const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 " +
                              std::string(TIDEPOP_BINARY_DIR) + "/tidepop --home " + Path("home").string() +
                              " --data " + Path("pack").string() + " --frames 40 --script " +
                              WriteStart("window.txt", script) + " --record " + Path("window.replay").string() +
                              Records("window") + " >" + Path("run.out").string() + " 2>" + Path("run.err").string();
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadText(Path("run.err"));
  EXPECT_TRUE(Replay("window.replay", "played"));
  EXPECT_GT(ExpectSameFrames("window", "played", 40), 25u);
}

TEST_F(ReplayRun, WhatCannotBePlayedIsRefusedWithTheReason) {
  ASSERT_EQ(Run("home", "--autoplay --frames 300 --script " + WriteStart("s.txt", StartPuzzle) + " --record " +
                            Path("good.replay").string()),
            0);
  const std::string good = ReadText(Path("good.replay"));
  ASSERT_GT(good.size(), 100u);
  std::string damaged = good;
  damaged[good.size() / 2] ^= 0x40;
  ::Replay older;
  std::string why;
  ASSERT_TRUE(DecodeReplay(good, older, why)) << why;
  older.info.gameVersion = "0.9.0";
  struct Case {
    std::string name;
    std::string bytes;
    std::string refusal;
  };
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() - 3), "truncated at byte " + std::to_string(good.size() - 3)},
      {"damaged", damaged, "damaged at byte "},
      {"another", "hello", "not a recording of an Orbtide game"},
      {"older", EncodeReplay(older), "recorded by tidepop 0.9.0; this is tidepop " TIDEPOP_VERSION},
  };
  for (const Case& c : cases) {
    std::ofstream(Path(c.name + ".replay"), std::ios::binary) << c.bytes;
    EXPECT_EQ(Run("home", "--replay " + Path(c.name + ".replay").string()), 1) << c.name;
    EXPECT_NE(ReadText(Path("run.err")).find(c.refusal), std::string::npos)
        << c.name << ": " << ReadText(Path("run.err"));
  }
  // Other maps: the data the game is played on differs.
  fs::remove(Path("pack") / "MAP");
  fs::create_directories(Path("pack") / "MAP");
  CompileMap(fs::path(TIDEPOP_TEST_DATA_DIR) / "e2e" / "MAP" / "200.txt");
  EXPECT_EQ(Run("home", "--replay " + Path("good.replay").string()), 1);
  EXPECT_NE(ReadText(Path("run.err")).find("recorded on other data"), std::string::npos) << ReadText(Path("run.err"));
}

}  // namespace
}  // namespace e2e
