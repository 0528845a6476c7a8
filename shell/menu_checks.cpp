// Check marks and grey states of the pause menu, from the options and the
// shell's flags. Without a menu (outside a pause) they change nothing.
#include "shell/menu_checks.h"

#include <string>

#include "input/input.h"
#include "platform/ui/ui_menu_bar.h"
#include "resources/menu_ids.h"
#include "shell/menu_option_groups.h"
#include "shell/volume_settings.h"
#include "state/game_config.h"
#include "state/shell_state.h"

void UpdateMenuItems() {
  plat::ui::EnableMenuItem(CmdGameStart, ShellState.GameStartEnabled != 0);
  plat::ui::EnableMenuItem(CmdUnPause, true);
  plat::ui::EnableMenuItem(CmdReturnToDemo, ShellState.ReturnToDemoEnabled != 0);
  plat::ui::EnableMenuItem(CmdResetOptions, ShellState.AttractActive != 0);
  // The editor is opened between games, from the attract cycle.
  plat::ui::EnableMenuItem(CmdMapEditor, ShellState.AttractActive != 0);
}

// The index names a row of MenuOptionGroups, so the enum and the table must keep the same order.
void UpdateRuleSetChecks() { UpdateGroupChecks(MenuOptionGroups[GroupRuleSet]); }
void UpdateLevelChecks() { UpdateGroupChecks(MenuOptionGroups[GroupLevel]); }
void UpdateCreditChecks() { UpdateGroupChecks(MenuOptionGroups[GroupCredits]); }
void UpdateMatchPointChecks() { UpdateGroupChecks(MenuOptionGroups[GroupMatchPoint]); }
void UpdateHandicap1PChecks() { UpdateGroupChecks(MenuOptionGroups[GroupHandicap1P]); }
void UpdateHandicap2PChecks() { UpdateGroupChecks(MenuOptionGroups[GroupHandicap2P]); }

// The two resolution items mirror one field and exactly one is checked: 1 marks 640, any other
// value 320.
void UpdateSwitchChecks() {
  plat::ui::CheckMenuItem(CmdSound, GameConfig.soundOn != 0);
  plat::ui::CheckMenuItem(CmdMusic, GameConfig.musicOn != 0);
  plat::ui::CheckMenuItem(CmdResolution640, GameConfig.fullResolution == 1);
  plat::ui::CheckMenuItem(CmdResolution320, GameConfig.fullResolution != 1);
}

namespace {
// Long product names would push the popup off a small display.
constexpr size_t ControllerNameLength = 20;

// What the menu may show of a name: cut short, its '&' as a plain sign.
std::string MenuText(const std::string& name) {
  std::string text;
  for (const char c : name.substr(0, ControllerNameLength)) {
    text += c;
    if (c == '&') text += '&';
  }
  return text;
}
}  // namespace

void UpdateControllerLines() {
  const int32_t commands[2] = {CmdController1, CmdController2};
  const int32_t enabled[2] = {Registry.joy1Enabled, Registry.joy2Enabled};
  for (int32_t player = 0; player < 2; ++player) {
    const InputDevice& device = InputDeviceTable.devices[player + 1];
    const bool present = player + 1 < InputDeviceTable.deviceCount && device.kind == InputDeviceKind::Joystick;
    const std::string name = present ? MenuText(device.name) : "no controller";
    plat::ui::SetMenuItemText(commands[player], std::to_string(player + 1) + "P: " + name);
    plat::ui::CheckMenuItem(commands[player], enabled[player] != 0);
  }
}

void UpdateAllMenuChecks() {
  UpdateRuleSetChecks();
  UpdateLevelChecks();
  UpdateCreditChecks();
  UpdateMatchPointChecks();
  UpdateHandicap1PChecks();
  UpdateHandicap2PChecks();
  UpdateSwitchChecks();
  UpdateVolumeChecks();
  UpdateControllerLines();
}
