// What the replays folder keeps: the last 20 games, every game whose ranking
// row is still in its table, and everything in saved/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/config_store.h"
#include "shell/replay_keeping.h"
#include "state/game_config.h"
#include "tests/shell/shell_test_home.h"

namespace {

namespace fs = std::filesystem;

class ReplayKeeping : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshTestHome();
    ResetConfig();
    fs::create_directories(SavedReplaysFolder());
  }
  void TearDown() override { ResetConfig(); }

  // A recording of a game that began on `day` (of January 2025) at minute
  // `minute`, holding the ranking row given (table 0: none).
  static std::string Game(int day, int minute, ReplayRankingRow row = {}, const std::string& folder = ReplaysFolder()) {
    Replay replay;
    replay.info.gameVersion = TIDEPOP_VERSION;
    replay.info.options.assign(sizeof(GameConfigRecord), 0);
    replay.info.switches.assign(sizeof(RegistrySettings), 0);
    replay.info.gameMode = 0;
    replay.info.finished = true;
    replay.info.ranking = row;
    char name[64];
    std::snprintf(name, sizeof name, "202501%02d-00%02d00-puzzle-100.replay", day, minute);
    std::ofstream(folder + "/" + name, std::ios::binary) << EncodeReplay(replay);
    return name;
  }
  static std::vector<std::string> Left(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  static ReplayRankingRow Row(int16_t table, int32_t score, const char* name) {
    ReplayRankingRow row{table, 0, score, {}, 3};
    std::memcpy(row.name, name, 4);
    return row;
  }
  static void PutInTable(RankingTable& table, int at, const ReplayRankingRow& row) {
    table.rows[at].score = row.score;
    std::memcpy(table.rows[at].name, row.name, 4);
    table.rows[at].round = row.round;
  }
};

TEST_F(ReplayKeeping, TheLastTwentyAndTheRankedAreKeptAndSavedIsNeverTouched) {
  std::vector<std::string> recent;
  for (int minute = 0; minute < 26; ++minute) recent.push_back(Game(20, minute));
  // Older games: two entered a table and are still in it, one has fallen
  // out, one is no recording at all.
  const ReplayRankingRow puzzle = Row(PuzzleTable, 900, "AAA"), vs = Row(VsCpuTable, 800, "BBB"),
                         fallen = Row(PuzzleTable, 700, "CCC");
  PutInTable(GameConfig.puzzleRanking, 2, puzzle);
  PutInTable(GameConfig.vsCpuRanking, 0, vs);
  const std::string heldPuzzle = Game(1, 0, puzzle), heldVs = Game(1, 1, vs), fell = Game(1, 2, fallen);
  std::ofstream(ReplaysFolder() + "/20250101-000300-puzzle-5.replay") << "damaged";
  // The same row in the other table is not this game's.
  const std::string otherTable = Game(1, 4, Row(VsCpuTable, 900, "AAA"));
  std::vector<std::string> saved;
  for (int minute = 0; minute < 25; ++minute) saved.push_back(Game(2, minute, {}, SavedReplaysFolder()));

  EXPECT_EQ(PruneReplays(), 6 + 3);  // six recent ones, the fallen, the damaged, the other table's
  std::vector<std::string> expected(recent.end() - KeptGames, recent.end());
  expected.push_back(heldPuzzle);
  expected.push_back(heldVs);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Left(ReplaysFolder()), expected);
  EXPECT_EQ(Left(SavedReplaysFolder()), saved);

  // The puzzle row falls out of its table: its game goes at the next pruning.
  GameConfig.puzzleRanking.rows[2].score = 100;
  EXPECT_EQ(PruneReplays(), 1);
  EXPECT_FALSE(fs::exists(ReplaysFolder() + "/" + heldPuzzle));
  EXPECT_TRUE(fs::exists(ReplaysFolder() + "/" + heldVs));
}

TEST_F(ReplayKeeping, AKeptReplayIsSavedOrDeletedByHand) {
  const std::string name = Game(3, 0);
  std::vector<KeptReplay> kept = ListKeptReplays();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(kept[0].readable) << kept[0].fault;
  std::string why;
  ASSERT_TRUE(SaveKeptReplay(kept[0], why)) << why;
  EXPECT_EQ(Left(SavedReplaysFolder()), std::vector<std::string>{name});
  EXPECT_TRUE(Left(ReplaysFolder()).empty());
  kept = ListKeptReplays();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(kept[0].saved);
  // Pruning never reaches it, however many games follow.
  for (int minute = 1; minute <= KeptGames + 2; ++minute) Game(3, minute);
  PruneReplays();
  EXPECT_EQ(Left(SavedReplaysFolder()), std::vector<std::string>{name});
  ASSERT_TRUE(DeleteKeptReplay(ListKeptReplays()[0], why)) << why;
  EXPECT_TRUE(Left(SavedReplaysFolder()).empty());
}

}  // namespace
