// The player's files as the running game meets them: two copies on one
// home, the leftovers of saves that were killed, and a file-size limit that
// refuses every write.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <set>
#include <thread>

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

// Fire on the title, left and fire on the game screen (puzzle), fire on the
// course screen, then fire held from the route map on: the game is lost and
// continued until the credits run out, and the score makes the table.
constexpr const char* PlayPuzzleToTheTable =
    "10 down space\n12 up space\n20 down left\n22 up left\n26 down space\n28 up space\n"
    "90 down space\n92 up space\n130 down space\n";

int32_t FirstPuzzleScore(const std::string& optionFile) {
  int32_t score = -1;
  if (optionFile.size() >= 76) std::memcpy(&score, optionFile.data() + 72, 4);
  return score;
}

TEST_F(GameRun, ACopyEndedAfterAnotherKeepsTheOthersRanking) {
  MakeHome("home", 2, true);  // a table of zeros: any game makes it
  // Copy B starts on the machine's clock and closes its window at tick 100;
  // it is held still from its first frames until copy A has played.
  WriteScript("close-later.txt", "@100 close\n");
  const std::string b = std::string(TIDEPOP_BINARY_DIR) + "/tidepop --headless --home " + (dir_ / "home").string() +
                        " --data " + (dir_ / "pack").string() + " --frames 100000 --script " +
                        Path("close-later.txt").string() + " --state " + Path("b.state").string() + " 2>" +
                        Path("b.err").string();
  std::fflush(nullptr);
  const pid_t copyB = fork();
  if (copyB == 0) {
    setenv("TIDEPOP_REAL_CLOCK", "1", 1);
    execl("/bin/sh", "sh", "-c", ("exec " + b).c_str(), static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  ASSERT_GT(copyB, 0);
  // Its state file fills once it presents frames, long after it read the options.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fs::exists(Path("b.state")) || fs::file_size(Path("b.state")) == 0) {
    ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "copy B never presented a frame";
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(copyB, SIGSTOP);
  WriteScript("play.txt", PlayPuzzleToTheTable);
  const int a = Run("home", "--frames 2500 --script " + Path("play.txt").string());
  const int32_t score = FirstPuzzleScore(OptionFile("home"));
  kill(copyB, SIGCONT);
  int status = -1;
  for (int waited = 0; waitpid(copyB, &status, WNOHANG) == 0; ++waited) {
    if (waited == 2000) kill(copyB, SIGKILL);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(a, 0) << ReadText(Path("run.err"));
  ASSERT_GT(score, 0) << "copy A made the table";
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadText(Path("b.err"));
  EXPECT_EQ(FirstPuzzleScore(OptionFile("home")), score) << "copy B kept copy A's row";
}

TEST_F(GameRun, AReadOnlyEmptyHomeIsToldInOneBox) {
  // A file system of its own, mounted read-only, in a mount namespace of the
  // test's own; where none can be had the test cannot be made.
  const fs::path home = dir_ / "read-only";
  fs::create_directories(home);
  if (std::system("unshare -m true 2>/dev/null") != 0) GTEST_SKIP() << "no mount namespace can be made here";
  WriteScript("close.txt", "5 close\n");
  const std::string command = "unshare -m sh -c 'mount -t tmpfs -o ro tmpfs " + home.string() + " && exec " +
                              std::string(TIDEPOP_BINARY_DIR) + "/tidepop --headless --home " + home.string() +
                              " --data " + (dir_ / "pack").string() + " --frames 50 --script " +
                              Path("close.txt").string() + "' 2>" + Path("read-only.err").string();
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadText(Path("read-only.err"));
  // One box at the start for the settings, and at the end the save's own.
  EXPECT_EQ(ReadText(Path("read-only.err")),
            "[Orbtide: resistry open error] The settings file " + (home / "settings.ini").string() +
                " does not exist and cannot be created (Read-only file system). The game starts with the default "
                "settings.\n"
                "[Orbtide] The options and rankings could not be saved to " +
                (home / "tidesave.dat").string() + " (Read-only file system).\n");
}

TEST_F(GameRun, PressesMeantForAStartUpBoxStartNoGame) {
  // Fire held from the logo on, as a player still pressing for a box would,
  // then pressed again on the title.
  WriteScript("press.txt", "3 down space\n30 up space\n40 down space\n42 up space\n");
  struct Case {
    const char* what;
    bool damagedSettings;
    uint32_t firstSelect, lastSelect;  // the frames the game screen may first show
  };
  const Case cases[] = {
      {"no box: fire held on the title starts at once", false, 4, 8},
      {"after the settings' box: only the new press starts", true, 40, 46},
  };
  for (const Case& c : cases) {
    const std::string home = c.damagedSettings ? "damaged" : "fine";
    ASSERT_EQ(Run(home, "--frames 5"), 0);
    if (c.damagedSettings) std::ofstream(dir_ / home / "settings.ini", std::ios::trunc) << "[damaged\n";
    ASSERT_EQ(Run(home, "--frames 60 --script " + Path("press.txt").string() + Records(home)), 0);
    EXPECT_EQ(ReadText(Path("run.err")).find("resistry") != std::string::npos, c.damagedSettings) << c.what;
    const uint32_t select = FirstFrameOf(ReadTrace(Path(home + ".trace")), "select");
    EXPECT_GE(select, c.firstSelect) << c.what;
    EXPECT_LE(select, c.lastSelect) << c.what;
  }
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
  // No temporary is left; the empty lock file of the saves is all there is.
  EXPECT_EQ(FilesIn(home), std::set<std::string>{"tidesave.dat.lock"});
}

}  // namespace
}  // namespace e2e
