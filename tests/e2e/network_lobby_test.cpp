// Two copies find each other through the lobby settings; the lobby's waits
// show where they wait and for how long, and end on Escape or after 16 s.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/network_run.h"

namespace {

using e2e::NetworkRun;
using e2e::ReadText;

// A host on loopback that accepts every connection and never says a word.
class MuteHost {
 public:
  MuteHost() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof at;
    bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at);
    listen(fd_, 16);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size);
    port_ = ntohs(at.sin_port);
    thread_ = std::thread([this] {
      while (!stop_) {
        pollfd wait{fd_, POLLIN, 0};
        if (poll(&wait, 1, 50) == 1) accepted_.push_back(accept(fd_, nullptr, nullptr));
      }
    });
  }
  ~MuteHost() {
    stop_ = true;
    thread_.join();
    for (int fd : accepted_) close(fd);
    close(fd_);
  }
  uint16_t Port() const { return port_; }
  size_t Accepted() const { return accepted_.size(); }

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::vector<int> accepted_;
  std::thread thread_;
};

// Each second of the lobby's wait is one frame of its screen.
size_t LobbyWaitFrames(const std::vector<e2e::TraceLine>& trace) {
  size_t frames = 0;
  for (const e2e::TraceLine& line : trace) frames += line.screen == "lobbywait" ? 1 : 0;
  return frames;
}

TEST_F(NetworkRun, LobbySettingsConnectBothCopies) {
  const Pair run = RunPair("--frames 300", "--frames 300", 60);
  EXPECT_EQ(run.host, 0) << ReadText(Path("host.err"));
  EXPECT_EQ(run.joiner, 0) << ReadText(Path("joiner.err"));
  for (const char* copy : {"host.err", "joiner.err"}) {
    EXPECT_EQ(ReadText(Path(copy)).find("Abort Network Play Initialize"), std::string::npos) << ReadText(Path(copy));
  }
}

TEST_F(NetworkRun, LobbyOverIpv6PlaysRounds) {
  const Pair run = RunPair("--autoplay=1 --frames 300 --trace " + Path("host.trace").string(),
                           "--autoplay=1 --frames 300 --trace " + Path("joiner.trace").string(), 60, 0, "", "::1");
  EXPECT_EQ(run.host, 0) << ReadText(Path("host.err"));
  EXPECT_EQ(run.joiner, 0) << ReadText(Path("joiner.err"));
  for (const char* copy : {"host.trace", "joiner.trace"}) {
    EXPECT_GT(e2e::ScreenRuns(e2e::ReadTrace(Path(copy))).size(), 0u);
    EXPECT_NE(e2e::FirstFrameOf(e2e::ReadTrace(Path(copy)), "netvs"), 0u) << copy;
  }
}

// A host that takes the connection and never answers: the join tries again
// until its 16 seconds are up, its screen counting them down, and gives up
// as any lobby failure does (to the dialogs, which a run without input
// cancels). The bound is the wait itself, hence the test's length.
TEST_F(NetworkRun, AJoinToAHostThatNeverAnswersGivesUpWithinSixteenSeconds) {
  MuteHost host;
  const auto begun = std::chrono::steady_clock::now();
  EXPECT_EQ(RunCopy("joiner", "join 127.0.0.1:" + std::to_string(host.Port()),
                    "--frames 40 --trace " + Path("joiner.trace").string(), 40),
            0);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun);
  const std::string err = ReadText(Path("joiner.err"));
  EXPECT_NE(err.find("Abort Network Play Initialize"), std::string::npos) << err;
  EXPECT_LT(took.count(), 19000);
  EXPECT_GE(took.count(), 15500);
  // Several attempts, each cut at the host's silence, and a frame a second.
  EXPECT_GE(host.Accepted(), 3u);
  const size_t frames = LobbyWaitFrames(e2e::ReadTrace(Path("joiner.trace")));
  EXPECT_GE(frames, 15u);
  EXPECT_LE(frames, 17u);
}

// Escape ends the lobby's wait at once, the host's and the joiner's alike.
TEST_F(NetworkRun, EscapeEndsTheLobbysWait) {
  MuteHost mute;
  // Frame 5 is the wait's second second; the tap is over by the look.
  WriteScript("escape.txt", "5 down escape\n5 up escape\n");
  for (const std::string& lobby : {"create 127.0.0.1:" + std::to_string(e2e::FreeLoopbackPort()),
                                   "join 127.0.0.1:" + std::to_string(mute.Port())}) {
    SCOPED_TRACE(lobby);
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_EQ(RunCopy("copy", lobby,
                      "--frames 40 --script " + Path("escape.txt").string() + " --trace " +
                          Path("copy.trace").string() + " --draw-log " + Path("copy.draw").string(),
                      30),
              0);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun);
    EXPECT_LT(took.count(), 4000);
    EXPECT_NE(ReadText(Path("copy.err")).find("Abort Network Play Initialize"), std::string::npos);
    EXPECT_EQ(LobbyWaitFrames(e2e::ReadTrace(Path("copy.trace"))), 2u);
    // The wait's lines, the address under its caption, stand centred on the screen.
    const std::string address = lobby.substr(lobby.find(' ') + 1);
    int centred = 0;
    std::istringstream drawn(ReadText(Path("copy.draw")));
    for (std::string line; std::getline(drawn, line);) {
      std::istringstream words(line);
      std::string frame, kind, text;
      int left = 0, top = 0, right = 0, bottom = 0;
      words >> frame >> kind >> left >> top >> right >> bottom;
      std::getline(words >> std::ws, text);
      if (kind != "text" || (text != address && text != "WAITING FOR THE OTHER PLAYER")) continue;
      ++centred;
      EXPECT_EQ(left + right, 320) << line;
    }
    EXPECT_EQ(centred, 4) << ReadText(Path("copy.draw"));
  }
}

TEST_F(NetworkRun, UnreadableLobbySettingsFallBackToTheAbortMessage) {
  EXPECT_EQ(RunCopy("odd", "visit 127.0.0.1:1", "--frames 150", 30), 0);
  const std::string err = ReadText(Path("odd.err"));
  EXPECT_NE(err.find("TIDEPOP_LOBBY"), std::string::npos) << err;
  EXPECT_NE(err.find("Abort Network Play Initialize"), std::string::npos) << err;
}

// Leaving the session list without a session is no network game: the game
// says network play was given up and goes on to its title, as after any
// other failed set-up.
TEST_F(NetworkRun, CancellingTheSessionListAbortsNetworkPlay) {
  WriteScript("cancel.txt", "@200 down enter\n@202 up enter\n@210 type :" + std::to_string(e2e::FreeLoopbackPort()) +
                                "\n@215 down enter\n@217 up enter\n"
                                "@450 down escape\n@452 up escape\n");
  EXPECT_EQ(RunCopy("copy", "", "--frames 150 --script " + Path("cancel.txt").string(), 30), 0);
  const std::string err = ReadText(Path("copy.err"));
  EXPECT_NE(err.find("Abort Network Play Initialize"), std::string::npos) << err;
}

// Without lobby settings the dialogs find the session: one copy creates it
// (refusing an empty name first), the other lists it and joins. The session
// list has nothing to show before its first refresh after 3 seconds.
TEST_F(NetworkRun, DialogsCreateAndJoinASession) {
  port_ = e2e::FreeLoopbackPort();
  const std::string port = std::to_string(port_);
  // The dialogs come up after the logo, by tick 150; nothing is presented
  // meanwhile, so the lines are timed in ticks.
  WriteScript("create.txt",
              "@200 down enter\n@202 up enter\n"  // TCP/IP
              "@210 type :" +
                  port +
                  "\n@215 down enter\n@217 up enter\n"  // this machine's port
                  "@450 type c\n"                       // Create Session
                  "@460 down enter\n@462 up enter\n"    // an empty name stays
                  "@470 type harbour\n@475 down enter\n@477 up enter\n");
  WriteScript("join.txt",
              "@200 down enter\n@202 up enter\n"
              "@210 type 127.0.0.1:" +
                  port +
                  "\n@215 down enter\n@217 up enter\n"
                  "@1500 type j\n");  // Join the listed session
  const std::string common = " --autoplay=1 --frames 400 --state ";
  int host = -1, joiner = -1;
  std::thread creating([&] {
    host = RunCopy("host", "", "--script " + Path("create.txt").string() + common + Path("host.state").string(), 60);
  });
  joiner = RunCopy("joiner", "", "--script " + Path("join.txt").string() + common + Path("joiner.state").string(), 60);
  creating.join();
  EXPECT_EQ(host, 0) << ReadText(Path("host.err"));
  EXPECT_EQ(joiner, 0) << ReadText(Path("joiner.err"));
  const auto hostFrames = e2e::NetworkRoundSides(Path("host.state"));
  const auto joinerFrames = e2e::NetworkRoundSides(Path("joiner.state"));
  size_t mirrored = 0;
  for (const auto& [frame, sides] : hostFrames) {
    const auto other = joinerFrames.find(frame);
    if (other != joinerFrames.end() && sides[0] == other->second[1] && sides[1] == other->second[0]) ++mirrored;
  }
  EXPECT_GT(mirrored, 200u) << ReadText(Path("host.err")) << ReadText(Path("joiner.err"));
}

}  // namespace
