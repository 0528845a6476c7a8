// Settings that could not be read at start-up are written back once the
// start-up's boxes have been shown, so one damaged file costs one start's
// boxes and not every start's.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "shell/config_tables.h"
#include "shell/settings_repair.h"
#include "state/game_config.h"

namespace {

std::vector<std::string> UnreadSettings;

// Where each value read at start-up lands; what is there after the reads is
// what the game fell back on, and what the next start will read.
struct SettingInForce {
  const char* name;
  int32_t* value;
};

const std::vector<SettingInForce>& SettingsInForce() {
  static const std::vector<SettingInForce> table = [] {
    std::vector<SettingInForce> t = {
        {"OPT_SOUND", &GameConfig.soundOn},  {"OPT_MUSIC", &GameConfig.musicOn},  {"OPT_CDR", &Registry.cdRepeat},
        {"OPT_JOY1", &Registry.joy1Enabled}, {"OPT_JOY2", &Registry.joy2Enabled},
    };
    static const char* const keyNames[2][5] = {{"OPT_FIRE1", "OPT_LEFT1", "OPT_RIGHT1", "OPT_UP1", "OPT_DOWN1"},
                                               {"OPT_FIRE2", "OPT_LEFT2", "OPT_RIGHT2", "OPT_UP2", "OPT_DOWN2"}};
    for (int player = 0; player < 2; ++player) {
      KeyBinding& keys = GameConfig.keyBinding[player];
      int32_t* codes[5] = {&keys.fireKey, &keys.leftKey, &keys.rightKey, &keys.upKey, &keys.downKey};
      for (int k = 0; k < 5; ++k) t.push_back({keyNames[player][k], codes[k]});
    }
    return t;
  }();
  return table;
}

}  // namespace

void NoteUnreadSetting(const char* name) {
  if (std::find(UnreadSettings.begin(), UnreadSettings.end(), name) == UnreadSettings.end()) {
    UnreadSettings.emplace_back(name);
  }
}

void RepairUnreadSettings() {
  for (const SettingInForce& setting : SettingsInForce()) {
    if (std::find(UnreadSettings.begin(), UnreadSettings.end(), setting.name) == UnreadSettings.end()) continue;
    plat::WriteSetting(EarlierEditionKey, setting.name, static_cast<uint32_t>(*setting.value));
  }
  UnreadSettings.clear();
}
