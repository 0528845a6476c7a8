// The title says PRESS START: fire, the start key (Enter) and a click each
// leave it for the game screen; a start key still held when the title comes
// back does not.
#include "tests/e2e/e2e_run.h"

namespace e2e {
namespace {

TEST_F(GameRun, FireStartKeyAndClickEachStartAGameFromTheTitle) {
  const char* ways[] = {"10 down space\n12 up space\n", "10 down enter\n12 up enter\n", "10 click 160 120\n"};
  for (const char* way : ways) {
    WriteScript("start.txt", way);
    ASSERT_EQ(Run("home", "--frames 40 --script " + Path("start.txt").string() + Records("start")), 0);
    const std::vector<TraceLine> trace = ReadTrace(Path("start.trace"));
    const uint32_t select = FirstFrameOf(trace, "select");
    EXPECT_GT(select, 10u) << way;
    EXPECT_LT(select, 16u) << way;
  }
}

TEST_F(GameRun, StartKeyHeldFromBeforeTheTitleWaitsForItsRelease) {
  // Held from the logo on: the title plays on; pressed again, it starts.
  WriteScript("held.txt", "1 down enter\n60 up enter\n70 down enter\n72 up enter\n");
  ASSERT_EQ(Run("home", "--frames 90 --script " + Path("held.txt").string() + Records("held")), 0);
  const std::vector<TraceLine> trace = ReadTrace(Path("held.trace"));
  const uint32_t select = FirstFrameOf(trace, "select");
  EXPECT_GT(select, 70u);
  EXPECT_LT(select, 76u);
}

}  // namespace
}  // namespace e2e
