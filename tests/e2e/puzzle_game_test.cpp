// A whole one-player game through the harness: from the title to the name in
// the ranking, and that name in the next session's ranking roll.
#include <algorithm>
#include <cstring>

#include "tests/e2e/e2e_run.h"

namespace e2e {
namespace {

// Fire on the title, left and fire on the game screen (puzzle), fire on the
// course screen (course 2), then a new press on the route map held from then on.
constexpr const char* StartAndHoldFire =
    "10 down space\n12 up space\n"
    "20 down left\n22 up left\n26 down space\n28 up space\n"
    "90 down space\n92 up space\n"
    "130 down space\n";

// The puzzle ranking's first row as stored at offset 72: score, name, round.
struct StoredRow {
  int32_t score;
  char name[4];
  int16_t round;
};
StoredRow FirstPuzzleRow(const std::string& file) {
  StoredRow row{};
  if (file.size() < 84) return row;
  std::memcpy(&row.score, file.data() + 72, 4);
  std::memcpy(row.name, file.data() + 76, 4);
  std::memcpy(&row.round, file.data() + 80, 2);
  return row;
}

TEST_F(GameRun, PuzzleGameFromTitleToRankingNameAndBack) {
  MakeHome("home", 2, true);  // three credits: the start and two continues
  const fs::path base = Path("base-home");
  fs::copy(Path("home"), base, fs::copy_options::recursive);

  // Holding fire through the game: every loss is continued while credits last.
  WriteScript("hold.txt", StartAndHoldFire);
  ASSERT_EQ(Run("home", "--frames 3000 --script " + Path("hold.txt").string() + Records("hold")), 0)
      << ReadText(Path("run.err"));
  const std::vector<TraceLine> hold = ReadTrace(Path("hold.trace"));
  const std::vector<std::string> expected = {"loading", "logo",    "title",    "select", "route",
                                             "puzzle",  "ranking", "gameover", "logo"};
  EXPECT_EQ(FirstScreenRuns(hold, expected.size()), expected);

  // Three attempts at stage 1: lost (effect 17), continued (effect 11 with the
  // countdown music 11 before it), lost, continued, lost for good.
  const uint32_t puzzleStart = FirstFrameOf(hold, "puzzle");
  const uint32_t ranking = FirstFrameOf(hold, "ranking");
  int losses = 0, continues = 0;
  bool countdown = false;
  for (const SoundLine& s : ReadSounds(Path("hold.sounds"))) {
    if (s.frame < puzzleStart || s.frame >= ranking) continue;
    if (s.kind == "effect" && s.number == 17) ++losses;
    if (s.kind == "music" && s.number == 11) countdown = true;
    if (s.kind == "effect" && s.number == 11 && countdown) {
      ++continues;
      countdown = false;
    }
  }
  EXPECT_EQ(losses, 3);
  EXPECT_EQ(continues, 2);
  const std::string state = ReadText(Path("hold.state"));
  EXPECT_NE(state.find(" puzzle mode 0 layout 0 round 1\n"), std::string::npos);
  EXPECT_EQ(state.find(" puzzle mode 0 layout 0 round 2\n"), std::string::npos);

  // The same game, fire let go just before the table, and the name C, A, B
  // picked: right twice, fire, fire, right, fire (one step per frame; the
  // table is frame `ranking`, the first step of the entry the frame after).
  fs::remove_all(Path("home"));
  fs::copy(base, Path("home"), fs::copy_options::recursive);
  const auto at = [ranking](int step, const char* what) { return std::to_string(ranking + step) + " " + what + "\n"; };
  WriteScript("name.txt", std::string(StartAndHoldFire) + at(-3, "up space") + at(2, "down right") + at(4, "up right") +
                              at(5, "down space") + at(6, "up space") + at(7, "down space") + at(8, "up space") +
                              at(9, "down right") + at(10, "up right") + at(11, "down space") + at(12, "up space"));
  // The run stops in the middle of the game-over scene: the entry was saved
  // as soon as it was made.
  ASSERT_EQ(
      Run("home", "--frames " + std::to_string(ranking + 30) + " --script " + Path("name.txt").string() +
                      Records("name") + " --shot " + std::to_string(ranking + 10) + ":" + Path("entry.png").string()),
      0);
  const std::vector<TraceLine> named = ReadTrace(Path("name.trace"));
  ASSERT_GT(named.size(), ranking);
  EXPECT_EQ(named[ranking - 1].screen, "ranking");
  EXPECT_EQ(named.back().screen, "gameover");
  const StoredRow row = FirstPuzzleRow(OptionFile("home"));
  EXPECT_STREQ(row.name, "CAB");
  EXPECT_GT(row.score, 0);
  EXPECT_EQ(row.round, 1);

  // A new session with that home and one with the home from before the game
  // show the same attract cycle until the ranking roll, which differs.
  ASSERT_EQ(Run("home", "--frames 1200 --trace " + Path("after.trace").string()), 0);
  ASSERT_EQ(Run("base-home", "--frames 1200 --trace " + Path("before.trace").string()), 0);
  const std::vector<TraceLine> after = ReadTrace(Path("after.trace"));
  const std::vector<TraceLine> before = ReadTrace(Path("before.trace"));
  ASSERT_EQ(after.size(), before.size());
  const uint32_t roll = FirstFrameOf(after, "ranking");
  ASSERT_GT(roll, 0u);
  ASSERT_EQ(FirstFrameOf(before, "ranking"), roll);
  size_t firstDifference = 0;
  while (firstDifference < after.size() && after[firstDifference].frameHash == before[firstDifference].frameHash) {
    ++firstDifference;
  }
  ASSERT_LT(firstDifference, after.size());
  EXPECT_GE(after[firstDifference].frame, roll);
  EXPECT_EQ(after[firstDifference].screen, "ranking");
}

// Each start press at the CONTINUE countdown skips one digit: the game ends
// 15 frames sooner than when the countdown is left to run out.
TEST_F(GameRun, EnterAtTheContinueCountdownTakesFifteenFramesOff) {
  MakeHome("home", 2, false);  // three credits: the countdown appears after the first loss
  const fs::path base = Path("base-home");
  fs::copy(Path("home"), base, fs::copy_options::recursive);
  WriteScript("hold.txt", StartAndHoldFire);
  ASSERT_EQ(Run("home", "--frames 3000 --script " + Path("hold.txt").string() + Records("hold")), 0);
  uint32_t countdown = 0;  // the frame the countdown music starts
  for (const SoundLine& s : ReadSounds(Path("hold.sounds"))) {
    if (s.kind == "music" && s.number == 11 && countdown == 0) countdown = s.frame;
  }
  ASSERT_GT(countdown, 100u);
  // Fire let go while the lost field stands still, so the countdown runs;
  // then either nothing, or one press of Enter.
  const auto at = [countdown](int step, const char* what) {
    return std::to_string(countdown + step) + " " + what + "\n";
  };
  const std::string letGo = std::string(StartAndHoldFire) + at(-30, "up space");
  uint32_t ends[2] = {0, 0};
  for (int pressed = 0; pressed < 2; ++pressed) {
    fs::remove_all(Path("home"));
    fs::copy(base, Path("home"), fs::copy_options::recursive);
    const std::string name = pressed ? "enter" : "wait";
    WriteScript(name + ".txt", letGo + (pressed ? at(20, "down enter") + at(22, "up enter") : std::string()));
    ASSERT_EQ(Run("home", "--frames " + std::to_string(countdown + 400) + " --script " + Path(name + ".txt").string() +
                              Records(name)),
              0);
    const std::vector<TraceLine> trace = ReadTrace(Path(name + ".trace"));
    for (size_t i = countdown; i < trace.size() && ends[pressed] == 0; ++i) {
      if (trace[i].screen != "puzzle") ends[pressed] = trace[i].frame;
    }
    ASSERT_GT(ends[pressed], countdown) << name;
  }
  EXPECT_EQ(ends[0] - ends[1], 15u);
}

TEST_F(GameRun, NameTypedOnTheKeyboardWithBackspaceAndEnter) {
  MakeHome("home", 2, true);
  const fs::path base = Path("base-home");
  fs::copy(Path("home"), base, fs::copy_options::recursive);
  WriteScript("hold.txt", StartAndHoldFire);
  ASSERT_EQ(Run("home", "--frames 3000 --script " + Path("hold.txt").string() + Records("hold")), 0);
  const uint32_t ranking = FirstFrameOf(ReadTrace(Path("hold.trace")), "ranking");
  ASSERT_GT(ranking, 0u);
  // Fire let go before the table; then Z and 7 typed, Backspace, Q typed, and Enter.
  fs::remove_all(Path("home"));
  fs::copy(base, Path("home"), fs::copy_options::recursive);
  const auto at = [ranking](int step, const char* what) { return std::to_string(ranking + step) + " " + what + "\n"; };
  WriteScript("typed.txt", std::string(StartAndHoldFire) + at(-3, "up space") + at(2, "type z") + at(4, "type 7") +
                               at(6, "down backspace") + at(7, "up backspace") + at(8, "type q") +
                               at(10, "down enter") + at(11, "up enter"));
  ASSERT_EQ(Run("home", "--frames " + std::to_string(ranking + 30) + " --script " + Path("typed.txt").string() +
                            Records("typed")),
            0);
  EXPECT_EQ(ReadTrace(Path("typed.trace")).back().screen, "gameover");
  const StoredRow row = FirstPuzzleRow(OptionFile("home"));
  EXPECT_STREQ(row.name, "ZQ ");
}

}  // namespace
}  // namespace e2e
