#include "shell/data_files.h"

#include <algorithm>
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

// folder/relative with each leading "../" taken off the folder's end, so the
// place reads as the installation names it ("/usr/share/games/tidepop", not
// "/usr/games/../share/games/tidepop"). The executable's folder comes from
// the system with its links resolved, so the short form is the same place.
std::string Beside(std::string folder, std::string relative) {
  while (relative.rfind("../", 0) == 0) {
    const size_t slash = folder.rfind('/');
    if (slash == std::string::npos || slash == 0 || folder.compare(slash, std::string::npos, "/..") == 0) break;
    folder.resize(slash);
    relative.erase(0, 3);
  }
  if (relative.empty()) return folder;
  return folder.back() == '/' ? folder + relative : folder + "/" + relative;
}

}  // namespace

bool DataFileReadable(const std::string& path) {
  std::FILE* file = plat::OpenRegularFile(path);
  if (!file) return false;
  std::fclose(file);
  return true;
}

std::vector<std::string> DataRootPlaces() {
  const std::string root = WithoutTrailingSeparator(plat::ExecutableDir());
  // Installed: <prefix>/bin/tidepop with its pack in <prefix>/share/tidepop
  // (a package: /usr/games/tidepop and /usr/share/games/tidepop), wherever the
  // prefix was moved to, else where the build meant to install it.
  std::vector<std::string> places = {root};
  for (const std::string& place : {Beside(root, TIDEPOP_DATA_FROM_BIN), std::string(TIDEPOP_INSTALLED_DATA_DIR)}) {
    if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
  }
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
