/*
 * Checks how the options reach GameConfig and Registry at a start and how they are stored again.
 * LoadConfig combines two sources: the settings file with switches, volumes and key codes, where a
 * value under the own edition's key goes before one under the earlier key, and the option file
 * with the whole GameConfigRecord, which is repaired as it is read. SaveConfig writes the record
 * back. The fixture begins with a fresh home folder and default globals, and a further LoadConfig
 * within a test stands for a restart.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/music.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "resources/menu_ids.h"
#include "shell/config_store.h"
#include "shell/config_tables.h"
#include "shell/menu_commands.h"
#include "shell/option_file.h"
#include "shell/registry.h"
#include "shell/settings_repair.h"
#include "state/game_config.h"
#include "tests/platform/file_size_limit.h"
#include "tests/shell/shell_test_home.h"

namespace {

// Takes the record as it lies in memory, padding included, so that it can be compared with the raw
// bytes of a file.
std::vector<unsigned char> Bytes(const GameConfigRecord& record) {
  const auto* p = reinterpret_cast<const unsigned char*>(&record);
  return {p, p + sizeof record};
}

std::vector<unsigned char> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The search goes on one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A record unlike the defaults in every field the options touch.
GameConfigRecord Customised() {
  GameConfigRecord r = DefaultGameConfig;
  r.ruleSet = 1;
  r.level = 3;
  r.creditsOption = 4;
  r.matchPoint = 1;
  r.handicap1P = 5;
  r.handicap2P = 1;
  // Key set 2 is a preset with just these codes, so applying the key sets changes nothing here.
  // Set 4 below has no preset, so its codes 1 to 5 stand for keys the player chose.
  r.keyBinding[0] = {2, 17, 65, 68, 87, 83};
  r.keyBinding[1] = {4, 1, 2, 3, 4, 5};
  r.puzzleRanking.rows[0] = {123456, "ZZZ", 77, 0};
  r.vsCpuRanking.rows[4] = {3, "QQQ", 14, 0};
  r.musicOn = 0;
  r.soundOn = 1;
  r.fullResolution = 0;
  return r;
}

class Config : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshTestHome();
    GameConfig = DefaultGameConfig;
    Registry = {};
  }
  // LoadConfig with its message boxes caught.
  static std::string LoadCatchingBoxes() {
    ::testing::internal::CaptureStderr();
    // The message boxes arrive on stderr in these tests, which is why capturing that stream is
    // enough to read them.
    LoadConfig();
    return ::testing::internal::GetCapturedStderr();
  }
  static void WriteSettingsText(const std::string& text) {
    std::ofstream(plat::SettingsFile(), std::ios::trunc) << text;
  }
};

TEST_F(Config, FirstStartWritesWhatAnInstallerWouldAndReadsItSilently) {
  ASSERT_FALSE(plat::SettingsFileExists());
  const std::string boxes = LoadCatchingBoxes();
  EXPECT_EQ(Count(boxes, "error"), 0) << boxes;
  const std::pair<const char*, uint32_t> expected[] = {
      {"OPT_SOUND", 1},  {"OPT_MUSIC", 1},  {"OPT_CDR", 1},     {"OPT_JOY1", 1},  {"OPT_JOY2", 1},
      {"OPT_FIRE1", 32}, {"OPT_LEFT1", 37}, {"OPT_RIGHT1", 39}, {"OPT_UP1", 38},  {"OPT_DOWN1", 40},
      {"OPT_FIRE2", 96}, {"OPT_LEFT2", 97}, {"OPT_RIGHT2", 99}, {"OPT_UP2", 101}, {"OPT_DOWN2", 98},
  };
  for (const auto& [name, value] : expected) {
    uint32_t read = 12345;
    EXPECT_TRUE(plat::ReadSetting(EarlierEditionKey, name, read)) << name;
    EXPECT_EQ(read, value) << name;
  }
  GameConfigRecord defaults = DefaultGameConfig;
  // ApplyKeySets works on the global GameConfig only. The defaults are swapped in for the call and
  // out again, after which GameConfig holds the loaded record once more and defaults has its
  // presets filled in.
  std::swap(GameConfig, defaults);
  ApplyKeySets();
  std::swap(GameConfig, defaults);
  EXPECT_EQ(Bytes(GameConfig), Bytes(defaults));
  EXPECT_EQ(Registry.cdRepeat, 1);
  // A second start with the file now present reads all fifteen values, silently.
  SaveConfig();
  EXPECT_EQ(Count(LoadCatchingBoxes(), "error"), 0);
}

TEST_F(Config, ShortFileCountsAsNone) {
  LoadConfig();  // installer settings
  // A key code unlike the default 32, so that the last check can tell whether the settings were
  // read for the keys.
  plat::WriteSetting(EarlierEditionKey, "OPT_FIRE1", 65);
  const GameConfigRecord custom = Customised();
  // One byte less than a whole file is enough for the record to be refused entirely, although all
  // its other bytes are there.
  WriteBytes(OptionFilePath(), &custom, OptionFileSize - 1);
  LoadConfig();
  EXPECT_EQ(GameConfig.ruleSet, 2);
  EXPECT_EQ(GameConfig.puzzleRanking.rows[0].score, 1000);
  EXPECT_EQ(GameConfig.keyBinding[0].fireKey, 32) << "stored key codes are not read without a file";
}

TEST_F(Config, WholeRecordRoundTripsByteForByte) {
  LoadConfig();
  GameConfig = Customised();
  SaveConfig();
  const std::vector<unsigned char> saved = FileBytes(OptionFilePath());
  // Pins the size of the file. A field added to the record or a change of its padding fails here
  // first.
  ASSERT_EQ(saved.size(), 212u);
  EXPECT_EQ(saved, Bytes(Customised()));
  // The installation's key codes replace the stored ones of both players:
  // give them the stored values, and the record comes back unchanged.
  const std::pair<const char*, uint32_t> keys[] = {
      {"OPT_FIRE1", 17}, {"OPT_LEFT1", 65}, {"OPT_RIGHT1", 68}, {"OPT_UP1", 87}, {"OPT_DOWN1", 83},
      {"OPT_FIRE2", 1},  {"OPT_LEFT2", 2},  {"OPT_RIGHT2", 3},  {"OPT_UP2", 4},  {"OPT_DOWN2", 5},
  };
  for (const auto& [name, value] : keys) plat::WriteSetting(EarlierEditionKey, name, value);
  // The first load wrote the music switch as 1 under the earlier key, while the record has it off.
  // Without this own value the load would turn music on and the saved bytes would differ.
  plat::WriteSetting(OwnEditionKey, "OPT_MUSIC", 0);
  // Puts the defaults back in memory, so the customised values can return only from the files.
  GameConfig = DefaultGameConfig;
  LoadConfig();
  SaveConfig();
  EXPECT_EQ(FileBytes(OptionFilePath()), saved);
}

TEST_F(Config, KeyCodesMayBeWrittenAsKeyNames) {
  ASSERT_TRUE(WriteOptionFile(OptionFilePath(), Customised()));
  WriteSettingsText(
      "[SOFTWARE\\Korvane\\Tidemere\\1.0]\nOPT_SOUND=1\nOPT_MUSIC=1\nOPT_CDR=1\nOPT_JOY1=0\nOPT_JOY2=0\n"
      "OPT_FIRE1=space\nOPT_LEFT1=Left\nOPT_RIGHT1=d\nOPT_UP1=38\nOPT_DOWN1=kp2\n"
      "OPT_FIRE2=ctrl\nOPT_LEFT2=a\nOPT_RIGHT2=7\nOPT_UP2=ENTER\nOPT_DOWN2=nokey\n");
  const std::string boxes = StartCatchingBoxes();
  const KeyBinding& p1 = GameConfig.keyBinding[0];
  const KeyBinding& p2 = GameConfig.keyBinding[1];
  EXPECT_EQ(p1.fireKey, 32);
  EXPECT_EQ(p1.leftKey, 37);
  // A letter is written in lower case here but yields the code of the capital: "d" becomes 68.
  EXPECT_EQ(p1.rightKey, 'D');
  EXPECT_EQ(p1.upKey, 38);
  EXPECT_EQ(p1.downKey, 98);
  EXPECT_EQ(p2.fireKey, 17);
  EXPECT_EQ(p2.leftKey, 'A');
  EXPECT_EQ(p2.rightKey, 7) << "a number is a key code, even a single digit";
  EXPECT_EQ(p2.upKey, 13);
  // A name that is no key is unreadable: told, and the stored code stays.
  EXPECT_NE(boxes.find("] 1 value in " + plat::SettingsFile() + " could not be read"), std::string::npos) << boxes;
  EXPECT_EQ(p2.downKey, Customised().keyBinding[1].downKey);
}

TEST_F(Config, UnreadableValuesFallBackOnTheInstallersWithOneBox) {
  GameConfigRecord custom = Customised();
  custom.soundOn = 1;
  custom.musicOn = 0;
  ASSERT_TRUE(WriteOptionFile(OptionFilePath(), custom));
  // Two of the fifteen values are present, which leaves the 13 that the box counts. The 7 is
  // readable and therefore not among them.
  WriteSettingsText("[SOFTWARE\\Korvane\\Tidemere\\1.0]\nOPT_JOY1=1\nOPT_JOY2=7\n");
  Registry.cdRepeat = 0;
  const std::string boxes = StartCatchingBoxes();
  // A box is one line of output, so a single line break shows that the values share one box.
  EXPECT_EQ(Count(boxes, "\n"), 1) << boxes;
  EXPECT_NE(boxes.find("[Orbtide: resistry read error] 13 values in " + plat::SettingsFile() +
                       " could not be read and were reset to the defaults (the keys to those saved with the "
                       "options); the file is repaired.\n"),
            std::string::npos)
      << boxes;
  // The switches as an installation writes them, the keys of the option file.
  EXPECT_EQ(GameConfig.soundOn, 1);
  EXPECT_EQ(GameConfig.musicOn, 1);
  EXPECT_EQ(Registry.cdRepeat, 1);
  EXPECT_EQ(Registry.joy1Enabled, 1);
  EXPECT_EQ(Registry.joy2Enabled, 0);  // read: any value but 1 is off
  EXPECT_EQ(GameConfig.keyBinding[0].fireKey, 17);
  EXPECT_EQ(GameConfig.keyBinding[1].downKey, 5);
}

TEST_F(Config, SwitchesAreOnOnlyForExactlyOne) {
  LoadConfig();
  // The 2 and the largest value make sure that the test is for equality with 1 and not for
  // anything other than zero.
  const std::pair<uint32_t, int32_t> cases[] = {{0, 0}, {1, 1}, {2, 0}, {0xFFFFFFFF, 0}};
  for (const auto& [stored, expected] : cases) {
    plat::WriteSetting(EarlierEditionKey, "OPT_CDR", stored);
    plat::WriteSetting(EarlierEditionKey, "OPT_JOY2", stored);
    LoadConfig();
    EXPECT_EQ(Registry.cdRepeat, expected) << stored;
    EXPECT_EQ(Registry.joy2Enabled, expected) << stored;
  }
}

TEST_F(Config, MenuTogglesSurviveARestart) {
  LoadConfig();
  ASSERT_EQ(GameConfig.soundOn, 1);
  WriteRegistryOption("OPT_SOUND", 0);
  WriteRegistryOption("OPT_MUSIC", 0);
  // The record is switched off as well, as both places hold the switch and the restart reads both.
  GameConfig.soundOn = GameConfig.musicOn = 0;
  SaveConfig();
  LoadConfig();
  EXPECT_EQ(GameConfig.soundOn, 0);
  EXPECT_EQ(GameConfig.musicOn, 0);
  // The option file still holds 0 from the save above, so the 1 after this load can come only from
  // the setting.
  WriteRegistryOption("OPT_SOUND", 1);
  LoadConfig();
  EXPECT_EQ(GameConfig.soundOn, 1);
  uint32_t earlier = 0;
  ASSERT_TRUE(plat::ReadSetting(EarlierEditionKey, "OPT_SOUND", earlier));
  EXPECT_EQ(earlier, 1u) << "the installation's value is left alone";
}

TEST_F(Config, VolumesChosenInTheMenuSurviveARestartAndReachTheOutput) {
  LoadConfig();
  EXPECT_EQ(Registry.soundVolume, 100);
  EXPECT_EQ(Registry.musicVolume, 100);
  // The volume commands are numbered one after the other, so one past the 25 percent entry is 50
  // percent.
  OnMenuCommand(CmdSoundVolume25 + 1);
  OnMenuCommand(CmdMusicVolume25);
  EXPECT_EQ(plat::EffectVolume(), 50);
  EXPECT_EQ(plat::MusicVolume(), 25);
  // Both the remembered volumes and those of the output are put back to full. Otherwise the 50 and
  // 25 below could be left over from the menu commands instead of being loaded.
  Registry = RegistrySettings();
  plat::SetEffectVolume(100);
  plat::SetMusicVolume(100);
  LoadConfig();
  EXPECT_EQ(Registry.soundVolume, 50);
  EXPECT_EQ(Registry.musicVolume, 25);
  EXPECT_EQ(plat::EffectVolume(), 50);
  EXPECT_EQ(plat::MusicVolume(), 25);
  // A value written by hand beyond full is full.
  plat::WriteSetting(OwnEditionKey, "OPT_SOUNDVOL", 250);
  LoadConfig();
  EXPECT_EQ(Registry.soundVolume, 100);
  EXPECT_EQ(plat::EffectVolume(), 100);
}

TEST_F(Config, WithoutOwnValuesTheEarlierKeyDecides) {
  LoadConfig();
  // No own value has been written in this test, so the 0 under the earlier key must take effect,
  // and for music alone.
  plat::WriteSetting(EarlierEditionKey, "OPT_MUSIC", 0);
  LoadConfig();
  EXPECT_EQ(GameConfig.musicOn, 0);
  EXPECT_EQ(GameConfig.soundOn, 1);
}

TEST_F(Config, ResetRestoresRankingsAndKeysButNotSwitches) {
  GameConfig = Customised();
  // These switches live outside the record, in Registry, and ResetConfig has to leave them as they
  // are.
  Registry = {1, 1, 1};
  ResetConfig();
  EXPECT_EQ(GameConfig.puzzleRanking.rows[0].score, 1000);
  EXPECT_STREQ(GameConfig.vsCpuRanking.rows[4].name, "MNO");
  EXPECT_EQ(GameConfig.vsCpuRanking.rows[4].round, 1);
  EXPECT_EQ(GameConfig.keyBinding[1].keySet, 1);
  EXPECT_EQ(GameConfig.keyBinding[1].fireKey, 96);
  EXPECT_EQ(Registry.cdRepeat, 1);
  EXPECT_EQ(Registry.joy2Enabled, 1);
}

TEST_F(Config, KeySetsFillPresetsAndLeaveOthers) {
  struct Case {
    int32_t keySet;
    KeyBinding expected;
  };
  // Sets 0 to 3 have presets that replace all five keys. Any other number, 4 and -1 here, keeps
  // the codes already in the binding.
  const Case cases[] = {
      {0, {0, 32, 37, 39, 38, 40}}, {1, {1, 96, 97, 99, 101, 98}}, {2, {2, 17, 65, 68, 87, 83}},
      {3, {3, 78, 74, 76, 75, 77}}, {4, {4, 1, 2, 3, 4, 5}},       {-1, {-1, 1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    // The codes 1 to 5 occur in no preset, so a key that was wrongly kept or wrongly replaced
    // shows up in the comparison.
    GameConfig.keyBinding[0] = {c.keySet, 1, 2, 3, 4, 5};
    ApplyKeySets();
    // Compares the set number along with the keys: applying a preset must not change which set is
    // chosen.
    EXPECT_EQ(std::memcmp(&GameConfig.keyBinding[0], &c.expected, sizeof(KeyBinding)), 0) << c.keySet;
  }
}

TEST_F(Config, DamagedFieldsFallBackAndNamesEnd) {
  GameConfigRecord damaged = Customised();
  // Each damaged field falls back by itself. The handicap of player 2 is valid and must keep its 1
  // while its neighbours are reset.
  damaged.ruleSet = 0;
  damaged.level = -4;
  damaged.creditsOption = 5;
  damaged.matchPoint = 300;
  damaged.handicap1P = 6;
  // Four letters with no terminating zero after them. The repair ends the name within the field at
  // the cost of the last letter, so "WXYZ" becomes "WXY".
  std::memcpy(damaged.puzzleRanking.rows[2].name, "WXYZ", 4);
  WriteBytes(OptionFilePath(), &damaged, sizeof damaged);
  LoadConfig();
  EXPECT_EQ(GameConfig.ruleSet, 2);
  EXPECT_EQ(GameConfig.level, 2);
  EXPECT_EQ(GameConfig.creditsOption, 3);
  EXPECT_EQ(GameConfig.matchPoint, 2);
  EXPECT_EQ(GameConfig.handicap1P, 3);
  EXPECT_EQ(GameConfig.handicap2P, 1);
  EXPECT_STREQ(GameConfig.puzzleRanking.rows[2].name, "WXY");
}

// Each option read from the file keeps the ends of its range (the choices its
// menu offers) and falls back on the installer's value just outside them.
TEST(OptionFileRanges, EachFieldKeepsItsEndsAndFallsBackJustPastThem) {
  const GameConfigRecord& d = DefaultGameConfig;
  const struct {
    const char* name;
    // A pointer to the member lets one loop set and read whichever field the row names.
    int16_t GameConfigRecord::*field;
    int low, high;
  } fields[] = {
      {"rule set", &GameConfigRecord::ruleSet, 1, 2},       {"level", &GameConfigRecord::level, 1, 3},
      {"credits", &GameConfigRecord::creditsOption, 1, 4},  {"match point", &GameConfigRecord::matchPoint, 1, 3},
      {"1P handicap", &GameConfigRecord::handicap1P, 1, 5}, {"2P handicap", &GameConfigRecord::handicap2P, 1, 5},
  };
  for (const auto& f : fields) {
    // For the level, with the range 1 to 3, this tries 0, 1, 3 and 4: 1 and 3 stay, while 0 and 4
    // become the default 2.
    for (const auto& [value, kept] :
         {std::pair{f.low - 1, false}, std::pair{f.low, true}, std::pair{f.high, true}, std::pair{f.high + 1, false}}) {
      // A fresh copy for each value keeps one repair from hiding the next.
      GameConfigRecord r = d;
      r.*f.field = static_cast<int16_t>(value);
      SanitizeConfig(r);
      EXPECT_EQ(r.*f.field, kept ? value : d.*f.field) << f.name << " " << value;
    }
  }
}

TEST_F(Config, FailedSaveLeavesTheOldFileWhole) {
  LoadConfig();
  GameConfig = Customised();
  SaveConfig();
  const std::vector<unsigned char> before = FileBytes(OptionFilePath());
  // The disk is full: the save must not touch the file.
  GameConfig = DefaultGameConfig;
  // Starts as true so that the check below fails unless the write itself reported the failure.
  bool written = true;
  {
    // 100 bytes are less than the 212 of the record, so the write breaks off partway. The limit
    // lasts only to the end of this block, which lets the later write succeed.
    const plat_test::FileSizeLimit fullDisk(100);
    ASSERT_TRUE(fullDisk.Set());
    written = WriteOptionFile(OptionFilePath(), GameConfig);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(FileBytes(OptionFilePath()), before);
  EXPECT_TRUE(WriteOptionFile(OptionFilePath(), GameConfig));
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(OptionFilePath()).parent_path())) {
    const std::string name = entry.path().filename().string();
    // Counts names that begin with the option file's own, so a temporary copy named after it would
    // make two. The lock file may stay and is left out.
    files += name.rfind("tidesave.dat", 0) == 0 && name != "tidesave.dat.lock";
  }
  EXPECT_EQ(files, 1u) << "no temporary file is left";
  EXPECT_EQ(FileBytes(OptionFilePath()), Bytes(DefaultGameConfig));
}

TEST(Credits, FromTheOption) {
  // The four choices of the menu give 1, 3, 6 and 9 credits. Options below 1 still give one
  // credit, and 32767 comes back as it is.
  const std::pair<int16_t, int16_t> cases[] = {{1, 1}, {2, 3}, {3, 6}, {4, 9}, {0, 1}, {-3, 1}, {32767, 32767}};
  for (const auto& [option, credits] : cases) EXPECT_EQ(CreditsForOption(option), credits) << option;
}

}  // namespace
