// Network play between two headless copies over loopback: the two fields stay
// mirror images frame by frame, a peer that dies ends the game in order, a
// slow line costs no waits beyond the start, and a hostile peer can neither
// crash a copy nor make it play on in a different game unnoticed.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "network/lockstep.h"
#include "tests/e2e/network_run.h"
#include "tests/e2e/raw_peer.h"

namespace {

using e2e::NetworkRun;
using e2e::ReadText;
namespace fs = std::filesystem;

const plat::net::Identity GameIdentity{0x24, 0x48, 0x37, 0x82, 0x48, 0x95, 0xD1, 0x11,
                                       0xBB, 0x91, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00};

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Compares the host's and the joiner's netvs frames with the sides swapped;
// returns how many frames both recorded.
size_t ExpectMirrored(const fs::path& hostState, const fs::path& joinerState) {
  const auto host = e2e::NetworkRoundSides(hostState);
  const auto joiner = e2e::NetworkRoundSides(joinerState);
  size_t compared = 0, differing = 0;
  for (const auto& [frame, sides] : host) {
    const auto other = joiner.find(frame);
    if (other == joiner.end()) continue;
    ++compared;
    if (sides[0] != other->second[1] || sides[1] != other->second[0]) {
      if (++differing <= 2) {
        ADD_FAILURE() << "round " << frame.first << " frame " << frame.second << "\nhost left:\n"
                      << sides[0] << "joiner right:\n"
                      << other->second[1];
      }
    }
  }
  EXPECT_EQ(differing, 0u) << "of " << compared << " frames";
  return compared;
}

// Soak: TIDEPOP_NET_FRAMES raises the count (10000 for the long run).
TEST_F(NetworkRun, TwoCopiesPlayMirroredFieldsFrameByFrame) {
  const int frames = e2e::NetworkFrames(1500);
  // The computer plays the host's player and a script of presses the
  // joiner's, so the two fields differ and a swap of sides would show.
  WriteScript("presses.txt", e2e::RandomPresses(frames, 5, 12345));
  // The host's own handicaps are uneven; the joiner keeps the defaults.
  MakeHome("host", 3, false);
  {
    std::fstream file(Path("host") / "tidesave.dat", std::ios::binary | std::ios::in | std::ios::out);
    const int16_t handicaps[2] = {5, 1};
    file.seekp(8);
    file.write(reinterpret_cast<const char*>(handicaps), sizeof handicaps);
  }
  const std::string records = " --frames " + std::to_string(frames);
  const Pair run =
      RunPair(records + " --autoplay=1 --state " + Path("host.state").string(),
              records + " --script " + Path("presses.txt").string() + " --state " + Path("joiner.state").string(),
              60 + frames / 100);
  EXPECT_EQ(run.host, 0) << ReadText(Path("host.err"));
  EXPECT_EQ(run.joiner, 0) << ReadText(Path("joiner.err"));
  // Each copy tells the session's figures at its end.
  for (const char* err : {"host.err", "joiner.err"})
    EXPECT_NE(ReadText(Path(err)).find(" frames played, "), std::string::npos) << ReadText(Path(err));
  const size_t compared = ExpectMirrored(Path("host.state"), Path("joiner.state"));
  EXPECT_GT(compared, static_cast<size_t>(frames) * 9 / 10);
  // Through a lobby the joining copy is the parent: its table and its
  // player's field lead, and the state file's game line says which.
  for (const auto& [copy, role] : {std::pair{"host", "child"}, std::pair{"joiner", "parent"}}) {
    int rounds = 0;
    std::set<std::string> roles, folders, rules;
    for (const e2e::GameLine& game : e2e::ReadGameLines(Path(std::string(copy) + ".state"))) {
      if (game.screen != "netvs") continue;
      ++rounds;
      roles.insert(game.words.at("network").at(0));
      folders.insert(game.words.at("map").at(0));
      rules.insert("course " + game.words.at("course").at(0) + " level " + game.words.at("level").at(0) +
                   " matchpoint " + game.words.at("matchpoint").at(0));
    }
    EXPECT_GT(rounds, frames / 2) << copy;
    EXPECT_EQ(roles, std::set<std::string>{role}) << copy;
    EXPECT_EQ(folders, std::set<std::string>{"VS"}) << copy;
    // Both copies play network matches by the same fixed rules.
    EXPECT_EQ(rules, std::set<std::string>{"course 2 level 2 matchpoint 2"}) << copy;
  }
  for (const char* copy : {"host", "joiner"}) {
    const std::string err = ReadText(Path(std::string(copy) + ".err"));
    EXPECT_EQ(err.find("out of step"), std::string::npos) << copy << ": " << err;
    EXPECT_FALSE(fs::exists(Path(copy) / "desync-report.txt")) << copy;
  }
}

TEST_F(NetworkRun, PeerKilledMidRoundEndsTheOtherCopyInOrder) {
  // A fresh home writes its option file on the orderly way out.
  WriteScript("close.txt", "5 close\n");
  ASSERT_EQ(Run("reference", "--frames 100 --script " + Path("close.txt").string()), 0);
  const std::string reference = OptionFile("reference");
  ASSERT_FALSE(reference.empty());
  // The joiner's run is cut without any goodbye well inside the first round.
  const Pair run =
      RunPair("--autoplay=1 --frames 20000 --trace " + Path("host.trace").string(), "--autoplay=1 --frames 250", 60);
  EXPECT_EQ(run.joiner, 0);
  EXPECT_EQ(run.host, 0) << ReadText(Path("host.err"));
  const std::string err = ReadText(Path("host.err"));
  EXPECT_NE(err.find("Network disconnected"), std::string::npos) << err;
  const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(hostEnded_ - joinerEnded_).count();
  EXPECT_LT(after, 2000) << "the host took " << after << " ms to end";
  EXPECT_EQ(OptionFile("host").size(), reference.size());
  EXPECT_GT(e2e::ReadTrace(Path("host.trace")).size(), 100u);
}

// Frames around the pause (290 to 320) at which the round's music (number
// 2) started again: a pause stops the music and its end starts it again.
std::vector<uint32_t> MusicRestarts(const fs::path& soundLog) {
  std::vector<uint32_t> frames;
  for (const e2e::SoundLine& line : e2e::ReadSounds(soundLog)) {
    if (line.kind == "music" && line.number == 2 && line.frame >= 290 && line.frame <= 320) {
      frames.push_back(line.frame);
    }
  }
  return frames;
}

// One player pauses at frame 300, and the pause ends at tick 5000 (after the
// pause began however the two copies met: frames take 5 to 15 ticks): from
// the pause menu of the copy that paused, or by one short tap of Escape on
// the other copy, whose pause the peer started. Either way the other copy
// pauses with it and both go on together, once each, and the fields stay
// mirrored. Either side may pause: the joiner (the parent) or the host.
TEST_F(NetworkRun, APauseOnOneSidePausesBothAndOneKeyEndsIt) {
  WriteScript("pause.txt", "300 down escape\n301 up escape\n@5000 menu 40002\n");
  WriteScript("paused.txt", "300 down escape\n301 up escape\n");
  WriteScript("tap.txt", "@5000 down escape\n@5000 up escape\n");
  struct Row {
    bool hostPauses;
    bool otherEnds;
  };
  for (const Row row : {Row{false, false}, Row{true, false}, Row{false, true}, Row{true, true}}) {
    SCOPED_TRACE(std::string(row.hostPauses ? "host" : "joiner") + " pauses, " +
                 (row.otherEnds ? "the other taps Escape" : "its menu ends it"));
    const std::string pauser = " --frames 1500 --script " + Path(row.otherEnds ? "paused.txt" : "pause.txt").string();
    const std::string other = row.otherEnds ? " --frames 5000 --script " + Path("tap.txt").string() : " --frames 5000";
    const Pair run = RunPair("--autoplay=1" + (row.hostPauses ? pauser : other) + " --sound-log " +
                                 Path("host.sounds").string() + " --state " + Path("host.state").string(),
                             "--autoplay=1" + (row.hostPauses ? other : pauser) + " --sound-log " +
                                 Path("joiner.sounds").string() + " --state " + Path("joiner.state").string(),
                             60);
    EXPECT_EQ(run.host, 0) << ReadText(Path("host.err"));
    EXPECT_EQ(run.joiner, 0) << ReadText(Path("joiner.err"));
    const std::vector<uint32_t> host = MusicRestarts(Path("host.sounds"));
    const std::vector<uint32_t> joiner = MusicRestarts(Path("joiner.sounds"));
    ASSERT_EQ(joiner.size(), 1u) << ReadText(Path("joiner.sounds"));
    ASSERT_EQ(host.size(), 1u) << ReadText(Path("host.sounds"));
    // Each copy waited for the other to its own piece first.
    for (const char* log : {"host.sounds", "joiner.sounds"}) {
      const std::vector<e2e::SoundLine> sounds = e2e::ReadSounds(Path(log));
      EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const e2e::SoundLine& l) {
        return l.kind == "music" && l.number == 19;
      })) << log;
    }
    EXPECT_NEAR(static_cast<int>(host[0]), static_cast<int>(joiner[0]), 5);
    EXPECT_GT(ExpectMirrored(Path("host.state"), Path("joiner.state")), 1400u);
  }
}

// 100 ms each way with 20 ms of jitter, both copies on the machine's clock:
// both play with the one lead they agreed on, and past a round's start no
// frame waits for the other's keys (each copy's figures say so).
TEST_F(NetworkRun, SlowLineCostsNoWaitsBeyondTheStart) {
  port_ = e2e::FreeLoopbackPort();
  const uint16_t relayPort = e2e::FreeLoopbackPort();
  const std::string relay = std::string(TIDEPOP_BINARY_DIR) + "/tidepop_netrelay " + std::to_string(relayPort) + " " +
                            std::to_string(port_) + " 100 20 160 </dev/null >/dev/null 2>&1 & echo $! >" +
                            Path("relay.pid").string();
  ASSERT_EQ(std::system(relay.c_str()), 0);
  // The relay goes when the test is done (and by itself after 160 s at most).
  struct StopRelay {
    fs::path pidFile;
    ~StopRelay() {
      const int pid = std::atoi(ReadText(pidFile).c_str());
      if (pid > 0) kill(pid, SIGTERM);
    }
  } stopRelay{Path("relay.pid")};
  const std::string records = " --autoplay=1 --frames " + std::to_string(60);
  const Pair run =
      RunPair(records + " --state " + Path("host.state").string(),
              records + " --state " + Path("joiner.state").string(), 150, relayPort, "TIDEPOP_REAL_CLOCK=1");
  EXPECT_EQ(run.host, 0) << ReadText(Path("host.err"));
  EXPECT_EQ(run.joiner, 0) << ReadText(Path("joiner.err"));
  int leads[2] = {0, 0};
  for (int copy = 0; copy < 2; ++copy) {
    const std::string err = ReadText(Path(copy == 0 ? "host.err" : "joiner.err"));
    const size_t at = err.find("tidepop: network: lead ");
    ASSERT_NE(at, std::string::npos) << err;
    int tripMs = 0, played = 0, waited = -1;
    ASSERT_EQ(std::sscanf(err.c_str() + at,
                          "tidepop: network: lead %d frames (round trip %d ms); %d frames played, %d waited",
                          &leads[copy], &tripMs, &played, &waited),
              4)
        << err;
    // About 200 ms round trip; the lead played is the larger of the two
    // proposals, so never less than this copy's own.
    EXPECT_GE(tripMs, 150) << err;
    EXPECT_GE(leads[copy], LeadForRoundTrip(tripMs)) << err;
    EXPECT_GT(played, 40) << err;
    EXPECT_EQ(waited, 0) << err;
  }
  EXPECT_EQ(leads[0], leads[1]);
  EXPECT_GT(ExpectMirrored(Path("host.state"), Path("joiner.state")), 40u);
}

// The hand-made peer joins a hosting copy and sends everything a careless or
// hostile program could: the copy drops each one, says so, plays the frames
// it was given, and ends in order when the peer goes.
TEST_F(NetworkRun, HostilePeerNeitherCrashesNorFoolsTheCopy) {
  port_ = e2e::FreeLoopbackPort();
  int status = -1;
  std::thread copy([&] {
    status = RunCopy("host", "create 127.0.0.1:" + std::to_string(port_),
                     "--frames 5000 --trace " + Path("host.trace").string(), 60);
  });
  e2e::RawPeer peer;
  ASSERT_TRUE(peer.Join(port_, GameIdentity, 0x77));
  peer.SendOversized(600);
  peer.SendOversized(545);
  peer.Send(e2e::Image("rn"));
  peer.Send(e2e::Image("hello"));
  peer.Send(e2e::Image("rnd", 100));
  peer.Send(e2e::Image("rnd", 513));
  peer.Send(e2e::DataImage(-3, 1));
  peer.Send(e2e::DataImage(1, 99));
  peer.Send(e2e::Image("paused", 9));
  // The copy greets with its version and data; the same back is a copy of
  // the same game.
  std::vector<uint8_t> hello;
  ASSERT_TRUE(peer.AwaitKind("hello", 10000, &hello));
  peer.Send(hello);
  peer.Send(e2e::Image("rnd", 512));
  EXPECT_TRUE(peer.AwaitKind("send", 10000));
  peer.Send(e2e::Image("start"));
  EXPECT_TRUE(peer.AwaitKind("OK", 10000));
  // Keys as a peer sends them, three frames ahead of the copy's.
  int32_t copyFrame = 0;
  std::vector<uint8_t> key;
  for (int32_t frame = 1; frame <= 80; ++frame) {
    while (copyFrame < frame - 3 && peer.AwaitKind("data", 10000, &key))
      std::memcpy(&copyFrame, key.data() + 8, 4), copyFrame /= 256;
    if (frame == 5) peer.Send(e2e::DataImage(frame, 200));  // dropped: the copy waits for a good one
    peer.Send(e2e::DataImage(frame, frame % 2 == 0 ? 2 : 0));
  }
  EXPECT_GE(copyFrame, 70);
  peer.Close();
  copy.join();
  EXPECT_EQ(status, 0);
  const std::string err = ReadText(Path("host.err"));
  EXPECT_GE(Count(err, "dropped a message"), 7) << err;
  EXPECT_EQ(Count(err, "skipped a frame"), 2) << err;
  EXPECT_NE(err.find("Network disconnected"), std::string::npos) << err;
  EXPECT_FALSE(OptionFile("host").empty());
}

}  // namespace
