// An autoplayed puzzle game over the whole route under the Tidemere rules:
// six route maps, thirty stages, the ending of the final node, and the
// finished game ranked as "ALL".
#include <algorithm>
#include <cstring>
#include <fstream>

#include "modes/modes.h"
#include "tests/e2e/e2e_run.h"

namespace e2e {
namespace {

TEST_F(GameRun, AutoplayTakesTheLeftBranchesToTheEnd) {
  constexpr int16_t Desert[6] = {240, 240, 240, 240, 240, 240};
  const int16_t node = CompileEasyLeftRoad(Desert);
  ASSERT_EQ(node, 21);
  MakeHome("home", 1, false, 1);
  WriteScript("start.txt", "10 down space\n12 up space\n20 down left\n22 up left\n26 down space\n28 up space\n");
  ASSERT_EQ(Run("home", "--autoplay --frames 15000 --script " + Path("start.txt").string() + Records("route")), 0);

  const std::vector<TraceLine> trace = ReadTrace(Path("route.trace"));
  const std::vector<std::string> runs = ScreenRuns(trace);
  const auto gameOver = std::find(runs.begin(), runs.end(), "gameover");
  ASSERT_NE(gameOver, runs.end());
  EXPECT_EQ(std::count(runs.begin(), gameOver, "route"), 6);
  EXPECT_EQ(*(gameOver - 1), "ranking");
  // The treasure ending of node 21, its staff roll, then the ranking.
  const auto ending = std::find(runs.begin(), gameOver, "ending");
  ASSERT_NE(ending, gameOver);
  EXPECT_EQ(std::vector<std::string>(ending, gameOver), (std::vector<std::string>{"ending", "staff", "ranking"}));
  const std::string state = ReadText(Path("route.state"));
  for (int round = 1; round <= 30; ++round) {
    EXPECT_NE(state.find(" puzzle mode 0 layout 1 round " + std::to_string(round) + "\n"), std::string::npos) << round;
  }
  bool congratulated = false;
  for (const SoundLine& s : ReadSounds(Path("route.sounds"))) congratulated |= s.kind == "music" && s.number == 9;
  EXPECT_TRUE(congratulated);
  const std::string file = OptionFile("home");
  ASSERT_EQ(file.size(), 212u);
  int16_t round = -1;
  std::memcpy(&round, file.data() + 80, 2);
  EXPECT_EQ(round, 0);
}

}  // namespace
}  // namespace e2e
