// The synctest on whole games: every round frame run twice from one snapshot
// of the state, with no frame whose runs part.
#include "tests/e2e/replay_run.h"

namespace e2e {
namespace {

TEST_F(OwnPackRun, SynctestFindsNoFramePartingInTheThreeGames) {
  struct Game {
    const char* name;
    const char* start;
    const char* autoplay;
    const char* screen;  // the trace's name of its rounds
  };
  const Game games[] = {
      {"puzzle", StartPuzzle, "--autoplay", "puzzle"},
      {"vscpu", StartVsCpu, "--autoplay", "vscpu"},
      {"versus", StartTwoPlayers, "--autoplay=1,2", "versus"},
  };
  for (const Game& game : games) {
    WriteScript(std::string(game.name) + ".txt", game.start);
    const std::string options = std::string(game.autoplay) + " --synctest --frames 2500 --script " +
                                Path(std::string(game.name) + ".txt").string() + " --trace " +
                                Path(std::string(game.name) + ".trace").string();
    EXPECT_EQ(Run(game.name, options), 0) << game.name << ": " << ReadText(Path("run.err"));
    const std::vector<TraceLine> trace = ReadTrace(Path(std::string(game.name) + ".trace"));
    uint32_t roundFrames = 0;
    for (const TraceLine& line : trace) roundFrames += line.screen == game.screen ? 1 : 0;
    EXPECT_GT(roundFrames, 1000u) << game.name;
  }
}

}  // namespace
}  // namespace e2e
