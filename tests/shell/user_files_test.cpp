// The player's own files under trouble: a damaged option file is set aside
// and told once, a failed save is told once, writes go through links and
// never over anything but a file, a pipe hangs nothing, and damaged settings
// are repaired after one start's boxes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/settings.h"
#include "resources/data_pack.h"
#include "shell/config_store.h"
#include "shell/config_tables.h"
#include "shell/option_file.h"
#include "shell/settings_repair.h"
#include "state/game_config.h"
#include "state/shell_state.h"
#include "tests/platform/file_size_limit.h"
#include "tests/shell/shell_test_home.h"

namespace {

namespace fs = std::filesystem;

std::string Text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::string Bytes(const GameConfigRecord& record) { return {reinterpret_cast<const char*>(&record), sizeof record}; }

// What fn writes to standard error (a few kilobytes at most).
std::string StderrThroughPipe(void (*fn)()) {
  int ends[2];
  if (pipe(ends) != 0) return "no pipe";
  std::fflush(stderr);
  const int saved = dup(2);
  dup2(ends[1], 2);
  fn();
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  close(ends[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(got));
  close(ends[0]);
  return text;
}

class UserFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    home = FreshTestHome();
    GameConfig = DefaultGameConfig;
    Registry = {};
  }
  static std::string SaveCatchingBoxes() {
    ::testing::internal::CaptureStderr();
    SaveConfig();
    return ::testing::internal::GetCapturedStderr();
  }
  // A record the player made: a ranking of their own.
  static GameConfigRecord Played() {
    GameConfigRecord record = DefaultGameConfig;
    ApplyKeySetsTo(record);
    record.puzzleRanking.rows[0] = {98765, "PLY", 12, 0};
    record.level = 3;
    return record;
  }
  static void ApplyKeySetsTo(GameConfigRecord& record) {
    std::swap(GameConfig, record);
    ApplyKeySets();
    std::swap(GameConfig, record);
  }
  std::string home;
};

TEST_F(UserFiles, ADamagedOptionFileIsSetAsideAndToldOnce) {
  struct Case {
    const char* what;
    void (*make)(const fs::path&);
    bool keepsBytes;     // the .bad file holds what was there
    const char* reason;  // what the box says is wrong
  };
  const Case cases[] = {
      {"short", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << std::string(100, 'x'); }, true,
       "it holds 100 of its 212 bytes"},
      {"empty", [](const fs::path& p) { std::ofstream{p}; }, true, "it holds 0 of its 212 bytes"},
      // Its first 212 bytes would be read, and the rest cut off by the save.
      {"one byte long", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << std::string(213, '\2'); }, true,
       "it is larger than 212 bytes"},
      {"much too long", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << std::string(5000, '\2'); }, true,
       "it is larger than 212 bytes"},
      {"a directory", [](const fs::path& p) { fs::create_directories(p / "inside"); }, false, "it is a folder"},
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, false, "it is not a regular file"},
  };
  for (const Case& c : cases) {
    SetUp();
    LoadConfig();  // a first start: the installer's settings
    const fs::path path = OptionFilePath();
    fs::remove(path);
    c.make(path);
    const std::string before = fs::is_regular_file(path) ? Text(path) : "";
    GameConfig.level = 3;
    const std::string boxes = StartCatchingBoxes();
    EXPECT_EQ(Count(boxes, "cannot be read"), 1) << c.what << ": " << boxes;
    EXPECT_NE(boxes.find(path.string() + ".bad"), std::string::npos) << c.what << ": " << boxes;
    EXPECT_NE(boxes.find(std::string("(") + c.reason + ")"), std::string::npos) << c.what << ": " << boxes;
    EXPECT_EQ(GameConfig.level, 2) << c.what;  // defaults
    const fs::path aside = path.string() + ".bad";
    ASSERT_TRUE(fs::exists(fs::symlink_status(aside))) << c.what;
    if (c.keepsBytes) {
      EXPECT_EQ(Text(aside), before) << c.what;
    }
    // The game plays on and saves a whole new file; the old one stays aside.
    EXPECT_EQ(SaveCatchingBoxes(), "") << c.what;
    EXPECT_EQ(Text(path).size(), 212u) << c.what;
    if (c.keepsBytes) {
      EXPECT_EQ(Text(aside), before) << c.what;
    }
  }
}

TEST_F(UserFiles, AnUnreadableOptionFileIsSetAsideToo) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
  LoadConfig();
  GameConfig = Played();
  SaveConfig();
  const std::string saved = Text(OptionFilePath());
  fs::permissions(OptionFilePath(), fs::perms::none);
  EXPECT_EQ(Count(StartCatchingBoxes(), "cannot be read"), 1);
  const fs::path aside = OptionFilePath() + ".bad";
  fs::permissions(aside, fs::perms(0600));
  EXPECT_EQ(Text(aside), saved);
}

TEST_F(UserFiles, EveryRescuedOptionFileIsKeptTheTenLatestInOrder) {
  LoadConfig();
  const std::string path = OptionFilePath();
  auto rescued = [&](int slot) { return slot == 0 ? path + ".bad" : path + ".bad." + std::to_string(slot); };
  // Each damaged start: its own file, named in its message, the older ones untouched.
  for (int start = 0; start < 12; ++start) {
    ResetOptionFileWarnings();
    std::ofstream(path, std::ios::binary) << "damaged start " << start;
    const std::string boxes = StartCatchingBoxes();
    const int slot = start < 10 ? start : 9;
    EXPECT_NE(boxes.find("kept as " + rescued(slot) + ";"), std::string::npos) << start << ": " << boxes;
    for (int older = 0; older <= slot; ++older) {
      const int from = start < 10 ? older : older + start - 9;
      EXPECT_EQ(Text(rescued(older)), "damaged start " + std::to_string(from)) << start << ", " << older;
    }
  }
  EXPECT_FALSE(fs::exists(path + ".bad.10"));
  // A gap left by a file taken away by hand is not filled: the next one comes
  // after the newest, so the names keep their order.
  fs::remove(rescued(3));
  fs::remove(rescued(9));
  ResetOptionFileWarnings();
  std::ofstream(path, std::ios::binary) << "after the gap";
  EXPECT_NE(StartCatchingBoxes().find("kept as " + rescued(9) + ";"), std::string::npos);
  EXPECT_EQ(Text(rescued(9)), "after the gap");
  EXPECT_FALSE(fs::exists(rescued(3)));
}

TEST_F(UserFiles, ADamagedFileThatCannotBeMovedIsNeverSavedOver) {
  LoadConfig();
  const fs::path path = OptionFilePath();
  std::ofstream(path, std::ios::binary) << "half a record";
  // Every rescue name is taken and the oldest is a folder with files in it,
  // which is never removed to make room: the way aside is blocked.
  fs::create_directories(path.string() + ".bad/taken");
  for (int slot = 1; slot < 10; ++slot) std::ofstream(path.string() + ".bad." + std::to_string(slot)) << slot;
  const std::string boxes = StartCatchingBoxes();
  EXPECT_EQ(Count(boxes, "cannot be read"), 1) << boxes;
  EXPECT_NE(boxes.find("cannot be moved aside"), std::string::npos) << boxes;
  EXPECT_EQ(SaveCatchingBoxes(), "");
  EXPECT_EQ(Text(path), "half a record");
}

TEST_F(UserFiles, AFailedSaveIsToldOnceWithItsReasonAndTheOldFileStaysWhole) {
  LoadConfig();
  GameConfig = Played();
  SaveConfig();
  const std::string saved = Text(OptionFilePath());
  GameConfig.level = 1;
  std::string first, second;
  {
    const plat_test::FileSizeLimit fullDisk(100);
    ASSERT_TRUE(fullDisk.Set());
    // Caught through a pipe: the limit would cut a file the message went to.
    first = StderrThroughPipe(SaveConfig);
    second = StderrThroughPipe(SaveConfig);
  }
  EXPECT_EQ(Count(first, "could not be saved"), 1) << first;
  EXPECT_NE(first.find(OptionFilePath()), std::string::npos) << first;
  EXPECT_NE(first.find("too large"), std::string::npos) << first;  // the system's reason
  EXPECT_EQ(second, "");
  EXPECT_EQ(Text(OptionFilePath()), saved);
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(home)) files.insert(entry.path().filename().string());
  EXPECT_EQ(files, (std::set<std::string>{"settings.ini", "tidesave.dat", "tidesave.dat.lock"}));  // no temporary
}

TEST_F(UserFiles, SavesGoThroughALinkAndRefuseWhatIsNotAFile) {
  LoadConfig();
  const fs::path path = OptionFilePath();
  fs::create_directories(fs::path(home) / "elsewhere");
  const fs::path real = fs::path(home) / "elsewhere" / "mine.dat";
  fs::create_symlink(real, path);
  GameConfig = Played();
  EXPECT_EQ(SaveCatchingBoxes(), "");
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(Text(real), Bytes(Played()));
  GameConfig = DefaultGameConfig;
  LoadConfig();
  EXPECT_EQ(GameConfig.puzzleRanking.rows[0].score, 98765);
  // A directory put in its place after the start: told, and left alone.
  fs::remove(path);
  fs::create_directory(path);
  const std::string boxes = SaveCatchingBoxes();
  EXPECT_NE(boxes.find("it is a folder"), std::string::npos) << boxes;
  EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(UserFiles, SettingsAreWrittenThroughALink) {
  LoadConfig();
  const fs::path real = fs::path(home) / "real.ini";
  fs::rename(plat::SettingsFile(), real);
  fs::create_symlink(real, plat::SettingsFile());
  ASSERT_TRUE(plat::WriteSetting(OwnEditionKey, "OPT_SOUND", 0));
  EXPECT_TRUE(fs::is_symlink(plat::SettingsFile()));
  EXPECT_NE(Text(real).find("OPT_SOUND=0"), std::string::npos);
}

TEST_F(UserFiles, APipeInPlaceOfTheOptionFileHangsNothing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_EQ(mkfifo(OptionFilePath().c_str(), 0600), 0);
  // Five seconds, then the alarm ends a start that hangs.
  EXPECT_EXIT(
      {
        alarm(5);
        LoadConfig();
        std::_Exit(GameConfig.level == 2 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  ASSERT_EQ(mkfifo((fs::path(home) / "001.map").c_str(), 0600), 0);
  ShellState.DataRoot = home;
  EXPECT_EXIT(
      {
        alarm(5);
        std::_Exit(OpenDataFile("001.map", "/") == nullptr ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(UserFiles, DamagedSettingsCostOneBoxAtOneStart) {
  struct Case {
    const char* what;
    void (*make)(const fs::path& settings, const std::string& whole);
    std::string told;  // after the file's name
    bool setAside;     // moved to settings.ini.bad and written anew
  };
  const Case cases[] = {
      {"empty", [](const fs::path& p, const std::string&) { std::ofstream(p, std::ios::trunc); },
       " could not be read and were reset to the defaults", false},
      {"truncated",
       [](const fs::path& p, const std::string& whole) {
         std::ofstream(p, std::ios::trunc) << whole.substr(0, whole.size() / 2);
       },
       " could not be read and were reset to the defaults", false},
      {"random bytes",
       [](const fs::path& p, const std::string&) {
         std::ofstream(p, std::ios::binary | std::ios::trunc)
             << std::string("\x8f\x01[Q\xff\n=\x13\x00zz\n\n]\x7f", 15);
       },
       " could not be read and were reset to the defaults", false},
      {"a folder",
       [](const fs::path& p, const std::string&) {
         fs::remove(p);
         fs::create_directories(p / "inside");
       },
       " cannot be read (it is a folder). The file is kept as ", true},
      {"a pipe",
       [](const fs::path& p, const std::string&) {
         fs::remove(p);
         ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
       },
       " cannot be read (it is not a regular file). The file is kept as ", true},
      {"over a mebibyte",
       [](const fs::path& p, const std::string& whole) {
         std::ofstream(p, std::ios::trunc) << whole << std::string(1 << 20, ';');
       },
       " cannot be read (it is larger than 1 MiB). The file is kept as ", true},
  };
  for (const Case& c : cases) {
    SetUp();
    EXPECT_EQ(StartCatchingBoxes(), "") << c.what << ": a first start writes the settings quietly";
    const fs::path settings = plat::SettingsFile();
    const std::string fresh = Text(settings);
    GameConfig = Played();
    GameConfig.keyBinding[0].fireKey = 17;  // the player's own key, kept in the option file
    SaveConfig();
    c.make(settings, fresh);
    const std::string before = fs::is_regular_file(settings) ? Text(settings) : "";
    const std::string boxes = StartCatchingBoxes();
    EXPECT_EQ(Count(boxes, "\n"), 1) << c.what << ": " << boxes;
    const std::string caption = c.setAside ? "[Orbtide: resistry open error] " : "[Orbtide: resistry read error] ";
    EXPECT_EQ(boxes.rfind(caption, 0), 0u) << c.what << ": " << boxes;
    EXPECT_NE(boxes.find(settings.string() + c.told), std::string::npos) << c.what << ": " << boxes;
    if (c.setAside) {
      EXPECT_NE(boxes.find("kept as " + settings.string() + ".bad and the settings are written anew"),
                std::string::npos)
          << c.what << ": " << boxes;
      EXPECT_TRUE(fs::exists(fs::symlink_status(settings.string() + ".bad"))) << c.what;
      EXPECT_EQ(Text(settings), fresh) << c.what << ": written anew as a first start writes them";
    } else {
      EXPECT_EQ(Text(settings).rfind(before, 0), 0u) << c.what << ": the old lines are kept";
      // What was left is as it was (a first start's); what was lost is
      // repaired with what a first start writes, the keys with the option file's.
      for (const StartupSetting& setting : StartupSettings) {
        uint32_t value = 12345;
        EXPECT_TRUE(plat::ReadKeySetting(EarlierEditionKey, setting.name, value)) << c.what << ": " << setting.name;
        const bool lost = before.find(std::string(setting.name) + "=") == std::string::npos;
        const uint32_t expected = std::string(setting.name) == "OPT_FIRE1" && lost ? 17 : setting.installed;
        EXPECT_EQ(value, expected) << c.what << ": " << setting.name;
      }
    }
    const int32_t fire = GameConfig.keyBinding[0].fireKey;
    EXPECT_EQ(StartCatchingBoxes(), "") << c.what << ": the next start tells nothing";
    EXPECT_EQ(GameConfig.keyBinding[0].fireKey, fire) << c.what << ": and plays as this one did";
    EXPECT_EQ(Registry.cdRepeat, 1) << c.what;
  }
}

TEST_F(UserFiles, SettingsThatCannotBeMadeAreToldOnceWithTheReason) {
  // The settings' folder cannot be made: a file stands where it would go.
  const fs::path blocked = fs::path(home) / "not-a-folder";
  std::ofstream(blocked) << "x";
  plat::SetSettingsFile((blocked / "settings.ini").string());
  const std::string boxes = StartCatchingBoxes();
  EXPECT_EQ(boxes, "[Orbtide: resistry open error] The settings file " + (blocked / "settings.ini").string() +
                       " does not exist and cannot be created (its folder " + blocked.string() +
                       " cannot be made (Not a directory)). The game starts with the default settings.\n");
  EXPECT_EQ(Registry.cdRepeat, 1) << "the defaults an installation writes";
  EXPECT_EQ(GameConfig.soundOn, 1);
}

}  // namespace
