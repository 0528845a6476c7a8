// The settings file standing in for the registry.
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/settings.h"
#include "shell/config_tables.h"
#include "shell/registry.h"
#include "state/game_config.h"

namespace {
constexpr const char* Caption = "Orbtide";
}

namespace {
// A value that cannot be read leaves value as it was: the caller's
// fall-back. The repair after the start-up's reads finds it again, writes it
// back and tells of all such values in one box.
void ReadWith(bool (*read)(const std::string&, const std::string&, uint32_t&), const char* name, uint32_t& value) {
  uint32_t found = 0;
  if (read(EarlierEditionKey, name, found)) value = found;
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
// players' key codes of the presets they start with, in one write.
bool WriteInstallerSettings(std::string& why) {
  std::vector<plat::SettingValue> values;
  for (const StartupSetting& setting : StartupSettings) values.push_back({setting.name, setting.installed});
  return plat::WriteSettings(EarlierEditionKey, values, why);
}
