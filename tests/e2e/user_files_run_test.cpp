// The player's files as the running game meets them: the leftovers of saves
// that were killed, and a file-size limit that refuses every write.
#include <sys/stat.h>

#include <chrono>
#include <set>

#include "tests/e2e/e2e_run.h"

namespace e2e {
namespace {

std::set<std::string> FilesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

void Age(const fs::path& path, std::chrono::seconds by) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - by);
}

TEST_F(GameRun, TheLeftoversOfKilledSavesGoAtTheNextStart) {
  WriteScript("close.txt", "5 close\n");
  ASSERT_EQ(Run("home", "--frames 50 --script " + Path("close.txt").string()), 0);
  const fs::path home = dir_ / "home";
  const std::set<std::string> own = FilesIn(home);
  struct Case {
    const char* name;
    int ageSeconds;
    bool goes;
  };
  const Case cases[] = {
      {"tidesave.dat.a1B2c3", 120, true},
      {"settings.ini.Zq81xP", 3600, true},
      {"tidesave.dat.k9k9k9", 61, true},
      {"tidesave.dat.Yh3mQ0", 20, false},    // another copy may be saving right now
      {"tidesave.dat.backup", 3600, false},  // words a person chose
      {"tidesave.dat.Backup", 3600, false},
      {"settings.ini.202401", 3600, false},
      {"tidesave.dat.a1B2c", 3600, false},    // not the pattern: five characters,
      {"tidesave.dat.a1B2c3d", 3600, false},  // seven,
      {"tidesave.dat.a1-2c3", 3600, false},   // a character mkstemp never uses,
      {"other.dat.a1B2c3", 3600, false},      // another file's name
  };
  for (const Case& c : cases) {
    std::ofstream(home / c.name) << "partial";
    Age(home / c.name, std::chrono::seconds(c.ageSeconds));
  }
  // Not a file: left alone whatever its name.
  fs::create_directory(home / "tidesave.dat.Qw3rTy");
  Age(home / "tidesave.dat.Qw3rTy", std::chrono::hours(1));
  fs::create_symlink(home / "tidesave.dat", home / "settings.ini.Ln4kX9");
  ASSERT_EQ(Run("home", "--frames 50 --script " + Path("close.txt").string()), 0);
  const std::set<std::string> after = FilesIn(home);
  for (const Case& c : cases) EXPECT_EQ(after.count(c.name), c.goes ? 0u : 1u) << c.name;
  EXPECT_EQ(after.count("tidesave.dat.Qw3rTy"), 1u);
  EXPECT_EQ(after.count("settings.ini.Ln4kX9"), 1u);
  for (const std::string& name : own) EXPECT_EQ(after.count(name), 1u) << name;
}

TEST_F(GameRun, AFileSizeLimitIsToldAsAFailedSaveAndEndsNothing) {
  WriteScript("close.txt", "5 close\n");
  const fs::path home = dir_ / "limited";
  fs::create_directories(home);
  // Standard error goes through a pipe: a file would be cut by the same limit.
  const std::string command = "(ulimit -f 0; " + std::string(TIDEPOP_BINARY_DIR) + "/tidepop --headless --home " +
                              home.string() + " --data " + (dir_ / "pack").string() + " --frames 50 --script " +
                              Path("close.txt").string() + "; echo \"exit $?\") 2>&1 | cat >" +
                              Path("limited.out").string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string out = ReadText(Path("limited.out"));
  EXPECT_NE(out.find("exit 0"), std::string::npos) << out;
  const std::string saved = "could not be saved to " + (home / "tidesave.dat").string() + " (File too large)";
  EXPECT_NE(out.find(saved), std::string::npos) << out;
  EXPECT_TRUE(FilesIn(home).empty()) << "no temporary is left: " << *FilesIn(home).begin();
}

}  // namespace
}  // namespace e2e
