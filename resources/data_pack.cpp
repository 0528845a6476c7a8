#include "resources/data_pack.h"

#include "state/shell_state.h"

std::FILE* OpenDataFile(const std::string& name, const std::string& folder) {
  std::string path = ShellState.DataRoot + folder + name;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return std::fopen(path.c_str(), "rb");
}
