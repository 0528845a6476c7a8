#include "shell/data_files.h"

#include <cstdio>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "state/shell_state.h"

namespace {

std::string WithoutTrailingSeparator(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// Whether the data root came from --data: then it is the one place looked in.
bool RootNamed = false;

}  // namespace

bool DataFileReadable(const std::string& path) {
  std::FILE* file = plat::OpenRegularFile(path);
  if (!file) return false;
  std::fclose(file);
  return true;
}

std::vector<std::string> DataRootPlaces() {
  const std::string root = WithoutTrailingSeparator(plat::ExecutableDir());
  // Installed: <prefix>/bin/tidepop with its pack in <prefix>/share/tidepop,
  // wherever the prefix was moved to, else where the build meant to install.
  std::vector<std::string> places = {root, root + "/../share/tidepop"};
  const std::string installed = TIDEPOP_INSTALLED_DATA_DIR;
  if (installed != places.back()) places.push_back(installed);
  return places;
}

std::string ChooseDataRoot(const std::string& overrideDir) {
  RootNamed = !overrideDir.empty();
  if (RootNamed) return WithoutTrailingSeparator(overrideDir);
  const std::vector<std::string> places = DataRootPlaces();
  for (const std::string& place : places) {
    if (DataFileReadable(place + "/entry.dat")) return place;
  }
  return places.front();
}

std::string UnreadablePackMessage(const std::string& fileName) {
  std::string text = "Cannot read " + fileName + " in " + ShellState.DataRoot;
  if (RootNamed) return text + ", the folder --data names.";
  if (fileName == "entry.dat") {
    text = "Cannot read " + fileName + " in any of the places the data pack was looked for:";
    for (const std::string& place : DataRootPlaces()) text += "\n  " + place;
  } else {
    text += ".";
  }
  return text + "\nStart the game with --data DIR to name the folder that holds entry.dat and Pict.dat.";
}
