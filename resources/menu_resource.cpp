// The pause menu (102) and the About dialogs, large (106) and small (113).
#include "resources/menu_resource.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "resources/menu_ids.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::MenuItem;

MenuItem Item(const char* text, int32_t command) { return MenuItem{text, command, {}}; }
MenuItem Separator() { return MenuItem{}; }
MenuItem Popup(const char* text, std::vector<MenuItem> items) { return MenuItem{text, 0, std::move(items)}; }

// A popup whose items carry consecutive commands from first on.
MenuItem OptionPopup(const char* text, int32_t first, std::initializer_list<const char*> labels) {
  std::vector<MenuItem> items;
  for (const char* label : labels) items.push_back(Item(label, first++));
  return Popup(text, std::move(items));
}

plat::ui::Menu PauseMenu() {
  return plat::ui::Menu{{
      Popup("&File",
            {Item("Game Start", CmdGameStart), Item("Un-Pause", CmdUnPause), Separator(),
             Item("Return to Demonstration", CmdReturnToDemo), Item("Reset to default option setting", CmdResetOptions),
             Separator(), Item("Map Editor...", CmdMapEditor), Item("Replays...", CmdReplays), Separator(),
             Item("Exit", CmdExit)}),
      Popup(
          "&Options",
          {OptionPopup("Game Mode", CmdRuleTidemere, {"Tidemere", "Orbtide"}),
           OptionPopup("Game Level", CmdLevelEasy, {"EASY", "NORMAL", "HARD"}),
           OptionPopup("Credits", CmdCredits1, {"1", "3", "6", "9"}),
           OptionPopup("Match Point", CmdMatchPoint1, {"1", "2", "3"}),
           OptionPopup("Handicap 1P", CmdHandicap1P1, {"1 (EASY)", "2", "3", "4", "5 (HARD)"}),
           OptionPopup("Handicap 2P", CmdHandicap2P1, {"1 (EASY)", "2", "3", "4", "5 (HARD)"}), Item("Sound", CmdSound),
           Item("Music", CmdMusic), OptionPopup("Sound Volume", CmdSoundVolume25, {"25%", "50%", "75%", "100%"}),
           OptionPopup("Music Volume", CmdMusicVolume25, {"25%", "50%", "75%", "100%"}), Item("Keys...", CmdKeys),
           // Which controller plays which side, each switched on or off.
           Popup("Player Controllers",
                 {Item("1P: no controller", CmdController1), Item("2P: no controller", CmdController2)}),
           OptionPopup("Screen Resolution", CmdResolution640,
                       {"(640\xC3\x97"
                        "480)",
                        "(320\xC3\x97"
                        "240)"})}),
      Popup("&About", {Item("&Orbtide", CmdAbout)}),
  }};
}

// This build's own platform and version, not the original release's line.
const char* const AboutVersionLine = "Orbtide for Linux Ver." TIDEPOP_VERSION;
const char* const AboutNotice = "Copyright (C) 1997 Korvane\nAll rights reserved.";

// The large box for the 640x480 display: the 32x32 icon beside the texts.
const plat::ui::DialogTemplate AboutLarge{
    "About Orbtide",
    232,
    86,
    {
        {ControlKind::Icon, -1, "", {14, 14, 46, 46}},
        {ControlKind::Text, -1, AboutVersionLine, {62, 14, 224, 26}},
        {ControlKind::Text, -1, AboutNotice, {62, 32, 224, 56}},
        {ControlKind::Button, 1, "OK", {86, 62, 146, 80}, true},
    },
};

// The small box for the 320x240 display.
const plat::ui::DialogTemplate AboutSmall{
    "About Orbtide",
    190,
    70,
    {
        {ControlKind::Icon, -1, "", {6, 6, 22, 22}},
        {ControlKind::Text, -1, AboutVersionLine, {28, 6, 186, 16}},
        {ControlKind::Text, -1, AboutNotice, {28, 22, 186, 44}},
        {ControlKind::Button, 1, "OK", {65, 48, 125, 64}, true},
    },
};

// The Keys dialog, small enough for the 320x240 display: each player's five
// keys and four controller buttons as buttons to press and then the new key
// or button. No label has an accelerator, so a letter pressed for a key never
// presses a button.
plat::ui::DialogTemplate MakeKeysDialog() {
  plat::ui::DialogTemplate keys{"Keys", 282, 176, {}};
  static const char* const rows[6] = {"Fire", "Left", "Right", "Up", "Down", "Pause"};
  // The row of each controller job: fire, left, right, pause.
  static const int32_t padRows[4] = {0, 1, 2, 5};
  const int32_t keyLeft[2] = {48, 166}, padLeft[2] = {108, 226};
  const int32_t keyButton[2] = {KeysButtonPlayer1, KeysButtonPlayer2}, padButton[2] = {KeysPadPlayer1, KeysPadPlayer2};
  for (int32_t player = 0; player < 2; ++player) {
    const char* name = player == 0 ? "Player 1" : "Player 2";
    keys.controls.push_back({ControlKind::Text, -1, name, {keyLeft[player], 4, keyLeft[player] + 58, 14}});
    keys.controls.push_back({ControlKind::Text, -1, "Gamepad", {padLeft[player], 4, padLeft[player] + 56, 14}});
  }
  for (int32_t row = 0; row < 6; ++row) {
    const int32_t y = 18 + 18 * row;
    keys.controls.push_back({ControlKind::Text, -1, rows[row], {4, y + 3, 46, y + 13}});
    for (int32_t player = 0; player < 2; ++player) {
      const int32_t kx = keyLeft[player], px = padLeft[player];
      if (row < 5) {
        keys.controls.push_back({ControlKind::Button, keyButton[player] + row, "", {kx, y, kx + 58, y + 16}});
      } else {
        keys.controls.push_back({ControlKind::Text, -1, "Escape", {kx + 4, y + 3, kx + 58, y + 13}});
      }
      int32_t slot = -1;
      for (int32_t s = 0; s < 4; ++s) slot = padRows[s] == row ? s : slot;
      if (slot >= 0) {
        keys.controls.push_back({ControlKind::Button, padButton[player] + slot, "", {px, y, px + 50, y + 16}});
      } else {
        keys.controls.push_back({ControlKind::Text, -1, "Stick", {px + 4, y + 3, px + 50, y + 13}});
      }
    }
  }
  keys.controls.push_back({ControlKind::Text, KeysPrompt, "", {4, 128, 278, 150}});
  keys.controls.push_back({ControlKind::Button, 1, "OK", {8, 156, 68, 172}, true});
  keys.controls.push_back({ControlKind::Button, KeysPresets, "Presets", {111, 156, 171, 172}});
  keys.controls.push_back({ControlKind::Button, 2, "Cancel", {214, 156, 274, 172}});
  return keys;
}
const plat::ui::DialogTemplate KeysTemplate = MakeKeysDialog();

// The Replays dialog, for the 320x240 display too: the kept replays, one a
// row, the chosen one told in full below them, and what to do with it.
const plat::ui::DialogTemplate ReplaysTemplate{
    "Replays",
    300,
    186,
    {
        {ControlKind::Text, -1, "Mode, date, score, length, ranking", {4, 4, 296, 14}},
        {ControlKind::List, ReplaysList, "", {4, 16, 296, 118}},
        {ControlKind::Text, ReplaysDetail, "", {4, 122, 296, 144}},
        {ControlKind::Text, ReplaysStatus, "", {4, 146, 296, 158}},
        {ControlKind::Button, ReplaysWatch, "Watch", {4, 164, 70, 180}, true},
        {ControlKind::Button, ReplaysKeep, "Keep", {78, 164, 144, 180}},
        {ControlKind::Button, ReplaysDelete, "Delete", {152, 164, 218, 180}},
        {ControlKind::Button, 2, "Close", {226, 164, 292, 180}},
    },
};

}  // namespace

plat::ui::Menu LoadMenuResource(int32_t id) { return id == PauseMenuResource ? PauseMenu() : plat::ui::Menu{}; }

const plat::ui::DialogTemplate* LoadDialogResource(int32_t id) {
  if (id == AboutDialogLarge) return &AboutLarge;
  if (id == AboutDialogSmall) return &AboutSmall;
  if (id == KeysDialog) return &KeysTemplate;
  if (id == ReplaysDialog) return &ReplaysTemplate;
  return nullptr;
}
