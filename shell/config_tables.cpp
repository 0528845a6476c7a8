#include "shell/config_tables.h"

// keySet, fire, left, right, up, down as virtual-key codes.
const KeyBinding KeySetPresets[KeySetCount] = {
    {0, 32, 37, 39, 38, 40},   // space and the arrows
    {1, 96, 97, 99, 101, 98},  // numeric pad 0, 1, 3, 5, 2
    {2, 17, 65, 68, 87, 83},   // Ctrl, A, D, W, S
    {3, 78, 74, 76, 75, 77},   // N, J, L, K, M
};

namespace {
// Player 1 starts on the arrows and space, player 2 on the numeric pad.
const KeyBinding& Keys1 = KeySetPresets[0];
const KeyBinding& Keys2 = KeySetPresets[1];
constexpr uint32_t Code(int32_t key) { return static_cast<uint32_t>(key); }
}  // namespace

const StartupSetting StartupSettings[15] = {
    {"OPT_SOUND", SettingKind::ToggledSwitch, 1, &GameConfig.soundOn},
    {"OPT_MUSIC", SettingKind::ToggledSwitch, 1, &GameConfig.musicOn},
    {"OPT_CDR", SettingKind::Switch, 1, &Registry.cdRepeat},
    // Controllers play from the first start: one plugged in takes its side.
    {"OPT_JOY1", SettingKind::ToggledSwitch, 1, &Registry.joy1Enabled},
    {"OPT_JOY2", SettingKind::ToggledSwitch, 1, &Registry.joy2Enabled},
    {"OPT_FIRE1", SettingKind::KeyCode, Code(Keys1.fireKey), &GameConfig.keyBinding[0].fireKey, 0},
    {"OPT_LEFT1", SettingKind::KeyCode, Code(Keys1.leftKey), &GameConfig.keyBinding[0].leftKey, 0},
    {"OPT_RIGHT1", SettingKind::KeyCode, Code(Keys1.rightKey), &GameConfig.keyBinding[0].rightKey, 0},
    {"OPT_UP1", SettingKind::KeyCode, Code(Keys1.upKey), &GameConfig.keyBinding[0].upKey, 0},
    {"OPT_DOWN1", SettingKind::KeyCode, Code(Keys1.downKey), &GameConfig.keyBinding[0].downKey, 0},
    {"OPT_FIRE2", SettingKind::KeyCode, Code(Keys2.fireKey), &GameConfig.keyBinding[1].fireKey, 1},
    {"OPT_LEFT2", SettingKind::KeyCode, Code(Keys2.leftKey), &GameConfig.keyBinding[1].leftKey, 1},
    {"OPT_RIGHT2", SettingKind::KeyCode, Code(Keys2.rightKey), &GameConfig.keyBinding[1].rightKey, 1},
    {"OPT_UP2", SettingKind::KeyCode, Code(Keys2.upKey), &GameConfig.keyBinding[1].upKey, 1},
    {"OPT_DOWN2", SettingKind::KeyCode, Code(Keys2.downKey), &GameConfig.keyBinding[1].downKey, 1},
};

const StartupSetting* FindStartupSetting(const std::string& name) {
  for (const StartupSetting& setting : StartupSettings) {
    if (name == setting.name) return &setting;
  }
  return nullptr;
}
