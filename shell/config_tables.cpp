#include "shell/config_tables.h"

// keySet, fire, left, right, up, down as virtual-key codes.
const KeyBinding KeySetPresets[KeySetCount] = {
    {0, 32, 37, 39, 38, 40},   // space and the arrows
    {1, 96, 97, 99, 101, 98},  // numeric pad 0, 1, 3, 5, 2
    {2, 17, 65, 68, 87, 83},   // Ctrl, A, D, W, S
    {3, 78, 74, 76, 75, 77},   // N, J, L, K, M
};

const SettingDefault InstallerSwitchDefaults[5] = {
    {"OPT_SOUND", 1}, {"OPT_MUSIC", 1}, {"OPT_CDR", 1}, {"OPT_JOY1", 0}, {"OPT_JOY2", 0},
};
