// A network game recorded on both copies, each played back alone, offline:
// each gives its own copy's frames frame for frame, a pause one copy started
// (and the other followed) included.
#include <map>

#include "tests/e2e/network_run.h"

namespace e2e {
namespace {

std::map<uint32_t, std::string> TraceByFrame(const fs::path& trace) {
  std::map<uint32_t, std::string> lines;
  for (const TraceLine& line : ReadTrace(trace)) {
    lines[line.frame] = std::to_string(line.tick) + " " + line.frameHash + " " + line.stateHash + " " + line.screen;
  }
  return lines;
}

TEST_F(NetworkRun, EachCopysRecordingPlaysItsFramesBackOffline) {
  constexpr int Frames = 900;
  // The joiner pauses at frame 300; its menu ends the pause on both copies.
  WriteScript("presses.txt", RandomPresses(Frames, 6, 54321) + "300 down escape\n301 up escape\n@3000 menu 40002\n");
  const auto records = [this](const std::string& copy) {
    return " --frames " + std::to_string(Frames) + " --trace " + Path(copy + ".trace").string() + " --record " +
           Path(copy + ".replay").string();
  };
  const Pair run =
      RunPair("--autoplay=1" + records("host"), "--script " + Path("presses.txt").string() + records("joiner"), 60);
  ASSERT_EQ(run.host, 0) << ReadText(Path("host.err"));
  ASSERT_EQ(run.joiner, 0) << ReadText(Path("joiner.err"));
  for (const std::string copy : {"host", "joiner"}) {
    const std::string command = "timeout 60 " + std::string(TIDEPOP_BINARY_DIR) + "/tidepop --headless --home " +
                                Path("offline").string() + " --data " + Path("pack").string() + " --replay " +
                                Path(copy + ".replay").string() + " --trace " + Path(copy + "-played.trace").string() +
                                " >" + Path("played.out").string() + " 2>" + Path("played.err").string();
    ASSERT_EQ(std::system(command.c_str()), 0) << copy << ": " << ReadText(Path("played.err"));
    EXPECT_NE(ReadText(Path("played.out")).find("END OF REPLAY"), std::string::npos) << copy;
    const auto recorded = TraceByFrame(Path(copy + ".trace"));
    const auto played = TraceByFrame(Path(copy + "-played.trace"));
    ASSERT_FALSE(played.empty()) << copy;
    size_t rounds = 0;
    for (const auto& [frame, line] : played) {
      ASSERT_EQ(line, recorded.count(frame) ? recorded.at(frame) : "(none)") << copy << " frame " << frame;
      rounds += line.ends_with(" netvs") ? 1 : 0;
    }
    // To the recorded run's end: its frame limit, or the other copy's end
    // seen first.
    EXPECT_EQ(played.rbegin()->first, recorded.rbegin()->first) << copy;
    EXPECT_GE(played.rbegin()->first, static_cast<uint32_t>(Frames - 5)) << copy;
    EXPECT_GT(rounds, 500u) << copy;
    // The pause is among the frames played: one frame took its time.
    uint32_t longest = 0, last = 0;
    for (const auto& [frame, line] : played) {
      const uint32_t tick = static_cast<uint32_t>(std::stoul(line));
      if (last != 0 && tick - last > longest) longest = tick - last;
      last = tick;
    }
    EXPECT_GT(longest, 100u) << copy;
  }
}

}  // namespace
}  // namespace e2e
