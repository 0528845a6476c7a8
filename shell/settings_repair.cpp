// One damaged settings file costs one box at one start: what is missing is
// made, what cannot be read is set aside, what could not be read is written
// back, and all of it is told at once when the start-up's reads are done.
#include "shell/settings_repair.h"

#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/file_io.h"
#include "platform/settings.h"
#include "shell/config_tables.h"
#include "shell/registry.h"

namespace {

constexpr const char* OpenErrorCaption = "Orbtide: resistry open error";
constexpr const char* ReadErrorCaption = "Orbtide: resistry read error";

// What the start has to tell about the file as a whole; while it waits to be
// told, the file is not looked at again.
struct SettingsTrouble {
  // Set by Keep and cleared by ResetSettingsStart. While it is set PrepareSettingsFile returns at
  // once, so the start's second LoadConfig does not replace the text.
  bool pending = false;
  std::string text;
};
SettingsTrouble Trouble;

void Keep(const std::string& text) {
  Trouble.pending = true;
  Trouble.text = text;
}

// Moves first and writes second, so the unreadable file is kept before a new one takes its path.
// When the move fails, no write is attempted. Each of the three outcomes keeps one text for the
// box.
void SetAsideAndWriteAnew(const std::string& path, const std::string& why) {
  std::string keptAs, moveWhy;
  if (!plat::MoveToRescue(path, keptAs, moveWhy)) {
    Keep("The settings in " + path + " cannot be read (" + why + ") and the file cannot be moved aside (" + moveWhy +
         "). The game starts with the default settings.");
    return;
  }
  std::string writeWhy;
  if (WriteInstallerSettings(writeWhy)) {
    Keep("The settings in " + path + " cannot be read (" + why + "). The file is kept as " + keptAs +
         " and the settings are written anew with the defaults.");
    return;
  }
  Keep("The settings in " + path + " cannot be read (" + why + "). The file is kept as " + keptAs +
       "; new settings cannot be written (" + writeWhy + "), so the game starts with the default settings.");
}

// The value itself is dropped: what counts is whether the read succeeds, and key codes go through
// a reader of their own.
bool Readable(const StartupSetting& setting) {
  uint32_t value = 0;
  if (setting.kind == SettingKind::KeyCode) return plat::ReadKeySetting(EarlierEditionKey, setting.name, value);
  return plat::ReadSetting(EarlierEditionKey, setting.name, value);
}

// Has to run after the options are loaded, since a key code is taken from the variable in force at
// that moment.
uint32_t RepairValue(const StartupSetting& setting) {
  return setting.kind == SettingKind::KeyCode ? static_cast<uint32_t>(*setting.inForce) : setting.installed;
}

// An empty repairWhy stands for a successful write; otherwise it is the reason quoted in the text.
std::string ReadTroubleText(const std::string& path, const std::vector<plat::SettingValue>& repaired, bool ownKeys,
                            const std::string& repairWhy) {
  const size_t count = repaired.size();
  std::string text = std::to_string(count) + (count == 1 ? " value in " : " values in ") + path +
                     (count == 1 ? " could not be read and was" : " could not be read and were") +
                     " reset to the defaults" + (ownKeys ? " (the keys to those saved with the options)" : "");
  if (repairWhy.empty()) return text + "; the file is repaired.";
  return text + "; the file cannot be repaired (" + repairWhy + ").";
}

}  // namespace

void PrepareSettingsFile() {
  if (Trouble.pending) return;
  const std::string& path = plat::SettingsFile();
  std::string why;
  switch (plat::CheckSettingsFile(why)) {
    case plat::ReadStatus::Ok:
      return;
    case plat::ReadStatus::Missing:
      // Creating a missing file stays silent. After a failure, why holds the reason the write
      // gave.
      if (!WriteInstallerSettings(why)) {
        Keep("The settings file " + path + " does not exist and cannot be created (" + why +
             "). The game starts with the default settings.");
      }
      return;
    case plat::ReadStatus::NotRegular:
    case plat::ReadStatus::TooLarge:
    case plat::ReadStatus::Unreadable:
      SetAsideAndWriteAnew(path, why);
      return;
  }
}

void RepairUnreadSettings() {
  // Trouble with the whole file takes the place of the value-by-value check. The reset afterwards
  // lets a later PrepareSettingsFile look at the file again.
  if (Trouble.pending) {
    plat::MessageBox(Trouble.text, OpenErrorCaption);
    ResetSettingsStart();
    return;
  }
  std::vector<plat::SettingValue> repaired;
  bool ownKeys = false;
  for (const StartupSetting& setting : StartupSettings) {
    if (Readable(setting)) continue;
    repaired.push_back({setting.name, RepairValue(setting)});
    // A switch is repaired with its installed value, so this turns true just for a key code whose
    // value in force differs from the installed one.
    ownKeys = ownKeys || RepairValue(setting) != setting.installed;
  }
  if (repaired.empty()) return;
  std::string why;
  // One call writes all the repaired values, and the box waits for it because its text depends on
  // the result.
  const bool written = plat::WriteSettings(EarlierEditionKey, repaired, why);
  plat::MessageBox(ReadTroubleText(plat::SettingsFile(), repaired, ownKeys, written ? "" : why), ReadErrorCaption);
}

void ResetSettingsStart() { Trouble = SettingsTrouble(); }
