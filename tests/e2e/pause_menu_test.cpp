// The pause, its menu and the resume, played through the harness during the
// attract cycle's puzzle demonstration.
#include "tests/e2e/e2e_run.h"

namespace e2e {
namespace {

constexpr uint32_t PauseFrame = 200;  // inside the demonstration

class PauseMenu : public GameRun {
 protected:
  // The clock tick at which frame PauseFrame is presented: the pause's script
  // lines are timed in ticks, because no frame is presented while it lasts.
  uint32_t PauseTick() {
    EXPECT_EQ(Run("base", "--frames " + std::to_string(PauseFrame) + " --trace " + Path("base.trace").string()), 0);
    const std::vector<TraceLine> trace = ReadTrace(Path("base.trace"));
    EXPECT_EQ(trace.size(), PauseFrame);
    if (trace.size() != PauseFrame) return 0;
    EXPECT_EQ(trace.back().screen, "demo");
    return trace.back().tick;
  }
  // Escape pressed at PauseFrame and let go 20 ticks on, then the lines given
  // at their tick offsets from the pause.
  std::string PauseScript(const std::vector<std::pair<uint32_t, std::string>>& lines) {
    const uint32_t t = PauseTick();
    std::ostringstream script;
    script << PauseFrame << " down escape\n@" << t + 20 << " up escape\n";
    for (const auto& [offset, line] : lines) script << '@' << t + offset << ' ' << line << '\n';
    return script.str();
  }
};

TEST_F(PauseMenu, CreditsChangedInTheMenuShowOnTheFirstFrameAfterIt) {
  // Two homes, one on 6 credits and one on 9; both choose "9" in the pause.
  MakeHome("six", 3, false);
  MakeHome("nine", 4, false);
  WriteScript("credits.txt", PauseScript({{40, "menu 40014"}, {60, "menu 40002"}}));
  for (const char* home : {"six", "nine"}) {
    ASSERT_EQ(Run(home, "--frames 240 --script " + Path("credits.txt").string() + " --trace " +
                            Path(std::string(home) + ".trace").string()),
              0);
  }
  const std::vector<TraceLine> six = ReadTrace(Path("six.trace")), nine = ReadTrace(Path("nine.trace"));
  ASSERT_EQ(six.size(), 240u);
  ASSERT_EQ(nine.size(), 240u);
  // Before the pause the credit lines differ (frame PauseFrame + 1 is the
  // frozen one that says PAUSE); from the first frame after it the
  // demonstrations look the same, credit line and all.
  EXPECT_NE(six[PauseFrame - 1].frameHash, nine[PauseFrame - 1].frameHash);
  for (size_t i = PauseFrame + 1; i < six.size(); ++i) {
    ASSERT_EQ(six[i].screen, "demo") << six[i].frame;
    EXPECT_EQ(six[i].frameHash, nine[i].frameHash) << "frame " << six[i].frame;
  }
}

TEST_F(PauseMenu, OneEscapeResumesAfterTheMenuWasUsed) {
  // The bar armed with Alt and the Options popup opened with O; then one
  // press of Escape, and the demonstration goes on.
  WriteScript("resume.txt",
              PauseScript({{30, "down alt"}, {31, "up alt"}, {35, "type o"}, {40, "down escape"}, {42, "up escape"}}));
  ASSERT_EQ(
      Run("home", "--frames 240 --script " + Path("resume.txt").string() + " --trace " + Path("resume.trace").string()),
      0);
  const std::vector<TraceLine> trace = ReadTrace(Path("resume.trace"));
  ASSERT_EQ(trace.size(), 240u);
  // The frame after the one that says PAUSE comes as soon as the Escape is
  // let go, 42 ticks into the pause.
  const uint32_t gap = trace[PauseFrame + 1].tick - trace[PauseFrame].tick;
  EXPECT_GE(gap, 42u);
  EXPECT_LT(gap, 60u);
}

TEST_F(PauseMenu, ABoxAskedForOutsideThePauseStillEndsTheRunAtItsLimit) {
  // A script's menu line can bring up About or Keys in the middle of the
  // logo, with no pause around it; the run's limits must end it all the same.
  for (const char* box : {"40031", "40036"}) {
    WriteScript("box.txt", std::string("@100 menu ") + box + "\n");
    for (const char* limit : {"--frames 60", "--ticks 1500"}) {
      SCOPED_TRACE(std::string(box) + " " + limit);
      ASSERT_EQ(RunWithin(60, "home",
                          std::string(limit) + " --script " + Path("box.txt").string() + " --trace " +
                              Path("box.trace").string()),
                0);
      const std::vector<TraceLine> trace = ReadTrace(Path("box.trace"));
      ASSERT_FALSE(trace.empty());
      EXPECT_LT(trace.back().tick, 200u) << "the box was not up";
    }
  }
}

// Every way of closing the window ends the game in order within a second
// (62 ticks), paused or not, with the menu or a box up or not: the options
// chosen in the run are saved, which only the orderly exit does (a run the
// harness ends at its --ticks limit saves nothing). Under a window manager
// Alt+F4 reaches the game as Alt going down, the close, then Alt coming up,
// the F4 having gone to the manager; the title-bar button, the manager's
// close and SIGTERM or SIGINT (through SDL) are the close alone.
TEST_F(PauseMenu, EveryWayOfClosingEndsTheGameInOrderWithinASecond) {
  MakeHome("base", 3, false);  // six credits; the run chooses nine
  const uint32_t t = PauseTick();
  ASSERT_GT(t, 0u);
  const std::string altF4 = "down alt\n@{c} close\n@{c} up alt\n";
  // About by the keyboard: Alt, A for its title, O for its item; then OK.
  const std::string about = "@{t30} down alt\n@{t30} up alt\n@{t34} type a\n@{t36} type o\n";
  const std::string okByKeyboard = "@{t44} down enter\n@{t44} up enter\n";
  struct Case {
    const char* name;
    bool paused;
    std::string lines;  // after the pause (or the pause's frame); {c} is the close's tick
  };
  const Case cases[] = {
      {"close, not paused", false, "@{c} close\n"},
      {"Alt+F4, not paused", false, "@{c} " + altF4},
      {"close, paused", true, "@{c} close\n"},
      {"Alt+F4, paused", true, "@{c} " + altF4},
      {"Alt+F4 with the menu open", true,
       "@{t30} down alt\n@{t30} up alt\n@{t34} down down\n@{t34} up down\n@{c} " + altF4},
      {"close with the About box up", true, about + "@{c} close\n"},
      {"Alt+F4 with the About box up", true, about + "@{c} " + altF4},
      {"Alt+F4 after the About box", true, about + okByKeyboard + "@{c} " + altF4},
  };
  const uint32_t close = t + 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string lines = c.lines;
    for (const auto& [mark, tick] : {std::pair<std::string, uint32_t>{"{c}", close},
                                     {"{t30}", t + 30},
                                     {"{t34}", t + 34},
                                     {"{t36}", t + 36},
                                     {"{t44}", t + 44}}) {
      for (size_t at = lines.find(mark); at != std::string::npos; at = lines.find(mark)) {
        lines.replace(at, mark.size(), std::to_string(tick));
      }
    }
    const std::string pause =
        c.paused ? std::to_string(PauseFrame) + " down escape\n@" + std::to_string(t + 20) + " up escape\n"
                 : std::string();
    WriteScript("close.txt", pause + "@" + std::to_string(t + 25) + " menu 40014\n" + lines);
    fs::remove_all(Path("home"));
    fs::copy(Path("base"), Path("home"), fs::copy_options::recursive);
    ASSERT_EQ(
        RunWithin(30, "home", "--ticks " + std::to_string(close + 62) + " --script " + Path("close.txt").string()), 0);
    const std::string saved = OptionFile("home");
    ASSERT_GE(saved.size(), 6u);
    EXPECT_EQ(saved[4], 4) << "the options chosen were not saved: the game did not end in order";
  }
}

}  // namespace
}  // namespace e2e
