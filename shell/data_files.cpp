#include "shell/data_files.h"

#include <cstdio>

#include "platform/file_io.h"
#include "platform/paths.h"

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
