// Two copies of the game on one home: the best-five tables saved last hold
// what both copies did, each row once.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "modes/modes.h"
#include "shell/config_store.h"
#include "shell/config_tables.h"
#include "shell/option_file.h"
#include "shell/ranking_merge.h"
#include "tests/shell/shell_test_home.h"

namespace {

struct Row {
  int32_t score;
  const char* name;
  int16_t round;
};

RankingTable Table(std::initializer_list<Row> rows) {
  RankingTable table{};
  int n = 0;
  for (const Row& row : rows) {
    table.rows[n].score = row.score;
    std::memcpy(table.rows[n].name, row.name, 3);
    table.rows[n].round = row.round;
    ++n;
  }
  return table;
}

// A game that makes the table, with its name entered.
void PlayToTable(RankingTable& table, const RankingEntry& entry) {
  const int row = InsertRankingEntry(table, entry.score, entry.round);
  if (row >= 0) std::memcpy(table.rows[row].name, entry.name, 3);
}

std::string Text(const RankingTable& table) {
  std::string text;
  for (const RankingEntry& row : table.rows) {
    text += std::to_string(row.score) + " " + std::string(row.name, 3) + " " + std::to_string(row.round) + "; ";
  }
  return text;
}

TEST(RankingMerge, TheLastSaveKeepsWhatBothCopiesDid) {
  const RankingTable start =
      Table({{1000, "ABC", 5}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}, {10, "MNO", 1}});
  struct Case {
    const char* what;
    RankingTable mine, known, onDisk, saved;
  };
  const Case cases[] = {
      {"nobody played", start, start, start, start},
      {"the other copy played: its row stays", start, start,
       Table({{1000, "ABC", 5}, {700, "OTH", 9}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}}),
       Table({{1000, "ABC", 5}, {700, "OTH", 9}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}})},
      {"this copy played", Table({{1000, "ABC", 5}, {600, "ME ", 7}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}}),
       start, start, Table({{1000, "ABC", 5}, {600, "ME ", 7}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}})},
      {"both played: the best five of both",
       Table({{2000, "ME ", 1}, {1000, "ABC", 5}, {600, "ME ", 7}, {500, "DEF", 4}, {100, "GHI", 3}}), start,
       Table({{1000, "ABC", 5}, {700, "OTH", 9}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}}),
       Table({{2000, "ME ", 1}, {1000, "ABC", 5}, {700, "OTH", 9}, {600, "ME ", 7}, {500, "DEF", 4}})},
      {"a name entered after the blank row was saved: the row once, named",
       Table({{1000, "ABC", 5}, {600, "ME ", 7}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}}),
       Table({{1000, "ABC", 5}, {600, "   ", 7}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}}),
       Table({{1000, "ABC", 5}, {600, "   ", 7}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}}),
       Table({{1000, "ABC", 5}, {600, "ME ", 7}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}})},
      {"the other copy named its row after this one had merged it",
       Table({{1000, "ABC", 5}, {700, "   ", 9}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}}),
       Table({{1000, "ABC", 5}, {700, "   ", 9}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}}),
       Table({{1000, "ABC", 5}, {700, "OTH", 9}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}}),
       Table({{1000, "ABC", 5}, {700, "OTH", 9}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}})},
      {"one score twice: this copy's row is the newer and stands above",
       Table({{1000, "ABC", 5}, {500, "ME ", 2}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}}), start,
       Table({{1000, "ABC", 5}, {500, "OTH", 3}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}}),
       Table({{1000, "ABC", 5}, {500, "ME ", 2}, {500, "OTH", 3}, {500, "DEF", 4}, {100, "GHI", 3}})},
      {"the same row played twice by this copy stays twice",
       Table({{1000, "ABC", 5}, {800, "SAM", 3}, {800, "SAM", 3}, {500, "DEF", 4}, {100, "GHI", 3}}), start, start,
       Table({{1000, "ABC", 5}, {800, "SAM", 3}, {800, "SAM", 3}, {500, "DEF", 4}, {100, "GHI", 3}})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(MergeRankingTable(c.mine, c.known, c.onDisk)), Text(c.saved)) << c.what;
  }
}

// Copies of the game as real processes on one home, each loading, playing
// and saving the way the game does.
class TwoCopies : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshTestHome();
    LoadConfig();  // the installer's settings and a first option file
    SaveConfig();
  }
  // Runs fn in a child process; returns its pid.
  static pid_t Copy(void (*fn)(int), int arg) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      fn(arg);
      std::_Exit(0);
    }
    return pid;
  }
  static bool Ended(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
};

TEST_F(TwoCopies, ACopyThatEndsLaterKeepsTheOthersRanking) {
  // Copy B starts and plays a VS CPU game; copy A starts after it, makes the
  // puzzle table with a name, changes an option and ends; then B ends.
  LoadConfig();
  PlayToTable(GameConfig.vsCpuRanking, {777, "BBB", 6, 0});
  GameConfig.level = 3;
  const pid_t a = Copy(
      [](int) {
        LoadConfig();
        PlayToTable(GameConfig.puzzleRanking, {900, "   ", 8, 0});
        SaveConfig();  // before the name
        std::memcpy(GameConfig.puzzleRanking.rows[1].name, "AAA", 3);
        GameConfig.level = 1;
        SaveConfig();
      },
      0);
  ASSERT_TRUE(Ended(a));
  SaveConfig();
  GameConfigRecord saved{};
  ASSERT_TRUE(ReadOptionFile(OptionFilePath(), saved));
  EXPECT_EQ(Text(saved.puzzleRanking),
            Text(Table({{1000, "ABC", 5}, {900, "AAA", 8}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}})));
  EXPECT_EQ(Text(saved.vsCpuRanking),
            Text(Table({{1000, "ABC", 5}, {777, "BBB", 6}, {500, "DEF", 4}, {100, "GHI", 3}, {50, "JKL", 2}})));
  EXPECT_EQ(saved.level, 3) << "the options are those of the copy that saved";
  EXPECT_EQ(Text(GameConfig.puzzleRanking), Text(saved.puzzleRanking)) << "and it now shows the other's row too";
}

TEST_F(TwoCopies, SavesAtTheSameMomentLoseNoRow) {
  // Each copy puts a row of its own into the puzzle table and saves, twenty
  // times, both at once: every save reads and writes under the lock.
  constexpr int Saves = 20;
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  static int startSignal = -1;
  startSignal = go[0];
  auto play = [](int copy) {
    char byte = 0;
    if (read(startSignal, &byte, 1) != 1) std::_Exit(1);
    LoadConfig();
    for (int n = 0; n < Saves; ++n) {
      const int32_t score = 2000 + 10 * n + copy;  // the best five are the last rows of both
      PlayToTable(GameConfig.puzzleRanking, {score, "CPY", static_cast<int16_t>(copy), 0});
      SaveConfig();
    }
  };
  const pid_t first = Copy(play, 1), second = Copy(play, 2);
  ASSERT_EQ(write(go[1], "ab", 2), 2);
  close(go[1]);
  close(go[0]);
  ASSERT_TRUE(Ended(first));
  ASSERT_TRUE(Ended(second));
  GameConfigRecord saved{};
  ASSERT_TRUE(ReadOptionFile(OptionFilePath(), saved));
  EXPECT_EQ(Text(saved.puzzleRanking),
            Text(Table({{2192, "CPY", 2}, {2191, "CPY", 1}, {2182, "CPY", 2}, {2181, "CPY", 1}, {2172, "CPY", 2}})));
}

}  // namespace
