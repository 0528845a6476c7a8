#include "shell/data_files.h"

#include <cstdio>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "shell/shell_state.h"

namespace {
std::string WithoutTrailingSeparator(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}
}  // namespace

bool DataFileReadable(const std::string& path) {
  std::FILE* file = plat::OpenRegularFile(path);
  if (!file) return false;
  std::fclose(file);
  return true;
}

std::string ChooseDataRoot(const std::string& overrideDir) {
  if (!overrideDir.empty()) return WithoutTrailingSeparator(overrideDir);
  const std::string root = WithoutTrailingSeparator(plat::ExecutableDir());
  if (DataFileReadable(root + "/entry.dat")) return root;
  // Installed: <prefix>/bin/tidepop with its pack in <prefix>/share/tidepop,
  // wherever the prefix was moved to, else where the build meant to install.
  const std::string besideBin = root + "/../share/tidepop";
  if (DataFileReadable(besideBin + "/entry.dat")) return besideBin;
  const std::string installed = TIDEPOP_INSTALLED_DATA_DIR;
  if (DataFileReadable(installed + "/entry.dat")) return installed;
  return root;
}

std::FILE* OpenDataFile(const std::string& name, const std::string& folder) {
  std::string path = ShellState.DataRoot + folder + name;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  // Never waits on a pipe or a device put where a map should be.
  return plat::OpenRegularFile(path);
}
