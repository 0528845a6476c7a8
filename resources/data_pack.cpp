#include "resources/data_pack.h"

#include "platform/file_io.h"
#include "state/shell_state.h"

std::string DataFilePath(const std::string& name, const std::string& folder) {
  std::string path = ShellState.DataRoot + folder + name;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

std::FILE* OpenDataFile(const std::string& name, const std::string& folder) {
  // Never waits on a pipe or a device put where a map should be.
  return plat::OpenRegularFile(DataFilePath(name, folder));
}
