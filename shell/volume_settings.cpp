/*
 * Keeps the two volumes in step between the settings, the registry record, the sound output and
 * the menu checks. Loading, menu commands and check marks all loop over one table, whose rows tie
 * a setting name to its first command, its field and its output function.
 */
#include "shell/volume_settings.h"

#include "platform/music.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/ui/ui_menu_bar.h"
#include "resources/menu_ids.h"
#include "shell/config_tables.h"
#include "shell/registry.h"
#include "state/game_config.h"

namespace {

constexpr int32_t Steps[] = {25, 50, 75, 100};
constexpr int32_t StepCount = 4;

struct Volume {
  const char* name;
  int32_t firstCommand;
  int32_t RegistrySettings::*value;
  void (*apply)(int32_t percent);
};
const Volume Volumes[] = {
    {"OPT_SOUNDVOL", CmdSoundVolume25, &RegistrySettings::soundVolume, plat::SetEffectVolume},
    {"OPT_MUSICVOL", CmdMusicVolume25, &RegistrySettings::musicVolume, plat::SetMusicVolume},
};

// Compares before the cast, while the value is still unsigned: 4294967295 becomes 100, not -1.
int32_t Clamped(uint32_t value) { return value > 100 ? 100 : static_cast<int32_t>(value); }

}  // namespace

void LoadVolumes() {
  for (const Volume& volume : Volumes) {
    // These are our own values: none written yet is full volume, quietly.
    uint32_t stored = 100;
    plat::ReadSetting(OwnEditionKey, volume.name, stored);
    Registry.*volume.value = Clamped(stored);
    volume.apply(Registry.*volume.value);
  }
}

bool OnVolumeCommand(int32_t command) {
  for (const Volume& volume : Volumes) {
    // Relies on the four command numbers of a volume being consecutive, in the order of Steps:
    // firstCommand + 2 gives step 2, which is 75 percent.
    const int32_t step = command - volume.firstCommand;
    if (step < 0 || step >= StepCount) continue;
    Registry.*volume.value = Steps[step];
    volume.apply(Steps[step]);
    WriteRegistryOption(volume.name, static_cast<uint32_t>(Steps[step]));
    UpdateVolumeChecks();
    return true;
  }
  return false;
}

void UpdateVolumeChecks() {
  for (const Volume& volume : Volumes) {
    for (int32_t step = 0; step < StepCount; ++step) {
      // A loaded volume between the steps, such as 60, leaves all four items unchecked.
      plat::ui::CheckMenuItem(volume.firstCommand + step, Registry.*volume.value == Steps[step]);
    }
  }
}
