// The Keys dialog: a key's button, then the new key; a key taken elsewhere
// trades places; the game's own keys are refused; Escape keeps the old key;
// OK puts the keys into the options and the settings that start-up reads.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/joystick.h"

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
  static std::string ReadSettingsFile() {
    std::ifstream in(plat::SettingsFile());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteSettingsFile(const std::string& text) {
    std::ofstream(plat::SettingsFile(), std::ios::trunc) << text;
  }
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

TEST(KeysRebinding, AControllerButtonTakenByAnotherJobTradesPlaces) {
  PadBinding pads[2];
  EXPECT_TRUE(RebindPadButton(pads, 0, 1, 5));  // leftshoulder turns left
  EXPECT_EQ(pads[0].leftButton, 5);
  EXPECT_TRUE(RebindPadButton(pads, 0, 0, 9));  // fire on Start: pause goes to A
  EXPECT_EQ(pads[0].fireButton, 9);
  EXPECT_EQ(pads[0].startButton, 1);
  EXPECT_TRUE(RebindPadButton(pads, 0, 2, 5));  // right on leftshoulder: left has none now
  EXPECT_EQ(pads[0].rightButton, 5);
  EXPECT_EQ(pads[0].leftButton, 0);
  EXPECT_EQ(pads[1].fireButton, 1) << "the other player's controller is its own";
  EXPECT_EQ(pads[1].startButton, 9);
  for (const auto& bad : {std::array<int32_t, 3>{0, 0, 0}, {0, 0, 33}, {0, 4, 3}, {2, 0, 3}, {-1, 0, 3}}) {
    EXPECT_FALSE(RebindPadButton(pads, bad[0], bad[1], bad[2])) << bad[0] << " " << bad[1] << " " << bad[2];
  }
  EXPECT_EQ(pads[0].fireButton, 9);
}

// With a controller: the D-pad to a controller cell, A, the new button; a
// key there (or a controller button for a key) is refused; OK keeps both,
// the settings have them by name, and the next start reads them.
TEST_F(KeysDialogRun, AControllerButtonForEachJobAndPresetsBringBackBoth) {
  const plat::ui::DialogTemplate* keys = LoadDialogResource(KeysDialog);
  ASSERT_NE(keys, nullptr);
  LoadConfig();
  {
    plat::ui::Dialog dialog(*keys, KeysDialogProc);
    dialog.Start();
    EXPECT_EQ(dialog.Text(KeysPadPlayer1), "A");
    EXPECT_EQ(dialog.Text(KeysPadPlayer1 + 1), "-");
    EXPECT_EQ(dialog.Text(KeysPadPlayer2 + 3), "Start");
    // From OK: up to the pause row, right to player 1's controller cell.
    ASSERT_EQ(dialog.Focus(), plat::ui::CommandOk);
    dialog.Key(plat::PadKeyUp, false);
    dialog.Key(plat::PadKeyRight, false);
    ASSERT_EQ(dialog.Focus(), KeysPadPlayer1 + 3);
    dialog.Key(plat::PadKeyUp, false);  // up past the stick rows to "right"
    ASSERT_EQ(dialog.Focus(), KeysPadPlayer1 + 2);
    dialog.Key(plat::PadKeyA, false);
    ASSERT_TRUE(dialog.Capturing());
    dialog.Key('R', false);  // a key: refused, still waiting
    EXPECT_TRUE(dialog.Capturing());
    dialog.Key(plat::PadKeyOfButton(plat::PadButtonByName("rightshoulder")), false);
    EXPECT_EQ(dialog.Text(KeysPadPlayer1 + 2), "Rightshoulder");
    // Player 2's fire on X, by the keyboard's way in.
    FocusOn(dialog, KeysPadPlayer2);
    dialog.Key(Enter, false);
    dialog.Key(plat::PadKeyOfButton(plat::PadButtonByName("x")), false);
    EXPECT_EQ(dialog.Text(KeysPadPlayer2), "X");
    // A controller button for a key keeps the key.
    FocusOn(dialog, KeysButtonPlayer1);
    dialog.Key(plat::PadKeyA, false);
    dialog.Key(plat::PadKeyB, false);
    EXPECT_FALSE(dialog.Capturing());
    EXPECT_EQ(dialog.Text(KeysButtonPlayer1), "Space");
    dialog.Key(plat::PadKeyDown, false);
    FocusOn(dialog, plat::ui::CommandOk);
    dialog.Key(plat::PadKeyA, false);
    ASSERT_TRUE(dialog.Ended());
  }
  EXPECT_EQ(Registry.padBinding[0].rightButton, plat::PadButtonByName("rightshoulder"));
  EXPECT_EQ(Registry.padBinding[1].fireButton, plat::PadButtonByName("x"));
  std::string text;
  ASSERT_TRUE(plat::ReadSettingText(OwnEditionKey, "OPT_PADRIGHT1", text));
  EXPECT_EQ(text, "rightshoulder");
  ASSERT_TRUE(plat::ReadSettingText(OwnEditionKey, "OPT_PADFIRE2", text));
  EXPECT_EQ(text, "x");
  ASSERT_TRUE(plat::ReadSettingText(OwnEditionKey, "OPT_PADLEFT1", text));
  EXPECT_EQ(text, "none");
  Registry.padBinding[0] = Registry.padBinding[1] = PadBinding{};
  LoadConfig();
  EXPECT_EQ(Registry.padBinding[0].rightButton, plat::PadButtonByName("rightshoulder"));
  EXPECT_EQ(Registry.padBinding[1].fireButton, plat::PadButtonByName("x"));

  // Presets: the keys of each player's set and the controller's own buttons.
  GameConfig.keyBinding[0].fireKey = 'Q';
  plat::ui::Dialog dialog(*keys, KeysDialogProc);
  dialog.Start();
  FocusOn(dialog, KeysPresets);
  dialog.Key(plat::PadKeyA, false);
  EXPECT_EQ(dialog.Text(KeysButtonPlayer1), "Space");
  EXPECT_EQ(dialog.Text(KeysPadPlayer1 + 2), "-");
  EXPECT_EQ(dialog.Text(KeysPadPlayer2), "A");
  FocusOn(dialog, plat::ui::CommandOk);
  dialog.Key(Enter, false);
  EXPECT_EQ(Registry.padBinding[0].rightButton, 0);
  EXPECT_EQ(Registry.padBinding[1].fireButton, 1);
}

// What a player may write by hand: names in any case the controllers use,
// "none", and anything else falls back on the controller's own quietly.
TEST_F(KeysDialogRun, ControllerButtonsAreReadByName) {
  const struct {
    const char* text;
    int32_t fire;
  } cases[] = {{"leftshoulder", 5}, {"b", 2}, {"none", 0}, {"button12", 12}, {"jump", 1}, {"", 1}, {"button40", 1}};
  for (const auto& c : cases) {
    std::string why;
    ASSERT_TRUE(plat::WriteSettingTexts(OwnEditionKey, {{"OPT_PADFIRE1", "x"}}, why));
    std::string file = ReadSettingsFile();
    file.replace(file.find("OPT_PADFIRE1=x"), 14, std::string("OPT_PADFIRE1=") + c.text);
    WriteSettingsFile(file);
    LoadConfig();
    EXPECT_EQ(Registry.padBinding[0].fireButton, c.fire) << c.text;
    EXPECT_EQ(Registry.padBinding[0].startButton, 9) << c.text;
  }
}

}  // namespace
