// What the fuzz targets share: a scratch folder of their own for the files
// the game reads, and the picture pack the build drew, opened once.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "graphics/pictures.h"
#include "state/shell_state.h"

namespace fuzzsupport {

// One folder per process, so that parallel fuzzing jobs never meet; in
// memory when the machine has such a folder, since the game's safe writes
// flush every file to the disk. It goes when the process ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code error;
    std::random_device random;
    const std::filesystem::path memory("/dev/shm");
    const auto root =
        std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path(error);
    path_ = root / ("tidepop-fuzz-" + std::to_string(random()));
    std::filesystem::create_directories(path_, error);
  }
  ~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline const std::filesystem::path& ScratchDir() {
  static const ScratchFolder folder;
  return folder.path();
}

inline void WriteFile(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline void Require(bool condition) {
  if (!condition) std::abort();
}

// The pack the build drew next to the targets (TIDEPOP_DATA_DIR), with a
// work surface to draw on; false when it is not there (the target then runs
// its reading without drawing).
inline bool OpenBuiltPack() {
  static const bool open = [] {
    DisplayState.WorkSurface = plat::Surface(320, 240);
    const std::string keep = ShellState.DataRoot;
    ShellState.DataRoot = TIDEPOP_DATA_DIR;
    const bool ok = OpenPictureArchive();
    ShellState.DataRoot = keep;
    return ok;
  }();
  return open;
}

}  // namespace fuzzsupport
