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

// A narrow field of two colours that the computer clears in a few shots.
constexpr const char* EasyStage =
    "layout 1\nbackground 240\noverlay 247\nmusic 3\ncolours 1 2\nfield\n1 1 2 2 1 1 2 2\n";

TEST_F(GameRun, AutoplayTakesTheLeftBranchesToTheEnd) {
  // The maps of the leftmost road: a new route map each time the cursor stays left.
  fs::create_directories(Path("maps"));
  int16_t node = 0;
  for (int group = 0; group < 6; ++group) {
    node = RouteGraph[node].left;
    for (int16_t stage = 0; stage < 5; ++stage) {
      char name[16];
      std::snprintf(name, sizeof name, "%03d.txt", static_cast<int>(PuzzleMapNumber(node, stage, 1, 0)));
      std::ofstream(Path("maps") / name) << EasyStage;
      CompileMap(Path("maps") / name);
    }
  }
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
