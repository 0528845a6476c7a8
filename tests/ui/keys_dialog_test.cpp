// The Keys dialog: a key's button, then the new key; a key taken elsewhere
// trades places; the game's own keys are refused; Escape keeps the old key;
// OK puts the keys into the options and the settings that start-up reads.
#include <gtest/gtest.h>

#include "platform/settings.h"
#include "platform/ui/ui_dialog.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
#include "shell/config_store.h"
#include "shell/config_tables.h"
#include "shell/keys_dialog.h"
#include "shell/registry.h"
#include "state/game_config.h"
#include "tests/shell/shell_test_home.h"

namespace {

constexpr int32_t Tab = 9, Enter = 13, Escape = 27, F11 = 122;

TEST(KeysRebinding, TakenKeysTradePlacesAndTheGamesOwnAreRefused) {
  KeyBinding keys[2] = {KeySetPresets[0], KeySetPresets[1]};
  EXPECT_TRUE(RebindKey(keys, 0, 0, 'Z'));
  EXPECT_EQ(keys[0].fireKey, 'Z');
  // Player 2's fire (pad 0) taken for player 1's left: player 2 gets Left.
  EXPECT_TRUE(RebindKey(keys, 0, 1, 96));
  EXPECT_EQ(keys[0].leftKey, 96);
  EXPECT_EQ(keys[1].fireKey, 37);
  for (int32_t reserved : {13, 18, 19, 27, 121, 122}) {
    EXPECT_FALSE(RebindKey(keys, 1, 4, reserved)) << reserved;
    EXPECT_EQ(keys[1].downKey, 98);
  }
  EXPECT_FALSE(RebindKey(keys, 2, 0, 'Q'));
  EXPECT_FALSE(RebindKey(keys, 0, 5, 'Q'));
}

class KeysDialogRun : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshTestHome();
    ResetConfig();
    std::string why;
    ASSERT_TRUE(WriteInstallerSettings(why)) << why;
  }
  void TearDown() override { ResetConfig(); }
  // Tab until the control has the focus.
  static void FocusOn(plat::ui::Dialog& dialog, int32_t id) {
    for (int i = 0; i < 40 && dialog.Focus() != id; ++i) dialog.Key(Tab, false);
    ASSERT_EQ(dialog.Focus(), id);
  }
};

TEST_F(KeysDialogRun, PressTheButtonThenTheKeyAndOkKeepsIt) {
  const plat::ui::DialogTemplate* keys = LoadDialogResource(KeysDialog);
  ASSERT_NE(keys, nullptr);
  plat::ui::Dialog dialog(*keys, KeysDialogProc);
  dialog.Start();
  EXPECT_EQ(dialog.Text(KeysButtonPlayer1), "Space");
  EXPECT_EQ(dialog.Text(KeysButtonPlayer2 + 2), "Pad 3");

  FocusOn(dialog, KeysButtonPlayer1);
  dialog.Key(Enter, false);  // presses the button: the next key is the new one
  EXPECT_TRUE(dialog.Capturing());
  dialog.Key('X', false);
  dialog.Char('x');  // the letter typed with it presses nothing
  EXPECT_EQ(dialog.Text(KeysButtonPlayer1), "X");

  FocusOn(dialog, KeysButtonPlayer2 + 3);
  dialog.Key(Enter, false);
  dialog.Key(F11, false);  // refused: the dialog waits on
  EXPECT_TRUE(dialog.Capturing());
  dialog.Key(Escape, false);  // keeps the old key, and the dialog stays open
  EXPECT_FALSE(dialog.Ended());
  EXPECT_EQ(dialog.Text(KeysButtonPlayer2 + 3), "Pad 5");

  FocusOn(dialog, KeysButtonPlayer2 + 3);
  dialog.Key(Enter, false);
  dialog.Key(38, false);  // player 1's Up: the two trade places
  EXPECT_EQ(dialog.Text(KeysButtonPlayer2 + 3), "Up");
  EXPECT_EQ(dialog.Text(KeysButtonPlayer1 + 3), "Pad 5");

  EXPECT_EQ(GameConfig.keyBinding[0].fireKey, 32) << "nothing changes before OK";
  FocusOn(dialog, plat::ui::CommandOk);
  dialog.Key(Enter, false);
  ASSERT_TRUE(dialog.Ended());
  EXPECT_EQ(GameConfig.keyBinding[0].fireKey, 'X');
  EXPECT_EQ(GameConfig.keyBinding[0].upKey, 101);
  EXPECT_EQ(GameConfig.keyBinding[1].upKey, 38);

  // What the next start reads.
  GameConfig.keyBinding[0] = KeySetPresets[0];
  GameConfig.keyBinding[1] = KeySetPresets[1];
  LoadKeyBindings(0);
  LoadKeyBindings(1);
  EXPECT_EQ(GameConfig.keyBinding[0].fireKey, 'X');
  EXPECT_EQ(GameConfig.keyBinding[1].upKey, 38);
}

TEST_F(KeysDialogRun, CancelForgetsAndPresetsBringBackEachPlayersSet) {
  const plat::ui::DialogTemplate* keys = LoadDialogResource(KeysDialog);
  ASSERT_NE(keys, nullptr);
  GameConfig.keyBinding[0].fireKey = 'Q';
  {
    plat::ui::Dialog dialog(*keys, KeysDialogProc);
    dialog.Start();
    EXPECT_EQ(dialog.Text(KeysButtonPlayer1), "Q");
    FocusOn(dialog, KeysPresets);
    dialog.Key(Enter, false);
    EXPECT_EQ(dialog.Text(KeysButtonPlayer1), "Space");
    dialog.Key(Escape, false);
    ASSERT_TRUE(dialog.Ended());
    EXPECT_EQ(dialog.Result(), plat::ui::CommandCancel);
  }
  EXPECT_EQ(GameConfig.keyBinding[0].fireKey, 'Q');
}

}  // namespace
