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

TEST_F(NetworkRun, UnreadableLobbySettingsFallBackToTheAbortMessage) {
  EXPECT_EQ(RunCopy("odd", "visit 127.0.0.1:1", "--frames 150", 30), 0);
  const std::string err = ReadText(Path("odd.err"));
  EXPECT_NE(err.find("TIDEPOP_LOBBY"), std::string::npos) << err;
  EXPECT_NE(err.find("Abort Network Play Initialize"), std::string::npos) << err;
}

}  // namespace
