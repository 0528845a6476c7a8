#include "resources/data_pack.h"

#define XXH_STATIC_LINKING_ONLY  // the hash state on the stack
#include <xxhash.h>

#include "platform/file_io.h"
#include "state/shell_state.h"

namespace {

constexpr int32_t MapNumbers = 1000;
const char* const MapFolders[] = {"\\MAP\\", "\\VS\\", "\\COM\\"};

// The file's name, then its length and bytes, or a mark for its absence.
void HashFile(XXH3_state_t& state, const std::string& name, const std::string& folder) {
  XXH3_64bits_update(&state, name.data(), name.size() + 1);
  std::FILE* file = OpenDataFile(name, folder);
  uint8_t present = file ? 1 : 0;
  XXH3_64bits_update(&state, &present, 1);
  if (!file) return;
  char bytes[1 << 16];
  size_t got = 0;
  while ((got = std::fread(bytes, 1, sizeof bytes, file)) > 0) XXH3_64bits_update(&state, bytes, got);
  std::fclose(file);
}

uint64_t HashPack() {
  XXH3_state_t state;
  XXH3_64bits_reset(&state);
  HashFile(state, "entry.dat", "\\");
  HashFile(state, "Pict.dat", "\\");
  for (const char* folder : MapFolders) {
    for (int32_t n = 0; n < MapNumbers; ++n) {
      char name[16];
      std::snprintf(name, sizeof name, "%03d.map", static_cast<int>(n));
      HashFile(state, name, folder);
    }
  }
  return XXH3_64bits_digest(&state);
}

}  // namespace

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

uint64_t DataPackHash() {
  static const uint64_t hash = HashPack();
  return hash;
}
