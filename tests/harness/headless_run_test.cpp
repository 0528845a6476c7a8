// Runs the built game headless, as a player of the harness would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/shell/test_pack.h"

namespace {

namespace fs = std::filesystem;

// One record of a trace file, with the members in the order of its columns. The hashes stay text,
// since no test needs their numeric value.
struct TraceLine {
  uint32_t frame = 0, tick = 0;
  std::string frameHash, stateHash, screen;
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<TraceLine> ReadTrace(const fs::path& path) {
  std::vector<TraceLine> lines;
  std::istringstream in(ReadText(path));
  // Reused for each record, which is fine because a complete read overwrites all five members
  // before the copy is stored. Reading stops at the first incomplete record, and a file that
  // cannot be opened gives an empty list.
  TraceLine line;
  while (in >> line.frame >> line.tick >> line.frameHash >> line.stateHash >> line.screen) lines.push_back(line);
  return lines;
}

class HeadlessRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(TIDEPOP_BINARY_DIR) / "test-home" / (std::string("run.") + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    testpack::WritePack(dir_ / "pack");
  }
  // Runs tidepop headless with its own home; returns the exit code.
  int Run(const std::string& name, const std::string& options) const {
    const std::string command = std::string(TIDEPOP_BINARY_DIR) + "/tidepop --headless --home " +
                                (dir_ / ("home-" + name)).string() + " --data " + (dir_ / "pack").string() + " " +
                                options + " >" + (dir_ / (name + ".out")).string() + " 2>" +
                                (dir_ / (name + ".err")).string();
    const int status = std::system(command.c_str());
    return status == 0 ? 0 : (status == -1 ? -1 : (status >> 8) & 0xFF);
  }
  fs::path Path(const std::string& name) const { return dir_ / name; }
  void WriteScript(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }
  fs::path dir_;
};

// Frame of the first line after `from` that shows the same picture as line `of`.
uint32_t NextSamePicture(const std::vector<TraceLine>& trace, size_t of, size_t from) {
  for (size_t i = from; i < trace.size(); ++i) {
    if (trace[i].frameHash == trace[of].frameHash) return trace[i].frame;
  }
  // Frames are numbered from 1, so 0 can stand for "not found" and fails the caller's lower bound.
  return 0;
}

// The waits sleep until input arrives, so a key may go down and up again
// before the game looks: the press still counts. Fire pressed and released
// within one title frame starts a game (the selection screen follows).
TEST_F(HeadlessRun, AKeyDownAndUpWithinOneFrameIsAPress) {
  WriteScript("tap.txt", "10 down space\n10 up space\n");
  ASSERT_EQ(Run("tap", "--frames 60 --script " + Path("tap.txt").string() + " --trace " + Path("tap.trace").string()),
            0);
  ASSERT_EQ(Run("none", "--frames 60 --trace " + Path("none.trace").string()), 0);
  const auto hasSelect = [](const std::vector<TraceLine>& trace) {
    return std::any_of(trace.begin(), trace.end(), [](const TraceLine& l) { return l.screen == "select"; });
  };
  EXPECT_TRUE(hasSelect(ReadTrace(Path("tap.trace"))));
  EXPECT_FALSE(hasSelect(ReadTrace(Path("none.trace"))));
}

TEST_F(HeadlessRun, SameArgumentsSameRecordsAndTheScriptShows) {
  // Fire on the fifth frame of the intro (after the logo and the 104 frames of the title).
  WriteScript("fire.txt", "112 down space\n114 up space\n");
  // Both runs get the same options but different names, hence separate new homes, so the second
  // cannot start from anything the first one saved.
  const std::string script = "--frames 300 --script " + Path("fire.txt").string();
  ASSERT_EQ(Run("a", script + " --trace " + Path("a.trace").string() + " --state " + Path("a.state").string()), 0);
  ASSERT_EQ(Run("b", script + " --trace " + Path("b.trace").string() + " --state " + Path("b.state").string()), 0);
  ASSERT_EQ(Run("plain", "--frames 300 --trace " + Path("plain.trace").string()), 0);

  const std::vector<TraceLine> a = ReadTrace(Path("a.trace"));
  ASSERT_EQ(a.size(), 300u);
  // The files are compared as whole text, so ticks and both hashes have to repeat as well as the
  // screens.
  EXPECT_EQ(ReadText(Path("a.trace")), ReadText(Path("b.trace")));
  EXPECT_EQ(ReadText(Path("a.state")), ReadText(Path("b.state")));
  // Line i holds frame i + 1: the numbering starts at 1 and has no gaps.
  for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i].frame, i + 1);
  // Several frames may share a tick, but time must not run backwards.
  for (size_t i = 1; i < a.size(); ++i) ASSERT_GE(a[i].tick, a[i - 1].tick);

  // The logo, the title, then the intro; fire during the intro goes back to
  // the title and so to the intro again, where the untouched run plays its
  // 64 frames and goes on to the demonstration.
  size_t intro = 0;
  while (intro < a.size() && a[intro].screen != "intro") ++intro;
  // If no intro was found, the index equals the size, so this has to stop the test before the
  // lines below use it.
  ASSERT_LT(intro, a.size());
  EXPECT_EQ(a[intro - 1].screen, "title");
  const std::vector<TraceLine> plain = ReadTrace(Path("plain.trace"));
  const uint32_t replayed = NextSamePicture(a, intro, intro + 1);
  // Fire goes down at frame 112 and the title takes 104 frames, so the intro's first picture is
  // due again just after frame 216. The two bounds accept frames 217 to 221.
  EXPECT_GT(replayed, 112u + 104u);
  EXPECT_LT(replayed, 112u + 110u);
  // The index found in the first trace holds for this one too, because the runs do not differ
  // before the key at frame 112. Its line intro + 63 is then the last of the 64 intro frames.
  ASSERT_GT(plain.size(), intro + 64);
  EXPECT_EQ(plain[intro + 63].screen, "intro");
  EXPECT_EQ(plain[intro + 64].screen, "demo");

  const std::string state = ReadText(Path("a.state"));
  EXPECT_NE(state.find("frame 1 "), std::string::npos);
  EXPECT_NE(state.find(" intro mode 0 layout 0 round 0\n"), std::string::npos);
}

TEST_F(HeadlessRun, ClosingTheWindowSavesTheOptions) {
  WriteScript("close.txt", "40 close\n");
  ASSERT_EQ(
      Run("close", "--frames 400 --trace " + Path("close.trace").string() + " --script " + Path("close.txt").string()),
      0);
  // Every frame up to the close is in the trace, and not one more pass.
  const size_t frames = ReadTrace(Path("close.trace")).size();
  EXPECT_GE(frames, 40u);
  EXPECT_LT(frames, 45u);
  std::error_code error;
  EXPECT_EQ(fs::file_size(dir_ / "home-close" / "tidesave.dat", error), 212u) << ReadText(Path("close.err"));
}

TEST_F(HeadlessRun, TickLimitEndsTheRunWhileNothingIsPresented) {
  // The logo's wait presents nothing for 100 ticks.
  ASSERT_EQ(
      Run("ticks", "--ticks 60 --trace " + Path("ticks.trace").string() + " --shot @50:" + Path("tick50.png").string()),
      0);
  const std::vector<TraceLine> trace = ReadTrace(Path("ticks.trace"));
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back().screen, "logo");
  EXPECT_TRUE(fs::exists(Path("tick50.png")));
}

TEST_F(HeadlessRun, ShotIsTheDisplayAtItsSize) {
  ASSERT_EQ(Run("shot", "--frames 3 --shot 3:" + Path("logo.png").string()), 0);
  const std::string png = ReadText(Path("logo.png"));
  // A PNG starts with an 8-byte signature, then 8 bytes of chunk length and type, so the width is
  // at byte 16 and the height at 20. Both fit in the 24 bytes required here.
  ASSERT_GE(png.size(), 24u);
  // The first byte of the signature is not a letter, so the name starts at 1.
  EXPECT_EQ(png.substr(1, 3), "PNG");
  auto be32 = [&png](size_t at) {
    // Each byte is made unsigned first, because a signed char of 0x80 or more would fill the
    // higher bits with ones. The width 640 is stored as 0, 0, 2, 0x80, and 2 * 256 + 128 gives it
    // back.
    return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
           (uint32_t(uint8_t(png[at + 2])) << 8) | uint8_t(png[at + 3]);
  };
  EXPECT_EQ(be32(16), 640u);
  EXPECT_EQ(be32(20), 480u);
}

TEST_F(HeadlessRun, UnusablePackIsNamed) {
  // The two flags say which files the pack gets, and named is a word the error message must
  // contain.
  struct Case {
    const char* what;
    bool index, data;
    const char* named;
  };
  const Case cases[] = {
      {"no pack at all", false, false, "entry.dat"},
      {"no picture data", true, false, "Pict.dat"},
      {"index too short to hold a row", true, true, "damaged"},
  };
  int run = 0;
  for (const Case& c : cases) {
    const fs::path pack = Path("pack" + std::to_string(run));
    fs::create_directories(pack);
    // Alone, the index gets 32 bytes, enough for two rows, so that the missing picture data is
    // what stops the run. Together with the data it gets 5 bytes, less than one row.
    if (c.index) std::ofstream(pack / "entry.dat") << (c.data ? "short" : "0123456789abcdef0123456789abcdef");
    if (c.data) std::ofstream(pack / "Pict.dat") << "x";
    // The number goes up only here, after the folder above has used it, so the folder and the run
    // share one number.
    const std::string name = "pack" + std::to_string(run++);
    EXPECT_EQ(Run(name, "--frames 5 --data " + pack.string()), 1) << c.what;
    const std::string err = ReadText(Path(name + ".err"));
    EXPECT_NE(err.find(c.named), std::string::npos) << c.what << ": " << err;
    // The cause alone is not enough: the message must also say which folder was tried.
    EXPECT_NE(err.find(pack.string()), std::string::npos) << c.what << ": " << err;
  }
}

// Without --data the pack is looked for beside the executable and where an
// installation puts it; when none holds it, every place is named, and the
// option that names another.
TEST_F(HeadlessRun, AMissingPackNamesEveryPlaceLookedInAndTheDataOption) {
  if (fs::exists(fs::path(TIDEPOP_INSTALLED_DATA_DIR) / "entry.dat")) GTEST_SKIP() << "a pack is installed";
  fs::create_directories(Path("bin"));
  fs::create_hard_link(fs::path(TIDEPOP_BINARY_DIR) / "tidepop", Path("bin/tidepop"));
  const std::string command = Path("bin/tidepop").string() + " --headless --frames 5 --home " +
                              Path("home-alone").string() + " >/dev/null 2>" + Path("alone.err").string();
  const int status = std::system(command.c_str());
  EXPECT_EQ(status == -1 ? -1 : (status >> 8) & 0xFF, 1);
  const std::string err = ReadText(Path("alone.err"));
  // The installed place beside the executable's folder, as a package lays it out
  // (../share/tidepop, or ../share/games/tidepop below /usr), written short.
  const std::string beside = (Path("bin") / TIDEPOP_DATA_FROM_BIN).lexically_normal().string();
  for (const std::string& place : {Path("bin").string() + "\n", beside + "\n",
                                   std::string(TIDEPOP_INSTALLED_DATA_DIR) + "\n", std::string("--data DIR")}) {
    EXPECT_NE(err.find(place), std::string::npos) << place << " in:\n" << err;
  }
  // With --data, that folder is the one place looked in.
  EXPECT_EQ(Run("named", "--frames 5 --data " + Path("bin").string()), 1);
  EXPECT_NE(ReadText(Path("named.err")).find(Path("bin").string() + ", the folder --data names"), std::string::npos)
      << ReadText(Path("named.err"));
}

TEST_F(HeadlessRun, DamagedPicturesAreNamed) {
  const fs::path pack = Path("cut");
  testpack::WritePack(pack);
  // Pict.dat ends inside picture 12, the loading screen.
  std::ifstream index(pack / "entry.dat", std::ios::binary);
  // Rows are 16 bytes with the offset in the first four, so this is byte 192.
  index.seekg(12 * 16);
  uint32_t offset = 0;
  // The bytes go straight into the integer, which gives the right value on a little-endian machine
  // like the file's own order.
  index.read(reinterpret_cast<char*>(&offset), 4);
  fs::resize_file(pack / "Pict.dat", offset + 100);
  EXPECT_EQ(Run("cut", "--frames 5 --data " + pack.string()), 1);
  const std::string err = ReadText(Path("cut.err"));
  // The full stop is part of the search, so that a message about picture 120 does not match.
  EXPECT_NE(err.find("picture 12."), std::string::npos) << err;
  EXPECT_NE(err.find(pack.string()), std::string::npos) << err;
}

TEST_F(HeadlessRun, RecordsThatCannotBeWrittenFailTheRun) {
  fs::create_directories(Path("a-folder"));
  const std::pair<const char*, std::string> cases[] = {
      {"a trace on a full disk", "--trace /dev/full"},
      {"a state file on a full disk", "--state /dev/full"},
      {"a sound log on a full disk", "--sound-log /dev/full"},
      {"a sound log in a missing folder", "--sound-log " + Path("none/sounds.txt").string()},
      {"a shot into a missing folder", "--shot 3:" + Path("none/shot.png").string()},
      {"a shot over a folder", "--shot 3:" + Path("a-folder").string()},
      {"a shot at a tick over a folder", "--shot @40:" + Path("a-folder").string()},
  };
  int run = 0;
  for (const auto& [what, options] : cases) {
    const std::string name = "unwritable" + std::to_string(run++);
    EXPECT_EQ(Run(name, "--frames 5 " + options), 1) << what << ": " << ReadText(Path(name + ".err"));
    EXPECT_NE(ReadText(Path(name + ".err")).find("cannot"), std::string::npos) << what;
  }
  EXPECT_TRUE(fs::is_directory(Path("a-folder")));
  // The orderly exit says so too.
  WriteScript("close.txt", "4 close\n");
  EXPECT_EQ(
      Run("closed", "--frames 50 --shot 3:" + Path("a-folder").string() + " --script " + Path("close.txt").string()),
      1);
}

TEST_F(HeadlessRun, AShotGoesThroughALink) {
  fs::create_directories(Path("pictures"));
  // Only the folder exists at this point, so the link leads to a file that the shot itself has to
  // create.
  fs::create_symlink(Path("pictures/logo.png"), Path("link.png"));
  ASSERT_EQ(Run("link", "--frames 3 --shot 3:" + Path("link.png").string()), 0) << ReadText(Path("link.err"));
  // Writing a new file over the link's own name would also give a picture, but would destroy the
  // link.
  EXPECT_TRUE(fs::is_symlink(Path("link.png")));
  EXPECT_EQ(ReadText(Path("pictures/logo.png")).substr(1, 3), "PNG");
}

TEST_F(HeadlessRun, AScriptMustBeAFileOfAFewMegabytesAtMost) {
  fs::create_directories(Path("folder"));
  WriteScript("long.txt", std::string(5 << 20, '\n'));
  const std::pair<std::string, const char*> cases[] = {
      {Path("folder").string(), "a folder"},
      {"/dev/zero", "not a regular file"},
      {Path("long.txt").string(), "larger than"},
      {Path("none.txt").string(), "no such file"},
  };
  int run = 0;
  for (const auto& [script, reason] : cases) {
    const std::string name = "script" + std::to_string(run++);
    EXPECT_EQ(Run(name, "--frames 5 --script " + script), 1) << script;
    EXPECT_NE(ReadText(Path(name + ".err")).find(reason), std::string::npos)
        << script << ": " << ReadText(Path(name + ".err"));
  }
}

TEST_F(HeadlessRun, APausedRunStillEndsUnderItsFrameLimit) {
  // Escape held from frame 20 on: the game pauses there and stays paused.
  WriteScript("pause.txt", "20 down escape\n");
  // A game that stayed paused for good would block the whole suite; timeout ends it after 60
  // seconds with a code other than 0, and the check below fails. The command is put together here
  // because Run has no place for a prefix.
  const std::string command = "timeout 60 " + std::string(TIDEPOP_BINARY_DIR) + "/tidepop --headless --home " +
                              Path("home-pause").string() + " --data " + Path("pack").string() +
                              " --frames 60 --script " + Path("pause.txt").string() + " --trace " +
                              Path("pause.trace").string() + " > /dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  const std::vector<TraceLine> trace = ReadTrace(Path("pause.trace"));
  ASSERT_FALSE(trace.empty());
  // The limit of 60 was reached while paused, so the passes of the pause must count towards it
  // although they add no trace lines.
  EXPECT_LT(trace.back().frame, 60u) << "the pause began before the last frame";
}

// A pause presents nothing; the script's frame lines go on meanwhile, one
// frame every 5 ticks from the pause's start, so a script can end it.
TEST_F(HeadlessRun, FrameLinesFireWhileThePauseLasts) {
  WriteScript("pause.txt", "20 down escape\n21 up escape\n30 down escape\n31 up escape\n");
  ASSERT_EQ(
      Run("pause", "--frames 60 --script " + Path("pause.txt").string() + " --trace " + Path("pause.trace").string()),
      0);
  const std::vector<TraceLine> trace = ReadTrace(Path("pause.trace"));
  ASSERT_EQ(trace.size(), 60u) << "the pause never ended";
  // The pause began at frame 21 (its PAUSE frame, shown for 20 ticks) and
  // lasted ten periods until the second release; then the frame's own period.
  uint32_t longest = 0, after = 0;
  for (size_t i = 10; i < trace.size(); ++i) {
    if (trace[i].tick - trace[i - 1].tick > longest) {
      longest = trace[i].tick - trace[i - 1].tick;
      after = trace[i - 1].frame;
    }
  }
  EXPECT_EQ(after, 21u);
  EXPECT_GE(longest, 20u + 10 * 5);
  EXPECT_LE(longest, 20u + 11 * 5);
}

// Without --headless and with no display to show a window on, the game says
// so and ends instead of running where nobody can see it.
TEST_F(HeadlessRun, WithoutADisplayTheGameSaysSoAndEnds) {
  // Removes the variables through which a display or a video driver could be found, so the test
  // behaves the same on a desktop and on a machine without a screen.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR timeout 60 " +
                              std::string(TIDEPOP_BINARY_DIR) + "/tidepop --home " + Path("home-nodisplay").string() +
                              " --data " + Path("pack").string() + " --frames 5 > /dev/null 2>" +
                              Path("nodisplay.err").string();
  const int status = std::system(command.c_str());
  // Takes the exit code out of the status in the same way as Run.
  EXPECT_EQ(status == -1 ? -1 : (status >> 8) & 0xFF, 1) << ReadText(Path("nodisplay.err"));
  const std::string err = ReadText(Path("nodisplay.err"));
  EXPECT_TRUE(err.find("no display") != std::string::npos || err.find("did not start") != std::string::npos) << err;
  // Either wording of the failure is accepted above, but the hint at the option that works without
  // a display is required.
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

// Two passes of the main loop: a lobby start that fails is tried once only,
// and only the exact word is a lobby start; any other is refused.
TEST_F(HeadlessRun, FailedLobbyStartIsToldOnce) {
  const struct {
    const char* line;
    int messages, exitCode;
  } cases[] = {{"lobby", 1, 0}, {"Lobby", 0, 2}, {"lobby x", 0, 2}};
  int run = 0;
  for (const auto& [line, messages, exitCode] : cases) {
    const std::string name = "lobby" + std::to_string(run++);
    ASSERT_EQ(Run(name, std::string("--frames 140 ") + line), exitCode) << line;
    const std::string err = ReadText(Path(name + ".err"));
    int found = 0;
    for (size_t at = err.find("Abort Network Play Initialize"); at != std::string::npos;
         at = err.find("Abort Network Play Initialize", at + 1)) {
      ++found;
    }
    EXPECT_EQ(found, messages) << line << ": " << err;
  }
}

TEST_F(HeadlessRun, BadOptionIsRefused) {
  // Each is told with the usage and starts nothing (no option file written).
  int run = 0;
  for (const char* bad : {"--frames x", "-V", "-x", "start", "--frames 5 extra"}) {
    const std::string name = "bad" + std::to_string(run++);
    EXPECT_EQ(Run(name, std::string("--frames 5 ") + bad), 2) << bad;
    const std::string err = ReadText(Path(name + ".err"));
    EXPECT_NE(err.find("Usage: tidepop"), std::string::npos) << bad << ": " << err;
    EXPECT_FALSE(fs::exists(Path("home-" + name) / "tidesave.dat")) << bad;
  }
  EXPECT_EQ(Run("help", "--help"), 0);
  EXPECT_NE(ReadText(Path("help.out")).find("--shot"), std::string::npos);
  // The play keys come first, then the harness's options.
  const std::string help = ReadText(Path("help.out"));
  const size_t keys1 = help.find("Left and Right aim, Space fires"), keys2 = help.find("Pad 1 and Pad 3 aim, Pad 0");
  EXPECT_NE(keys1, std::string::npos) << help;
  EXPECT_NE(keys2, std::string::npos) << help;
  EXPECT_LT(keys2, help.find("--headless"));
  EXPECT_EQ(Run("h", "-h"), 0);
  EXPECT_EQ(ReadText(Path("h.out")), ReadText(Path("help.out")));
}

}  // namespace
