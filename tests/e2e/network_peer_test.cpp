// A copy against a peer made by hand, one row per way a peer can fail it: it
// quits at the CONTINUE, falls silent (after its player, before it, with
// only keep-alives or only garbage), floods, fills the key table, is another
// version or has other data, plays a game apart, or pauses. Each row ends
// within its bound with its message: the copy never freezes. Loopback only;
// the silent rows take the 20 seconds the copy waits for an answer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/network_run.h"
#include "tests/e2e/raw_peer.h"

namespace {

using e2e::NetworkRun;
using e2e::RawPeer;
using e2e::ReadText;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

const plat::net::Identity GameIdentity{0x24, 0x48, 0x37, 0x82, 0x48, 0x95, 0xD1, 0x11,
                                       0xBB, 0x91, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00};
constexpr uint32_t PeerPlayer = 0x77;
constexpr int32_t NoCommand = -1;

int32_t KeyFrame(const std::vector<uint8_t>& image) {
  int32_t value = 0;
  std::memcpy(&value, image.data() + 8, 4);
  return value / 256;
}

bool Begins(const std::vector<uint8_t>& image, const char* kind) {
  return image.size() >= std::strlen(kind) && std::memcmp(image.data(), kind, std::strlen(kind)) == 0;
}

// How the hand-made peer plays the parent's side against a hosting copy.
struct ParentPlan {
  // Changes the copy's own greeting before it goes back (nothing: the same game).
  std::function<void(std::vector<uint8_t>&)> greeting = [](std::vector<uint8_t>&) {};
  // The command of a round's frame (NoCommand: no key sent for it).
  std::function<int32_t(int round, int32_t frame)> command = [](int, int32_t) { return 0; };
  // A mirror hash sent with the key of a round's frame, for the frame two before.
  std::function<std::optional<uint32_t>(int round, int32_t frame)> mirror = [](int, int32_t) {
    return std::optional<uint32_t>{};
  };
  // Called with each message from the copy, and after each key sent; true
  // ends the play (the peer then closes, unless the row goes on by itself).
  std::function<bool(RawPeer&, int round, int32_t frame, const std::vector<uint8_t>& message)> watch =
      [](RawPeer&, int, int32_t, const std::vector<uint8_t>&) { return false; };
};

struct PlayRecord {
  int rounds = 0;
  int32_t lastFrame = 0;  // the copy's highest key frame of the last round
  bool stopped = false;   // the plan's watch ended the play
};

// The table and the start of a round, as the parent sends them; false when
// the copy did not answer.
bool StartRound(RawPeer& peer) {
  peer.Send(e2e::Image("rnd", 512));
  if (!peer.AwaitKind("send", 5000)) return false;
  peer.Send(e2e::Image("start"));
  return peer.AwaitKind("OK", 5000);
}

// The greeting and then rounds: a key for every frame the copy has sent one
// for, until the copy's keys stop (its round is over) or the watch says.
PlayRecord PlayParent(RawPeer& peer, const ParentPlan& plan, int rounds) {
  PlayRecord record;
  std::vector<uint8_t> hello;
  if (!peer.AwaitKind("hello", 10000, &hello)) return record;
  plan.greeting(hello);
  peer.Send(hello);
  for (int round = 1; round <= rounds; ++round) {
    if (!StartRound(peer)) return record;
    record.rounds = round;
    int32_t sent = 0, seen = 0;
    std::vector<uint8_t> got;
    while (peer.NextMessage(got, 500)) {
      if (plan.watch(peer, round, seen, got)) {
        record.stopped = true;
        return record;
      }
      if (!Begins(got, "data")) continue;
      seen = std::max(seen, KeyFrame(got));
      record.lastFrame = seen;
      while (sent < seen) {
        ++sent;
        const int32_t command = plan.command(round, sent);
        if (command == NoCommand) continue;
        const std::optional<uint32_t> hash = plan.mirror(round, sent);
        peer.Send(e2e::DataImage(sent, command, hash.has_value(), sent - 2, hash.value_or(0)));
        if (plan.watch(peer, round, sent, {})) {
          record.stopped = true;
          return record;
        }
      }
    }
  }
  return record;
}

// The frame of a round (round, frame count of side 0) each presented frame
// of a state file shows.
std::map<int, std::pair<int, int>> RoundFramesByPresented(const fs::path& stateFile) {
  std::map<int, std::pair<int, int>> frames;
  std::istringstream in(ReadText(stateFile));
  std::string line;
  int presented = 0, round = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "frame") {
      std::string tick, screen, mode, modeValue, layout, layoutValue, roundWord;
      words >> presented >> tick >> screen >> mode >> modeValue >> layout >> layoutValue >> roundWord >> round;
    } else if (word == "side" && line.rfind("side 0", 0) == 0) {
      const size_t at = line.find(" count ");
      if (at != std::string::npos) frames[presented] = {round, std::atoi(line.c_str() + at + 7)};
    }
  }
  return frames;
}

enum class Peer {
  QuitsAtContinue,
  SilentAfterPlayer,
  SilentHostBeforePlayer,
  KeepAlivesOnly,
  GarbageOnly,
  Floods,
  FillsTheKeyTable,
  OtherVersion,
  OtherData,
  PlaysApart,
  SaysTheGamesAreApart,
  Pauses,
};

struct PeerCase {
  const char* name;
  Peer peer;
  const char* message;  // what the copy says
  int32_t boundMs;      // from what the peer last did to the copy closing its end
  bool copyLeavesForTheTitle;
};

std::string Named(const ::testing::TestParamInfo<PeerCase>& info) { return info.param.name; }

class PeerTable : public e2e::NetworkRun, public ::testing::WithParamInterface<PeerCase> {
 protected:
  // The hosting copy in a thread of its own; ended_ is when it ended.
  void StartCopy(const std::string& lobby, const std::string& options, int seconds) {
    copy_ = std::thread([this, lobby, options, seconds] {
      status_ = RunCopy("copy", lobby, options, seconds);
      ended_ = Clock::now();
    });
  }
  int WaitForCopy() {
    if (copy_.joinable()) copy_.join();
    return status_;
  }
  void TearDown() override {
    WaitForCopy();
    NetworkRun::TearDown();
  }
  std::string CopyErr() const { return ReadText(Path("copy.err")); }
  size_t ScreenFrames(const char* screen) const {
    size_t n = 0;
    for (const e2e::TraceLine& line : e2e::ReadTrace(Path("copy.trace"))) n += line.screen == screen ? 1 : 0;
    return n;
  }

  std::thread copy_;
  int status_ = -1;
  Clock::time_point ended_;
};

int64_t MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

TEST_P(PeerTable, EndsWithinItsBoundWithItsMessage) {
  const PeerCase& c = GetParam();
  port_ = e2e::FreeLoopbackPort();
  const std::string hosting = "create 127.0.0.1:" + std::to_string(port_);
  const std::string records = " --trace " + Path("copy.trace").string();
  RawPeer peer;
  Clock::time_point last;  // what the peer last did
  const auto silentPeer = [&](const std::function<void()>& meanwhile) {
    StartCopy(hosting, "--frames 4000" + records, 60);
    ASSERT_TRUE(peer.Join(port_, GameIdentity, PeerPlayer));
    last = Clock::now();
    while (!peer.ClosedByCopy(100)) meanwhile();
  };
  // The peer plays the parent's side of one round by the plan, until the
  // copy closes its end.
  const auto playedRound = [&](const ParentPlan& plan, int frames) {
    StartCopy(hosting, "--frames " + std::to_string(frames) + records, 60);
    EXPECT_TRUE(peer.Join(port_, GameIdentity, PeerPlayer));
    const PlayRecord record = PlayParent(peer, plan, 1);
    peer.ClosedByCopy(10000);
    return record;
  };
  const auto reported = [&](const char* frame) {
    return ReadText(Path("copy") / "desync-report.txt").find(frame) != std::string::npos;
  };
  switch (c.peer) {
    case Peer::QuitsAtContinue: {
      // The peer's side fires every 8th frame of the first 600 of a round
      // and loses; the copy plays nothing. The first run finds the frame of
      // the second round at which the CONTINUE countdown starts (its music);
      // the second quits 20 frames into it.
      ParentPlan plan;
      plan.command = [](int, int32_t frame) { return frame % 8 == 0 && frame < 600 ? 1 : 0; };
      StartCopy(hosting,
                "--frames 9000 --sound-log " + Path("copy.sounds").string() + " --state " + Path("copy.state").string(),
                60);
      ASSERT_TRUE(peer.Join(port_, GameIdentity, PeerPlayer));
      PlayParent(peer, plan, 2);
      peer.Close();
      WaitForCopy();
      int countdown = 0;
      for (const e2e::SoundLine& sound : e2e::ReadSounds(Path("copy.sounds"))) {
        if (sound.kind == "music" && sound.number == 11) countdown = static_cast<int>(sound.frame);
      }
      const auto frames = RoundFramesByPresented(Path("copy.state"));
      ASSERT_TRUE(countdown != 0 && frames.count(countdown)) << "no CONTINUE in the first run";
      // Named copies: the fuzz build's clang cannot capture the names of a structured binding.
      const int round = frames.at(countdown).first;
      const int32_t frame = frames.at(countdown).second;
      plan.watch = [round, frame](RawPeer&, int r, int32_t f, const std::vector<uint8_t>&) {
        return r == round && f >= frame + 20;
      };
      RawPeer quitter;
      StartCopy(hosting, "--frames 9000" + records, 60);
      ASSERT_TRUE(quitter.Join(port_, GameIdentity, PeerPlayer));
      ASSERT_TRUE(PlayParent(quitter, plan, round).stopped);
      quitter.Close();
      last = Clock::now();
      EXPECT_EQ(WaitForCopy(), 0);
      EXPECT_LE(MsBetween(last, ended_), c.boundMs);
      break;
    }
    case Peer::SilentAfterPlayer:
      silentPeer([] {});
      break;
    case Peer::SilentHostBeforePlayer:
      ASSERT_TRUE(peer.Listen());
      StartCopy("join 127.0.0.1:" + std::to_string(peer.Port()), "--frames 4000" + records, 60);
      ASSERT_TRUE(peer.AcceptJoiner(10000));
      last = Clock::now();
      while (!peer.ClosedByCopy(100)) {}
      break;
    case Peer::KeepAlivesOnly:
      // Frames the session takes as signs of life and hands nothing on.
      silentPeer([&] { peer.SendFrame(9, {}); });
      break;
    case Peer::GarbageOnly:
      silentPeer([&] {
        peer.Send(e2e::Image("xyzzy"));
        peer.Send(e2e::DataImage(-5, 1));
      });
      break;
    case Peer::Floods: {
      // Well-formed tables, faster than the game takes them one per pass.
      StartCopy(hosting, "--frames 4000" + records, 60);
      ASSERT_TRUE(peer.Join(port_, GameIdentity, PeerPlayer));
      const std::vector<uint8_t> table = e2e::Image("rnd", 512);
      for (int n = 0; n < 200000 && !peer.ClosedByCopy(0); ++n) peer.Send(table);
      last = Clock::now();
      peer.ClosedByCopy(10000);
      break;
    }
    case Peer::FillsTheKeyTable: {
      // Keys for frames 5 to 24 before those for 1 to 4.
      ParentPlan plan;
      plan.command = [](int, int32_t) { return NoCommand; };
      plan.watch = [&](RawPeer& p, int, int32_t, const std::vector<uint8_t>&) {
        for (int32_t frame = 5; frame <= 24; ++frame) p.Send(e2e::DataImage(frame, 0));
        for (int32_t frame = 1; frame <= 4; ++frame) p.Send(e2e::DataImage(frame, 0));
        last = Clock::now();
        return true;
      };
      playedRound(plan, 4000);
      break;
    }
    case Peer::OtherVersion:
    case Peer::OtherData: {
      ParentPlan plan;
      const bool version = c.peer == Peer::OtherVersion;
      plan.greeting = [&, version](std::vector<uint8_t>& hello) {
        if (version) {
          std::memset(hello.data() + 8, 0, 16);
          std::memcpy(hello.data() + 8, "9.9.9", 5);
        } else {
          hello[30] ^= 0x40;
        }
        last = Clock::now();
      };
      EXPECT_EQ(playedRound(plan, 300).rounds, 0);
      break;
    }
    case Peer::PlaysApart: {
      // Every key but the 30th without a mirror hash, the 30th with one that
      // cannot be the copy's: the copy ends the match and says so first.
      ParentPlan plan;
      bool toldApart = false;
      plan.mirror = [](int, int32_t frame) {
        return frame == 30 ? std::optional<uint32_t>(0x12345678) : std::optional<uint32_t>{};
      };
      bool named = false;
      plan.watch = [&](RawPeer& p, int, int32_t frame, const std::vector<uint8_t>& message) {
        if (frame == 30 && message.empty()) last = Clock::now();
        // The name of the file this side records the game to, as a copy says it.
        if (!named) {
          std::vector<uint8_t> record(8 + 64, 0);
          std::memcpy(record.data(), "record", 6);
          std::memcpy(record.data() + 8, "20250101-120000.replay", 22);
          p.Send(record);
          named = true;
        }
        if (!Begins(message, "outstep")) return false;
        toldApart = true;
        p.Send(message);  // this side ends its match too
        return true;
      };
      playedRound(plan, 600);
      EXPECT_TRUE(toldApart);
      EXPECT_TRUE(reported("frame 28"));
      const std::string report = ReadText(Path("copy") / "desync-report.txt");
      // Both copies' recordings, so that either can be played back offline.
      EXPECT_NE(report.find("this copy's recording " + (Path("copy") / "replays").string() + "/"), std::string::npos)
          << report;
      EXPECT_NE(report.find("the other copy's recording 20250101-120000.replay\n"), std::string::npos) << report;
      break;
    }
    case Peer::SaysTheGamesAreApart: {
      // The peer's own check found the games apart at frame 18: the copy
      // writes its report of that frame, answers, and ends its match too.
      ParentPlan plan;
      bool answered = false;
      plan.watch = [&](RawPeer& p, int, int32_t frame, const std::vector<uint8_t>& message) {
        if (message.empty() && frame == 20) {
          std::vector<uint8_t> word = e2e::Image("outstep", 4);
          word[8] = 18;
          p.Send(word);
          last = Clock::now();
        }
        answered = answered || Begins(message, "outstep");
        return answered;
      };
      playedRound(plan, 600);
      EXPECT_TRUE(answered);
      EXPECT_TRUE(reported("frame 18"));
      break;
    }
    case Peer::Pauses: {
      // At frame 20 the peer pauses by its key (the long form); the copy
      // pauses with it and answers with its pause steps, the short form
      // only. When the peer's pause ends, the copy's ends too.
      ParentPlan plan;
      int steps = 0, longForms = 0;
      bool resumed = false;
      plan.watch = [&](RawPeer& p, int, int32_t frame, const std::vector<uint8_t>& message) {
        if (message.empty() && frame == 20) {
          p.Send(e2e::Image("paused", 6));
          std::vector<uint8_t> got;
          const auto until = Clock::now() + std::chrono::milliseconds(1500);
          while (Clock::now() < until && p.NextMessage(got, 100)) {
            if (Begins(got, "paused")) ++(got.size() == 6 ? steps : longForms);
          }
          p.Send(e2e::Image("exitpse"));
          resumed = p.AwaitKind("exitpse", 3000);
          return true;
        }
        return false;
      };
      StartCopy(hosting, "--frames 4000" + records, 60);
      ASSERT_TRUE(peer.Join(port_, GameIdentity, PeerPlayer));
      EXPECT_TRUE(PlayParent(peer, plan, 1).stopped);
      peer.Close();
      last = Clock::now();
      WaitForCopy();
      EXPECT_GE(steps, 5);
      EXPECT_EQ(longForms, 0);
      EXPECT_TRUE(resumed);
      EXPECT_LE(MsBetween(last, ended_), c.boundMs);
      break;
    }
  }
  const auto closed = Clock::now();
  if (c.peer != Peer::QuitsAtContinue && c.peer != Peer::Pauses) {
    EXPECT_LE(MsBetween(last, closed), c.boundMs) << c.name;
  }
  const int status = WaitForCopy();
  EXPECT_EQ(status, 0) << CopyErr();
  const std::string err = CopyErr();
  EXPECT_NE(err.find(c.message), std::string::npos) << err;
  if (c.copyLeavesForTheTitle) {
    EXPECT_GT(ScreenFrames("title"), 0u) << "the copy went back to the title";
  }
  if (std::string(c.message) == "The other player stopped answering.") {
    // Not given up early, the notice up for the whole wait.
    EXPECT_GE(MsBetween(last, closed), 19000);
    EXPECT_GE(ScreenFrames("peerwait"), 15u);
  }
}

const PeerCase Cases[] = {
    {"QuitsAtContinue", Peer::QuitsAtContinue, "Network disconnected", 2000, false},
    {"SilentAfterPlayer", Peer::SilentAfterPlayer, "The other player stopped answering.", 23000, false},
    {"SilentHostBeforePlayer", Peer::SilentHostBeforePlayer, "The other player stopped answering.", 23000, false},
    {"KeepAlivesOnly", Peer::KeepAlivesOnly, "The other player stopped answering.", 23000, false},
    {"GarbageOnly", Peer::GarbageOnly, "The other player stopped answering.", 23000, false},
    {"Floods", Peer::Floods, "The other copy sent too much.", 3000, false},
    {"FillsTheKeyTable", Peer::FillsTheKeyTable, "The other copy sent more keys than the game can hold.", 3000, false},
    {"OtherVersion", Peer::OtherVersion, "Network play refused: the other copy has version 9.9.9.", 3000, true},
    {"OtherData", Peer::OtherData, "Network play refused: the other copy's game data differ.", 3000, true},
    {"PlaysApart", Peer::PlaysApart, "Network play out of step: the two games differ.", 4000, true},
    {"SaysTheGamesAreApart", Peer::SaysTheGamesAreApart, "Network play out of step: the two games differ.", 3000, true},
    {"Pauses", Peer::Pauses, "Network disconnected", 2000, false},
};

INSTANTIATE_TEST_SUITE_P(Peers, PeerTable, ::testing::ValuesIn(Cases), Named);

// A headless copy joining as the parent, its peer a hand-made child that
// leaves every handshake unanswered for a while: the table goes again every
// 800 ms, and the start first after 80 ms, then every 800 ms, in real time,
// as a copy in a window would. (A headless copy's clock moves on by the time
// its waits give the peer.)
TEST_F(NetworkRun, AHeadlessParentResendsOnTheHandshakesCadence) {
  RawPeer child;
  ASSERT_TRUE(child.Listen());
  std::thread copy([&] { RunCopy("copy", "join 127.0.0.1:" + std::to_string(child.Port()), "--frames 2000", 30); });
  ASSERT_TRUE(child.AcceptJoiner(10000));
  child.SendPlayer(PeerPlayer);
  std::vector<uint8_t> hello;
  ASSERT_TRUE(child.AwaitKind("hello", 10000, &hello));
  child.Send(hello);
  const auto arrivals = [&](const char* kind, int count) {
    std::vector<Clock::time_point> at;
    while (static_cast<int>(at.size()) < count && child.AwaitKind(kind, 3000)) at.push_back(Clock::now());
    return at;
  };
  const std::vector<Clock::time_point> tables = arrivals("rnd", 3);
  child.Send(e2e::Image("send"));
  const std::vector<Clock::time_point> starts = arrivals("start", 3);
  child.Close();
  copy.join();
  ASSERT_EQ(tables.size(), 3u);
  ASSERT_EQ(starts.size(), 3u);
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_GE(MsBetween(tables[i - 1], tables[i]), 600) << i;
    EXPECT_LE(MsBetween(tables[i - 1], tables[i]), 1000) << i;
  }
  EXPECT_LE(MsBetween(starts[0], starts[1]), 250);
  EXPECT_GE(MsBetween(starts[1], starts[2]), 600);
  EXPECT_LE(MsBetween(starts[1], starts[2]), 1000);
}

}  // namespace
