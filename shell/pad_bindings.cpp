/*
 * Carries both players' controller buttons between Registry.padBinding and the text settings. One
 * table pairs each setting's name stem with the PadBinding member it fills, and loading, saving
 * and PadSlot all go through it, so they share one order. In memory 0 means no button; in the
 * settings that is the word none.
 */
#include "shell/pad_bindings.h"

#include <cctype>
#include <string>
#include <vector>

#include "platform/joystick.h"
#include "platform/settings.h"
#include "shell/config_tables.h"

namespace {

struct PadSetting {
  const char* name;
  int32_t PadBinding::*button;
};
constexpr PadSetting PadSettings[PadSlotCount] = {
    {"OPT_PADFIRE", &PadBinding::fireButton},
    {"OPT_PADLEFT", &PadBinding::leftButton},
    {"OPT_PADRIGHT", &PadBinding::rightButton},
    {"OPT_PADSTART", &PadBinding::startButton},
};
constexpr const char* NoButton = "none";

// Players count from 0 here and from 1 in the settings: OPT_PADFIRE for player 1 becomes
// OPT_PADFIRE2.
std::string SettingName(const PadSetting& setting, int32_t player) { return setting.name + std::to_string(player + 1); }

}  // namespace

int32_t PadBinding::*PadSlot(int32_t slot) { return PadSettings[slot].button; }

void LoadPadBindings() {
  for (int32_t player = 0; player < 2; ++player) {
    PadBinding& binding = Registry.padBinding[player];
    // The presets go in first, so a setting that is absent or names no button leaves its preset
    // standing; none sets 0.
    binding = PadBinding{};
    for (const PadSetting& setting : PadSettings) {
      std::string text;
      if (!plat::ReadSettingText(OwnEditionKey, SettingName(setting, player), text)) continue;
      if (text == NoButton) {
        binding.*setting.button = 0;
      } else if (const int32_t button = plat::PadButtonByName(text)) {
        binding.*setting.button = button;
      }
    }
  }
}

bool SavePadBindings() {
  std::vector<plat::SettingText> values;
  for (int32_t player = 0; player < 2; ++player) {
    for (const PadSetting& setting : PadSettings) {
      const int32_t button = Registry.padBinding[player].*setting.button;
      values.push_back({SettingName(setting, player), button == 0 ? NoButton : plat::PadButtonName(button)});
    }
  }
  std::string why;
  return plat::WriteSettingTexts(OwnEditionKey, values, why);
}

std::string PadButtonLabel(int32_t button) {
  std::string name = plat::PadButtonName(button);
  if (name.empty()) return "-";
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}
