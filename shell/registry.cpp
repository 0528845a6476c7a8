// The settings file standing in for the registry.
#include <string>

#include "platform/dialogs.h"
#include "platform/settings.h"
#include "shell/config_tables.h"
#include "shell/registry.h"
#include "shell/settings_repair.h"
#include "state/game_config.h"

namespace {
constexpr const char* Caption = "Orbtide";
}

namespace {
// A value that cannot be read leaves value as it was: the caller's fallback.
void ReadWith(bool (*read)(const std::string&, const std::string&, uint32_t&), const char* name, uint32_t& value) {
  if (!plat::SettingsFileExists()) {
    plat::MessageBox("resistry open error", Caption);
    NoteUnreadSetting(name);
    return;
  }
  uint32_t found = 0;
  if (!read(EarlierEditionKey, name, found)) {
    plat::MessageBox("resistry read error", Caption);
    NoteUnreadSetting(name);
    return;
  }
  value = found;
}
}  // namespace

void ReadRegistryOption(const char* name, uint32_t& value) { ReadWith(plat::ReadSetting, name, value); }

void ReadRegistryKeyCode(const char* name, uint32_t& value) { ReadWith(plat::ReadKeySetting, name, value); }

void WriteRegistryOption(const char* name, uint32_t value) {
  const bool existed = plat::SettingsFileExists();
  if (plat::WriteSetting(OwnEditionKey, name, value)) return;
  plat::MessageBox(existed ? "registry write error" : "registry write error.", Caption);
}

// Key codes live where the installation put them, which is where start-up
// reads them.
void WriteRegistryKeyCode(const char* name, uint32_t value) {
  if (plat::WriteSetting(EarlierEditionKey, name, value)) return;
  plat::MessageBox("registry write error", Caption);
}

// What an installation writes before the first start: the switches and both
// players' key codes of the presets they start with.
void WriteInstallerSettings() {
  for (const SettingDefault& setting : InstallerSwitchDefaults) {
    plat::WriteSetting(EarlierEditionKey, setting.name, setting.value);
  }
  for (int player = 0; player < 2; ++player) {
    const KeyBinding& keys = KeySetPresets[DefaultGameConfig.keyBinding[player].keySet];
    const std::string digit = std::to_string(player + 1);
    plat::WriteSetting(EarlierEditionKey, "OPT_FIRE" + digit, static_cast<uint32_t>(keys.fireKey));
    plat::WriteSetting(EarlierEditionKey, "OPT_LEFT" + digit, static_cast<uint32_t>(keys.leftKey));
    plat::WriteSetting(EarlierEditionKey, "OPT_RIGHT" + digit, static_cast<uint32_t>(keys.rightKey));
    plat::WriteSetting(EarlierEditionKey, "OPT_UP" + digit, static_cast<uint32_t>(keys.upKey));
    plat::WriteSetting(EarlierEditionKey, "OPT_DOWN" + digit, static_cast<uint32_t>(keys.downKey));
  }
}
