/*
 * Works out the directories for the program's data and settings, and the one its executable is in.
 * A home override replaces both user directories as it stands, with no subdirectory added. Each
 * call works its path out afresh, so SetHomeOverride changes only what later calls return.
 */
#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace plat {
namespace {

std::string homeOverride;

std::string HomeDir() {
  // An empty HOME counts as unset, and the password database is asked next.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return ".";
}

// An XDG variable counts only when it holds an absolute path.
std::string XdgDir(const char* variable, const char* fallbackBelowHome) {
  std::string base;
  if (const char* value = std::getenv(variable); value && value[0] == '/') {
    base = value;
  } else {
    base = HomeDir() + "/" + fallbackBelowHome;
  }
  return base + "/tidepop";
}

std::string Created(const std::string& dir) {
  std::error_code ignored;
  // With an error_code a filesystem error does not throw, so the path comes back even when the
  // directory could not be made.
  std::filesystem::create_directories(dir, ignored);
  return dir;
}

}  // namespace

std::string ExecutableDir() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !exe.has_parent_path()) return ".";
  return exe.parent_path().string();
}

std::string HomeOverride() { return homeOverride; }

std::string UserDataDir() {
  return Created(homeOverride.empty() ? XdgDir("XDG_DATA_HOME", ".local/share") : homeOverride);
}

std::string UserConfigDir() {
  return Created(homeOverride.empty() ? XdgDir("XDG_CONFIG_HOME", ".config") : homeOverride);
}

void SetHomeOverride(const std::string& dir) {
  // Without a trailing separator, like the other directories.
  homeOverride = dir;
  while (homeOverride.size() > 1 && homeOverride.back() == '/') homeOverride.pop_back();
}

}  // namespace plat
