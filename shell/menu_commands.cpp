// What each menu command does to the shell's words and the options.
#include "shell/menu_commands.h"
#include "audio/audio.h"
#include "graphics/pictures.h"
#include "input/input.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "resources/menu_ids.h"
#include "shell/config_store.h"
#include "shell/exit_game.h"
#include "shell/keys_dialog.h"
#include "shell/menu_about.h"
#include "shell/menu_checks.h"
#include "shell/menu_option_groups.h"
#include "shell/pause.h"
#include "shell/registry.h"
#include "shell/replays_dialog.h"
#include "shell/volume_settings.h"
#include "state/game_config.h"
#include "state/menu_event_codes.h"
#include "state/shell_state.h"

namespace {

// Outside the attract cycle the credits belong to a game in progress, so a changed option leaves
// them alone.
void RefillCreditsInAttract() {
  if (ShellState.AttractActive) ShellState.Credits = CreditsForOption(GameConfig.creditsOption);
}

// Any nonzero value becomes 0, and 0 becomes 1; the result is stored at once. The redraw covers
// the sound, music and resolution marks, so the controller commands must also call
// UpdateControllerLines.
void ToggleSwitch(int32_t& value, const char* registryName) {
  value = value ? 0 : 1;
  WriteRegistryOption(registryName, static_cast<uint32_t>(value));
  UpdateSwitchChecks();
}

// The display rectangle is set from this option in InitGame, so the running game keeps its size;
// hence the message.
void SetResolution(int32_t fullResolution) {
  GameConfig.fullResolution = fullResolution;
  UpdateSwitchChecks();
  plat::MessageBox("Please restart game.", "Orbtide");
}

}  // namespace

void OnMenuCommand(int32_t command) {
  // Device selection comes first; no menu item carries these identifiers.
  const int32_t low = command & 0xFFFF;
  // Only this test uses the low 16 bits; the handlers below compare the whole command.
  if (low >= FirstDeviceCommand && low <= LastDeviceCommand) {
    SelectInputDevice(low - FirstDeviceCommand);
    return;
  }
  if (OnVolumeCommand(command)) return;
  if (const MenuOptionGroup* group = FindMenuOptionGroup(command)) {
    // Option values count from 1 in the order of the menu items: the third item, firstCommand + 2,
    // stores 3. A group's commands must therefore be consecutive.
    GameConfig.*group->field = static_cast<int16_t>(command - group->firstCommand + 1);
    if (group->refillsCredits) RefillCreditsInAttract();
    UpdateGroupChecks(*group);
    return;
  }
  switch (command) {
    case CmdGameStart:
      // Clearing Paused and setting AnyInput is shared by the commands that leave the pause;
      // MenuEvent says what should follow. Plain un-pause leaves MenuEvent as it was.
      ShellState.Paused = 0;
      ShellState.AnyInput = 1;
      ShellState.MenuEvent = MenuEvent::GameStart;
      break;
    case CmdUnPause:
      ShellState.Paused = 0;
      ShellState.AnyInput = 1;
      break;
    case CmdMapEditor:
      ShellState.Paused = 0;
      ShellState.AnyInput = 1;
      ShellState.MenuEvent = MenuEvent::MapEditor;
      break;
    case CmdReturnToDemo:
      ShellState.AnyInput = 1;
      ShellState.Paused = 0;
      ShellState.MenuEvent = MenuEvent::ReturnToDemo;
      StopMusic();
      break;
    case CmdResetOptions:
      // The reset comes first, because the refill reads the credits option and the check marks
      // show the new values.
      ResetConfig();
      RefillCreditsInAttract();
      UpdateAllMenuChecks();
      break;
    case CmdExit:
      ExitGame();
    case CmdReplays:
      ShowMenuBox(ShowReplaysDialog);
      break;
    case CmdKeys:
      ShowMenuBox(ShowKeysDialog);
      break;
    case CmdAbout:
      plat::SuppressImeWindow();
      ShowMenuBox(ShowAboutDialog);
      plat::SuppressImeWindow();
      break;
    case CmdSound:
      ToggleSwitch(GameConfig.soundOn, "OPT_SOUND");
      break;
    case CmdMusic:
      ToggleSwitch(GameConfig.musicOn, "OPT_MUSIC");
      break;
    case CmdController1:
      ToggleSwitch(Registry.joy1Enabled, "OPT_JOY1");
      UpdateControllerLines();
      break;
    case CmdController2:
      ToggleSwitch(Registry.joy2Enabled, "OPT_JOY2");
      UpdateControllerLines();
      break;
    case CmdResolution640:
      SetResolution(1);
      break;
    case CmdResolution320:
      SetResolution(0);
      break;
    default:
      break;
  }
}
