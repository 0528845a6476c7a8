#include "shell/config_store.h"

#include "shell/registry.h"
#include "shell/replay_watching.h"
#include "state/game_config.h"

#include <string>

#include "platform/file_io.h"
#include "platform/settings.h"
#include "shell/config_tables.h"
#include "shell/option_file.h"
#include "shell/pad_bindings.h"
#include "shell/settings_repair.h"
#include "shell/volume_settings.h"

namespace {

// A switch is on only when its stored value is exactly 1. One that cannot be
// read is what an installation writes, as the repair will write it back.
void ReadSwitch(const StartupSetting& setting) {
  uint32_t value = setting.installed;
  ReadRegistryOption(setting.name, value);
  *setting.inForce = value == 1 ? 1 : 0;
}

// The menu writes Sound and Music under our own key; when it holds them they
// are the player's latest choice and win over the installation's values.
void ReadToggledSwitch(const StartupSetting& setting) {
  uint32_t value = 0;
  if (plat::ReadSetting(OwnEditionKey, setting.name, value)) {
    *setting.inForce = value == 1 ? 1 : 0;
    return;
  }
  ReadSwitch(setting);
}

// A key code that cannot be read keeps the one the option file holds: the
// player's own, when they chose keys.
void ReadKeyCode(const StartupSetting& setting) {
  uint32_t value = static_cast<uint32_t>(*setting.inForce);
  ReadRegistryKeyCode(setting.name, value);
  *setting.inForce = static_cast<int32_t>(value);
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
  for (const StartupSetting& setting : StartupSettings) {
    if (setting.kind == SettingKind::KeyCode && setting.player == player) ReadKeyCode(setting);
  }
}

void LoadConfig() {
  PrepareSettingsFile();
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
  KnowRankingsOnDisk(GameConfig);
  for (const StartupSetting& setting : StartupSettings) {
    if (setting.kind == SettingKind::ToggledSwitch) ReadToggledSwitch(setting);
    if (setting.kind == SettingKind::Switch) ReadSwitch(setting);
  }
  LoadVolumes();
  LoadPadBindings();
}

// A replay plays with the recorded options and rankings; the player's own
// stay as they are on disk.
void SaveConfig() {
  if (WatchingReplay()) return;
  SaveOptionFile(OptionFilePath(), GameConfig);
}

void RemoveLeftoverTemporaries() {
  // A minute is far longer than any save takes, so a younger one may be
  // another copy's save under way.
  constexpr int MinAgeSeconds = 60;
  plat::RemoveStaleTemporaries(OptionFilePath(), MinAgeSeconds);
  plat::RemoveStaleTemporaries(plat::SettingsFile(), MinAgeSeconds);
}
