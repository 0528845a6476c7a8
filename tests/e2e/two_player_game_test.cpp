// The two-player game through the harness, on the shipped standard VS map:
// chosen from the title, its rounds named "versus", free play on the credit
// line, and its two endings: a countdown left alone goes to the game-over
// scene without a ranking entry, and with the computer on both sides every
// countdown is answered and the matches go on.
#include <fstream>

#include "tests/e2e/e2e_run.h"

namespace e2e {
namespace {

// Fire on the title, right to the two-player game and fire, fire on the
// course screen (course 2: the standard map every round).
constexpr const char* ChooseTwoPlayers =
    "10 down space\n12 up space\n"
    "20 down right\n22 up right\n26 down space\n28 up space\n"
    "90 down space\n92 up space\n";

class TwoPlayerRun : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    MakeTwoPlayerHome("home");
    WriteScript("start.txt", ChooseTwoPlayers);
  }
  static int Count(const std::vector<SoundLine>& sounds, const std::string& kind, int number) {
    int n = 0;
    for (const SoundLine& s : sounds) n += s.kind == kind && s.number == number ? 1 : 0;
    return n;
  }
};

TEST_F(TwoPlayerRun, CountdownLeftAloneEndsInTheGameOverSceneWithoutARanking) {
  const std::string before = OptionFile("home");
  // The computer plays player 1; player 2's launcher fires by itself.
  ASSERT_EQ(Run("home", "--autoplay --frames 2200 --script " + Path("start.txt").string() + Records("alone")), 0)
      << ReadText(Path("run.err"));
  const std::vector<TraceLine> trace = ReadTrace(Path("alone.trace"));
  const std::vector<std::string> expected = {"loading", "logo", "title", "select", "versus", "gameover", "logo"};
  EXPECT_EQ(FirstScreenRuns(trace, expected.size()), expected);
  // From the rounds to the end of the game-over scene (the next logo).
  const uint32_t gameOver = FirstFrameOf(trace, "gameover");
  const uint32_t nextLogo = FirstFrameOf(trace, "logo", gameOver);  // trace lines from the scene's second on
  std::vector<SoundLine> sounds;
  for (const SoundLine& s : ReadSounds(Path("alone.sounds")))
    if (s.frame >= FirstFrameOf(trace, "versus") && s.frame < nextLogo) sounds.push_back(s);
  EXPECT_EQ(Count(sounds, "effect", 26), 1);  // one round, one match
  EXPECT_GE(Count(sounds, "music", 11), 1);   // the countdown
  EXPECT_EQ(Count(sounds, "effect", 11), 0);  // nobody took it
  EXPECT_EQ(Count(sounds, "music", 20), 1);   // the game-over scene
  EXPECT_EQ(OptionFile("home").substr(72), before.substr(72)) << "a ranking changed";
}

TEST_F(TwoPlayerRun, ComputerOnBothSidesPlaysMatchAfterMatch) {
  ASSERT_EQ(Run("home", "--autoplay=1,2 --frames 3500 --script " + Path("start.txt").string() + Records("both")), 0)
      << ReadText(Path("run.err"));
  const std::vector<TraceLine> trace = ReadTrace(Path("both.trace"));
  const std::vector<std::string> expected = {"loading", "logo", "title", "select", "versus"};
  EXPECT_EQ(ScreenRuns(trace), expected);
  const uint32_t versus = FirstFrameOf(trace, "versus");
  int countdowns = 0, continues = 0;
  for (const SoundLine& s : ReadSounds(Path("both.sounds"))) {
    if (s.frame < versus) continue;
    countdowns += s.kind == "music" && s.number == 11 ? 1 : 0;
    continues += s.kind == "effect" && s.number == 11 ? 1 : 0;
  }
  EXPECT_GE(countdowns, 2);
  EXPECT_GE(continues, countdowns - 1) << "every countdown is answered at once";
  EXPECT_LE(continues, countdowns);
  // The state file's game line follows the matches: the standard map of
  // course 2 every round, one round a match, a match more for one side at
  // each countdown, the rounds counted afresh in each match.
  int matches = 0, frames = 0;
  for (const GameLine& game : ReadGameLines(Path("both.state"))) {
    if (game.screen != "versus") continue;
    ++frames;
    EXPECT_EQ(game.words.at("map"), (std::vector<std::string>{"VS", "0"})) << game.frame;
    EXPECT_EQ(game.Number("course"), 2);
    EXPECT_EQ(game.Number("matchpoint"), 1);
    EXPECT_EQ(game.words.at("network").at(0), "none");
    const int now = game.Number("matches", 0) + game.Number("matches", 1);
    EXPECT_TRUE(now == matches || now == matches + 1) << game.frame << ": " << matches << " then " << now;
    if (now > matches) {
      EXPECT_EQ(game.Number("rounds", 0) + game.Number("rounds", 1), 1) << game.frame;
    }
    EXPECT_LE(game.Number("rounds", 0) + game.Number("rounds", 1), 1) << game.frame;
    matches = now;
    if (HasFailure()) break;  // one frame tells it
  }
  EXPECT_GT(frames, 1000);
  EXPECT_GE(matches, countdowns - 1);
}

TEST_F(TwoPlayerRun, ReturnToDemonstrationLeavesAtOnce) {
  ASSERT_EQ(Run("home", "--autoplay=1,2 --frames 300 --script " + Path("start.txt").string() + Records("play")), 0);
  const std::vector<TraceLine> play = ReadTrace(Path("play.trace"));
  ASSERT_EQ(play.size(), 300u);
  ASSERT_EQ(play.back().screen, "versus");
  // The same round paused, and the menu's "Return to Demonstration".
  const uint32_t t = play.back().tick;
  WriteScript("leave.txt", std::string(ChooseTwoPlayers) + "@" + std::to_string(t + 2) + " down escape\n@" +
                               std::to_string(t + 6) + " up escape\n@" + std::to_string(t + 30) + " menu 40004\n");
  ASSERT_EQ(Run("home", "--autoplay=1,2 --frames 420 --script " + Path("leave.txt").string() + Records("leave")), 0)
      << ReadText(Path("run.err"));
  const std::vector<TraceLine> leave = ReadTrace(Path("leave.trace"));
  const std::vector<std::string> expected = {"loading", "logo", "title", "select", "versus", "logo"};
  EXPECT_EQ(FirstScreenRuns(leave, expected.size()), expected);
  const uint32_t logo = FirstFrameOf(leave, "logo", 5);
  EXPECT_GE(logo, 301u);
  EXPECT_LE(logo, 303u) << "the round went on after Return to Demonstration";
}

}  // namespace
}  // namespace e2e
