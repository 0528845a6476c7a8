/*
 * Checks where user data, user settings and the running program are looked up, by changing
 * environment variables and comparing the returned strings with paths below a scratch directory.
 * The fixture saves the variables and restores them afterwards, since the environment and the home
 * override are shared by the whole process. Some tests also look at the disk, because asking for a
 * directory is expected to create it.
 */
#include "platform/paths.h"
#include "tests/platform/test_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

class PlatPaths : public testing::Test {
 protected:
  void SetUp() override {
    root_ = plat_test::FreshTestDir();
    // A test before this one in the same process may have left a home of its own.
    plat::SetHomeOverride("");
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // The text is copied because a later setenv may invalidate the pointer from getenv. An unset
      // variable is kept as nullopt, so that TearDown unsets it again instead of leaving it set
      // but empty.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    plat::SetHomeOverride("");
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path root_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(PlatPaths, XdgDirectoriesAreUsedAndCreated) {
  setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
  EXPECT_EQ(plat::UserDataDir(), (root_ / "data" / "tidepop").string());
  EXPECT_EQ(plat::UserConfigDir(), (root_ / "config" / "tidepop").string());
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "data" / "tidepop"));
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "config" / "tidepop"));
}

TEST_F(PlatPaths, UnsetOrRelativeXdgFallsBackBelowHome) {
  setenv("HOME", root_.c_str(), 1);
  unsetenv("XDG_DATA_HOME");
  setenv("XDG_CONFIG_HOME", "relative/config", 1);
  EXPECT_EQ(plat::UserDataDir(), (root_ / ".local/share/tidepop").string());
  EXPECT_EQ(plat::UserConfigDir(), (root_ / ".config/tidepop").string());
}

TEST_F(PlatPaths, HomeOverrideServesBoth) {
  setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
  // The trailing slash must be gone from the answers. XDG_DATA_HOME is valid here, so the test
  // also shows that the override wins over it.
  plat::SetHomeOverride((root_ / "home/").string());
  EXPECT_EQ(plat::UserDataDir(), (root_ / "home").string());
  EXPECT_EQ(plat::UserConfigDir(), (root_ / "home").string());
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "home"));
  EXPECT_FALSE(std::filesystem::exists(root_ / "data"));
}

TEST_F(PlatPaths, ExecutableDirIsTheFolderOfTheRunningProgram) {
  // Both sides are resolved first, so a symlink or another spelling of the same folder doesn't
  // fail the comparison.
  EXPECT_EQ(std::filesystem::canonical(plat::ExecutableDir()), std::filesystem::canonical(TIDEPOP_BINARY_DIR));
}

}  // namespace
