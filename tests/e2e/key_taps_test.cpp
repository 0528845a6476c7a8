// Quick taps through the harness: every key goes down and up again on the
// same script frame (or tick), as a tap shorter than a frame reaches the
// game, and still counts once, on every screen that reads keys.
#include "tests/e2e/e2e_run.h"

namespace e2e {
namespace {

std::string TapLines(const char* timePrefix, uint32_t time, const char* key) {
  std::ostringstream lines;
  lines << timePrefix << time << " down " << key << '\n' << timePrefix << time << " up " << key << '\n';
  return lines.str();
}
std::string Tap(uint32_t frame, const char* key) { return TapLines("", frame, key); }
std::string TapAtTick(uint32_t tick, const char* key) { return TapLines("@", tick, key); }

// Fire on the title, left and fire on the game screen (puzzle), fire on the
// course screen and on the route map: all of them taps.
const std::string TappedStart =
    Tap(10, "space") + Tap(20, "left") + Tap(26, "space") + Tap(90, "space") + Tap(130, "space");

class KeyTaps : public GameRun {
 protected:
  // The tapped start played into the puzzle round: the frame the round shows
  // first, and the trace.
  uint32_t RoundStart(std::vector<TraceLine>& trace) {
    WriteScript("start.txt", TappedStart);
    EXPECT_EQ(Run("home", "--frames 400 --script " + Path("start.txt").string() + Records("start")), 0);
    trace = ReadTrace(Path("start.trace"));
    const std::vector<std::string> expected = {"loading", "logo", "title", "select", "route", "puzzle"};
    EXPECT_EQ(FirstScreenRuns(trace, expected.size()), expected);
    return FirstFrameOf(trace, "puzzle");
  }
  // Effects n requested in frames [from, to).
  int Effects(const std::string& log, int n, uint32_t from, uint32_t to) {
    int count = 0;
    for (const SoundLine& s : ReadSounds(Path(log))) {
      if (s.kind == "effect" && s.number == n && s.frame >= from && s.frame < to) ++count;
    }
    return count;
  }
};

TEST_F(KeyTaps, ATapCountsOnceInTheSelectionScreensAndTheRound) {
  std::vector<TraceLine> trace;
  const uint32_t round = RoundStart(trace);
  ASSERT_GT(round, 100u);
  // In the round: fire, then left; the round's own effects come from the
  // shot (1) and the launcher turning (18), one each.
  const uint32_t fire = round + 40, turn = round + 60;  // after "GO"
  WriteScript("round.txt", TappedStart + Tap(fire, "space") + Tap(turn, "left"));
  ASSERT_EQ(Run("home",
                "--frames " + std::to_string(turn + 10) + " --script " + Path("round.txt").string() + Records("round")),
            0);
  struct Case {
    const char* what;
    int effect;
    uint32_t at;
  };
  for (const Case& c : {Case{"fire", 1, fire}, Case{"left", 18, turn}}) {
    EXPECT_EQ(Effects("start.sounds", c.effect, c.at - 2, c.at + 4), 0) << c.what << " without the tap";
    EXPECT_EQ(Effects("round.sounds", c.effect, c.at - 2, c.at + 4), 1) << c.what;
  }
}

// The pause menu walked with taps: Escape pauses, Alt enters the bar, three
// downs reach "Return to Demonstration" and Enter chooses it; or one more
// Escape tap resumes the round.
TEST_F(KeyTaps, ATapCountsOnceInThePauseAndItsMenu) {
  std::vector<TraceLine> trace;
  const uint32_t round = RoundStart(trace);
  ASSERT_GT(round + 20, 0u);
  ASSERT_GE(trace.size(), round + 20);
  const uint32_t pause = round + 20, t = trace[pause - 1].tick;
  struct Case {
    const char* name;
    std::string taps;
    const char* screenAfter;
  };
  const Case cases[] = {
      {"menu",
       TapAtTick(t + 30, "alt") + TapAtTick(t + 35, "down") + TapAtTick(t + 40, "down") + TapAtTick(t + 45, "down") +
           TapAtTick(t + 50, "enter"),
       "logo"},
      {"resume", TapAtTick(t + 40, "escape"), "puzzle"},
  };
  for (const Case& c : cases) {
    WriteScript(std::string(c.name) + ".txt", TappedStart + Tap(pause, "escape") + c.taps);
    ASSERT_EQ(RunWithin(60, "home",
                        "--ticks " + std::to_string(t + 200) + " --script " +
                            Path(std::string(c.name) + ".txt").string() + Records(c.name)),
              0)
        << c.name;
    const std::vector<TraceLine> after = ReadTrace(Path(std::string(c.name) + ".trace"));
    ASSERT_GT(after.size(), pause + 1) << c.name << ": the pause never ended";
    // Frame `pause` + 1 is the one that says PAUSE; the next one comes after it.
    EXPECT_GE(after[pause + 1].tick, t + 30) << c.name;
    EXPECT_LT(after[pause + 1].tick, t + 70) << c.name;
    EXPECT_EQ(after[pause + 1].screen, c.screenAfter) << c.name;
  }
}

// The name entry after a game: right, right, fire, fire, right, fire, each a
// tap on a frame of its own, pick C, A and B.
TEST_F(KeyTaps, ATapCountsOnceInTheNameEntry) {
  MakeHome("home", 2, true);
  const fs::path base = Path("base-home");
  fs::copy(Path("home"), base, fs::copy_options::recursive);
  const std::string holdFire =
      "10 down space\n12 up space\n20 down left\n22 up left\n26 down space\n28 up space\n"
      "90 down space\n92 up space\n130 down space\n";
  WriteScript("hold.txt", holdFire);
  ASSERT_EQ(Run("home", "--frames 3000 --script " + Path("hold.txt").string() + Records("hold")), 0);
  const uint32_t ranking = FirstFrameOf(ReadTrace(Path("hold.trace")), "ranking");
  ASSERT_GT(ranking, 0u);
  fs::remove_all(Path("home"));
  fs::copy(base, Path("home"), fs::copy_options::recursive);
  WriteScript("name.txt", holdFire + std::to_string(ranking - 3) + " up space\n" + Tap(ranking + 2, "right") +
                              Tap(ranking + 3, "right") + Tap(ranking + 5, "space") + Tap(ranking + 7, "space") +
                              Tap(ranking + 9, "right") + Tap(ranking + 11, "space"));
  ASSERT_EQ(Run("home", "--frames " + std::to_string(ranking + 30) + " --script " + Path("name.txt").string()), 0);
  const std::string file = OptionFile("home");
  ASSERT_GE(file.size(), 80u);
  EXPECT_EQ(file.substr(76, 3), "CAB");
}

}  // namespace
}  // namespace e2e
