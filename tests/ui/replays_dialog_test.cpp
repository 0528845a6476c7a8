// The Replays dialog: a row per kept replay with its mode, date, score,
// length and ranking row; Keep moves the chosen one into saved/, Delete asks
// once more and then removes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/ui/ui_dialog.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
#include "shell/config_store.h"
#include "shell/replays_dialog.h"
#include "state/game_config.h"
#include "tests/shell/shell_test_home.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a fresh home and default settings, and lets it put replay files of its choosing
// where the dialog looks for them.
class ReplaysDialogRun : public ::testing::Test {
 protected:
  // The folder is made here because Write opens its files with std::ofstream, which creates no
  // missing folders.
  void SetUp() override {
    FreshTestHome();
    ResetConfig();
    fs::create_directories(ReplaysFolder());
  }
  // The test writes a ranking row into the global GameConfig, which would otherwise still be there
  // for the next test in the same process.
  void TearDown() override { ResetConfig(); }
  // Encodes a finished replay under the given name. The scores are the same in every file, so only
  // name, mode, length and ranking row tell the replays apart.
  static void Write(const std::string& name, int16_t mode, uint32_t frames, ReplayRankingRow row = {}) {
    Replay replay;
    replay.info.gameVersion = TIDEPOP_VERSION;
    replay.info.options.assign(sizeof(GameConfigRecord), 0);
    replay.info.switches.assign(sizeof(RegistrySettings), 0);
    replay.info.gameMode = mode;
    replay.info.scores[0] = 123;
    replay.info.scores[1] = 45;
    replay.info.frames = frames;
    replay.info.finished = true;
    replay.info.ranking = row;
    std::ofstream(ReplaysFolder() + "/" + name, std::ios::binary) << EncodeReplay(replay);
  }
};

TEST_F(ReplaysDialogRun, RowsTellTheGamesAndTheButtonsKeepOrDelete) {
  Write("20250101-100000-puzzle-1230.replay", 0, 1500, {PuzzleTable, 1, 123, {'Z', 'E', 'D', 0}, 4});
  Write("20250101-110000-versus-1230-450.replay", 2, 750);
  Write("20250101-120000.replay", 1, 10);
  // The file is read completely before the next statement reopens it for writing, since that open
  // empties it.
  const std::string whole = [] {
    std::ifstream in(ReplaysFolder() + "/20250101-120000.replay", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // Only the first 40 bytes go back, which makes this replay the truncated one. The temporary
  // stream closes at the end of the statement, so the short file is on disk before the dialog
  // starts.
  std::ofstream(ReplaysFolder() + "/20250101-120000.replay", std::ios::binary) << whole.substr(0, 40);
  // The puzzle game's row is still in its table.
  GameConfig.puzzleRanking.rows[1] = {123, {'Z', 'E', 'D', 0}, 4, 0};

  const plat::ui::DialogTemplate* replays = LoadDialogResource(ReplaysDialog);
  ASSERT_NE(replays, nullptr);
  plat::ui::Dialog dialog(*replays, ReplaysDialogProc);
  dialog.Start();
  ASSERT_EQ(dialog.Selection(ReplaysList), 0);
  EXPECT_NE(dialog.Text(ReplaysDetail).find("cannot be played: truncated"), std::string::npos)
      << dialog.Text(ReplaysDetail);

  // The newest name comes first: 12:00 (damaged), 11:00 (two players), 10:00 (puzzle).
  std::vector<KeptReplay> kept = ListKeptReplays();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(ReplayListRow(kept[0]), "20250101-120000.replay (damaged)");
  EXPECT_NE(ReplayListRow(kept[1]).find("Two players "), std::string::npos);
  EXPECT_NE(ReplayListRow(kept[1]).find(" 1230:450 1:00"), std::string::npos) << ReplayListRow(kept[1]);
  // 1500 frames read as 2:00 and 750 as 1:00, so 12.5 frames make a second. Ranking row index 1 is
  // shown counted from one, as P2.
  EXPECT_NE(ReplayListRow(kept[2]).find(" 1230 2:00 P2 ZED"), std::string::npos) << ReplayListRow(kept[2]);

  // Keep the two-player match: it moves to saved/ and stays chosen.
  dialog.Select(ReplaysList, 1);
  dialog.Key(13, false);  // Enter presses Watch, the default: not for a damaged one
  dialog.Select(ReplaysList, 1);
  const int32_t keep = ReplaysKeep;
  ReplaysDialogProc(dialog, plat::ui::DialogMessage::Command, keep);
  EXPECT_TRUE(fs::exists(SavedReplaysFolder() + "/20250101-110000-versus-1230-450.replay"));
  EXPECT_NE(dialog.Text(ReplaysStatus).find("Kept in saved/"), std::string::npos);

  // Delete the damaged one: asked once more, then gone.
  dialog.Select(ReplaysList, 1);
  // Keeping the match changed the order: the damaged replay, row 0 before, is now row 1. The
  // assertion below makes sure of that before anything is deleted.
  ReplaysDialogProc(dialog, plat::ui::DialogMessage::SelectionChanged, ReplaysList);
  ASSERT_NE(dialog.Text(ReplaysDetail).find("20250101-120000.replay"), std::string::npos) << dialog.Text(ReplaysDetail);
  ReplaysDialogProc(dialog, plat::ui::DialogMessage::Command, ReplaysDelete);
  EXPECT_TRUE(fs::exists(ReplaysFolder() + "/20250101-120000.replay"));
  EXPECT_NE(dialog.Text(ReplaysStatus).find("again"), std::string::npos);
  ReplaysDialogProc(dialog, plat::ui::DialogMessage::Command, ReplaysDelete);
  EXPECT_FALSE(fs::exists(ReplaysFolder() + "/20250101-120000.replay"));
  // Three replays less the deleted one: the match moved to saved/ still counts in the list.
  EXPECT_EQ(ListKeptReplays().size(), 2u);
  ReplaysDialogProc(dialog, plat::ui::DialogMessage::Command, plat::ui::CommandCancel);
  EXPECT_TRUE(dialog.Ended());
}

}  // namespace
