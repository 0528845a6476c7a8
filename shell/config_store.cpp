#include "shell/config_store.h"
#include "shell/registry.h"
#include "state/game_config.h"

#include <string>

#include "platform/file_io.h"
#include "platform/settings.h"
#include "shell/config_tables.h"
#include "shell/option_file.h"
#include "shell/volume_settings.h"

namespace {

// A switch is on only when its stored value is exactly 1. An unreadable
// value keeps the switch as it was.
void ReadSwitch(const char* name, int32_t& target) {
  uint32_t value = static_cast<uint32_t>(target);
  ReadRegistryOption(name, value);
  target = value == 1 ? 1 : 0;
}

// The menu writes Sound and Music under our own key; when it holds them they
// are the player's latest choice and win over the installation's values.
void ReadToggledSwitch(const char* name, int32_t& target) {
  uint32_t value = 0;
  if (plat::ReadSetting(OwnEditionKey, name, value)) {
    target = value == 1 ? 1 : 0;
    return;
  }
  ReadSwitch(name, target);
}

void ReadKeyCode(const std::string& name, int32_t& code) {
  uint32_t value = static_cast<uint32_t>(code);
  ReadRegistryKeyCode(name.c_str(), value);
  code = static_cast<int32_t>(value);
}

}  // namespace

int16_t CreditsForOption(int16_t creditsOption) {
  const int32_t credits = creditsOption * 3 - 3;
  return static_cast<int16_t>(credits < 1 ? 1 : credits > 0x7FFF ? 0x7FFF : credits);
}

void ApplyKeySets() {
  for (KeyBinding& binding : GameConfig.keyBinding) {
    if (binding.keySet < 0 || binding.keySet >= KeySetCount) continue;
    const int32_t keySet = binding.keySet;
    binding = KeySetPresets[keySet];
  }
}

void ResetConfig() {
  GameConfig = DefaultGameConfig;
  ApplyKeySets();
}

void LoadKeyBindings(int player) {
  if (player < 0 || player > 1) return;
  KeyBinding& keys = GameConfig.keyBinding[player];
  const std::string digit = std::to_string(player + 1);
  ReadKeyCode("OPT_FIRE" + digit, keys.fireKey);
  ReadKeyCode("OPT_LEFT" + digit, keys.leftKey);
  ReadKeyCode("OPT_RIGHT" + digit, keys.rightKey);
  ReadKeyCode("OPT_UP" + digit, keys.upKey);
  ReadKeyCode("OPT_DOWN" + digit, keys.downKey);
}

void LoadConfig() {
  if (!plat::SettingsFileExists()) WriteInstallerSettings();
  // A missing or damaged file counts as none: defaults everywhere, and the
  // stored key codes are not looked up either. A damaged one is first set
  // aside, so that the save at exit cannot destroy what it held.
  const std::string path = OptionFilePath();
  std::string why;
  switch (ReadOptionFile(path, GameConfig, why)) {
    case OptionFileState::Read:
      LoadKeyBindings(0);
      LoadKeyBindings(1);
      break;
    case OptionFileState::Damaged:
      SetDamagedOptionFileAside(path, why);
      ResetConfig();
      break;
    case OptionFileState::Missing:
      ResetConfig();
      break;
  }
  ReadToggledSwitch("OPT_SOUND", GameConfig.soundOn);
  ReadToggledSwitch("OPT_MUSIC", GameConfig.musicOn);
  ReadSwitch("OPT_CDR", Registry.cdRepeat);
  ReadSwitch("OPT_JOY1", Registry.joy1Enabled);
  ReadSwitch("OPT_JOY2", Registry.joy2Enabled);
  LoadVolumes();
}

void SaveConfig() { SaveOptionFile(OptionFilePath(), GameConfig); }

void RemoveLeftoverTemporaries() {
  // A minute is far longer than any save takes, so a younger one may be
  // another copy's save under way.
  constexpr int MinAgeSeconds = 60;
  plat::RemoveStaleTemporaries(OptionFilePath(), MinAgeSeconds);
  plat::RemoveStaleTemporaries(plat::SettingsFile(), MinAgeSeconds);
}
