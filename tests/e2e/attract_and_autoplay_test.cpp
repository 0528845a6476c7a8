// The attract cycle, an untouched selection and an autoplayed short course,
// each through the harness.
#include <cstring>

#include "tests/e2e/e2e_run.h"

namespace e2e {
namespace {

TEST_F(GameRun, AttractCycleRunsFromLogoBackToLogo) {
  ASSERT_EQ(Run("home", "--frames 2100 --trace " + Path("cycle.trace").string()), 0) << ReadText(Path("run.err"));
  const std::vector<std::string> expected = {"loading", "logo",  "title",  "intro", "demo", "title", "howto",
                                             "ranking", "intro", "demovs", "scene", "logo", "title"};
  EXPECT_EQ(FirstScreenRuns(ReadTrace(Path("cycle.trace")), expected.size()), expected);
}

TEST_F(GameRun, UntouchedSelectionConfirmsVsCpuAndItsSecondCourse) {
  WriteScript("start.txt", "10 down space\n12 up space\n");
  ASSERT_EQ(Run("home", "--frames 900 --script " + Path("start.txt").string() + Records("idle")), 0);
  const std::vector<TraceLine> trace = ReadTrace(Path("idle.trace"));
  const uint32_t select = FirstFrameOf(trace, "select");
  ASSERT_GT(select, 0u);
  // The two confirmations (effect 11): the game screen's when its TIME runs
  // out after 1741 ticks, the course screen's as long after the slide.
  std::vector<uint32_t> confirms;
  for (const SoundLine& s : ReadSounds(Path("idle.sounds"))) {
    if (s.kind == "effect" && s.number == 11) confirms.push_back(s.frame);
  }
  ASSERT_GE(confirms.size(), 2u);
  const uint32_t tickAtConfirm = trace[confirms[0] - 1].tick - trace[select - 1].tick;
  EXPECT_GE(tickAtConfirm, 1741u - 10);
  EXPECT_LE(tickAtConfirm, 1741u + 10);
  // 20 frames of blinking, 21 of the slide, then the same wait again.
  EXPECT_NEAR(static_cast<double>(confirms[1] - confirms[0]), 19 + 21 + 348, 3);
  // The VS CPU game follows: its first stage's walk across the world map.
  const uint32_t after = FirstFrameOf(trace, "walk", confirms[1]);
  EXPECT_GT(after, confirms[1]);
  EXPECT_LT(after, confirms[1] + 25);
}

TEST_F(GameRun, AKeyStillHeldWhenTimeRunsOutConfirmsAnyway) {
  // Left moves the game screen to puzzle and is never let go: both screens
  // still confirm when their TIME runs out, and the route map follows.
  WriteScript("held.txt", "10 down space\n12 up space\n20 down left\n");
  ASSERT_EQ(Run("home", "--frames 900 --script " + Path("held.txt").string() + Records("held")), 0);
  int confirms = 0;
  for (const SoundLine& s : ReadSounds(Path("held.sounds"))) confirms += s.kind == "effect" && s.number == 11;
  EXPECT_EQ(confirms, 2);
  const std::vector<std::string> expected = {"loading", "logo", "title", "select", "route"};
  EXPECT_EQ(FirstScreenRuns(ReadTrace(Path("held.trace")), expected.size()), expected);
}

TEST_F(GameRun, AutoplayFinishesTheShortCourse) {
  MakeHome("home", 1, false);
  // Puzzle, then course 1 (up from the middle): five rounds without a route map.
  WriteScript("short.txt",
              "10 down space\n12 up space\n20 down left\n22 up left\n26 down space\n28 up space\n"
              "80 down up\n82 up up\n90 down space\n92 up space\n");
  ASSERT_EQ(Run("home", "--autoplay --frames 6000 --script " + Path("short.txt").string() + Records("short")), 0);
  const std::vector<TraceLine> trace = ReadTrace(Path("short.trace"));
  const std::vector<std::string> expected = {"loading",  "logo",    "title",    "select", "puzzle",
                                             "complete", "ranking", "gameover", "logo"};
  EXPECT_EQ(FirstScreenRuns(trace, expected.size()), expected);
  const std::string state = ReadText(Path("short.state"));
  for (int round = 1; round <= 5; ++round) {
    EXPECT_NE(state.find(" puzzle mode 0 layout 1 round " + std::to_string(round) + "\n"), std::string::npos) << round;
  }
  // The finished course is ranked first, as "ALL" (round 0), with no name typed.
  const std::string file = OptionFile("home");
  ASSERT_EQ(file.size(), 212u);
  int32_t score = 0;
  int16_t round = -1;
  std::memcpy(&score, file.data() + 72, 4);
  std::memcpy(&round, file.data() + 80, 2);
  EXPECT_GT(score, 1000);
  EXPECT_EQ(round, 0);
  EXPECT_EQ(std::string(file.data() + 76, 3), "   ");
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

TEST_F(GameRun, ReturnToDemonstrationLeavesWithoutRanking) {
  MakeHome("home", 2, true);
  const std::string start =
      "10 down space\n12 up space\n20 down left\n22 up left\n26 down space\n28 up space\n"
      "90 down space\n92 up space\n130 down space\n132 up space\n";
  WriteScript("play.txt", start);
  ASSERT_EQ(Run("home", "--frames 250 --script " + Path("play.txt").string() + Records("play")), 0);
  const std::vector<TraceLine> play = ReadTrace(Path("play.trace"));
  ASSERT_EQ(play.size(), 250u);
  ASSERT_EQ(play.back().screen, "puzzle");
  // The same game paused in mid-round, and the menu's "Return to Demonstration".
  const uint32_t t = play.back().tick;
  WriteScript("leave.txt", start + "@" + std::to_string(t + 2) + " down escape\n@" + std::to_string(t + 6) +
                               " up escape\n@" + std::to_string(t + 30) + " menu 40004\n");
  ASSERT_EQ(Run("home", "--frames 400 --script " + Path("leave.txt").string() + Records("leave")), 0);
  const std::vector<std::string> expected = {"loading", "logo", "title", "select", "route", "puzzle", "logo"};
  EXPECT_EQ(FirstScreenRuns(ReadTrace(Path("leave.trace")), expected.size()), expected);
  // Nothing was ranked: the option file is the one the home began with.
  int32_t score = -1;
  std::memcpy(&score, OptionFile("home").data() + 72, 4);
  EXPECT_EQ(score, 0);
}

}  // namespace
}  // namespace e2e
