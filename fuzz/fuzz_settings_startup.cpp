// Any bytes as settings.ini, read through the start-up's own path (the
// switches, both players' keys as numbers or names, the volumes) and then
// repaired: every value the game runs with stays in its range, and a second
// start reads the repaired file without a single unreadable value.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "shell/config_store.h"
#include "shell/option_file.h"
#include "shell/settings_repair.h"
#include "state/game_config.h"

namespace {
bool Switch(int32_t value) { return value == 0 || value == 1; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    plat::SetHomeOverride((fuzzsupport::ScratchDir() / "home").string());
    plat::SetSettingsFile(plat::UserConfigDir() + "/settings.ini");
    std::filesystem::create_directories(plat::UserConfigDir());
    // An option file is there, so the stored key codes are read too.
    ResetConfig();
    return SaveOptionFile(OptionFilePath(), GameConfig);
  }();
  (void)ready;
  ResetConfig();
  fuzzsupport::WriteFile(plat::SettingsFile(), data, size);
  Registry = RegistrySettings();
  LoadConfig();
  fuzzsupport::Require(Switch(GameConfig.soundOn) && Switch(GameConfig.musicOn));
  fuzzsupport::Require(Switch(Registry.cdRepeat) && Switch(Registry.joy1Enabled) && Switch(Registry.joy2Enabled));
  fuzzsupport::Require(Registry.soundVolume >= 0 && Registry.soundVolume <= 100);
  fuzzsupport::Require(Registry.musicVolume >= 0 && Registry.musicVolume <= 100);
  RepairUnreadSettings();
  const GameConfigRecord first = GameConfig;
  LoadConfig();
  RepairUnreadSettings();
  for (int player = 0; player < 2; ++player) {
    const KeyBinding& a = first.keyBinding[player];
    const KeyBinding& b = GameConfig.keyBinding[player];
    fuzzsupport::Require(a.fireKey == b.fireKey && a.leftKey == b.leftKey && a.rightKey == b.rightKey &&
                         a.upKey == b.upKey && a.downKey == b.downKey);
  }
  return 0;
}
