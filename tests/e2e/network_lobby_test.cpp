// Two copies find each other through the lobby settings.
#include "tests/e2e/network_run.h"

namespace {

using e2e::NetworkRun;
using e2e::ReadText;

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

TEST_F(NetworkRun, UnreadableLobbySettingsFallBackToTheAbortMessage) {
  EXPECT_EQ(RunCopy("odd", "visit 127.0.0.1:1", "--frames 150", 30), 0);
  const std::string err = ReadText(Path("odd.err"));
  EXPECT_NE(err.find("TIDEPOP_LOBBY"), std::string::npos) << err;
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
