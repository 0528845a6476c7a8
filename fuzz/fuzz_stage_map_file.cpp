// Any bytes as a stage map file below the data root, read as a round reads
// it: a file of any length and content gives the map's image or the empty
// field of the loader's layout, with a layout the fields can be built for.
#include <cstdint>
#include <filesystem>

#include "fuzz/fuzz_support.h"
#include "rules/rules.h"
#include "state/shell_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    ShellState.DataRoot = fuzzsupport::ScratchDir().string();
    std::filesystem::create_directories(fuzzsupport::ScratchDir() / "MAP");
    return true;
  }();
  (void)ready;
  fuzzsupport::WriteFile(fuzzsupport::ScratchDir() / "MAP" / "007.map", data, size);
  // The first byte picks the loader's layout: the puzzle's, or a two-field one.
  const int16_t layout = size > 0 && (data[0] & 1) != 0 ? 2 : 0;
  const bool found = ReadStageMap("\\MAP\\", 7, layout);
  fuzzsupport::Require(MapImage.Layout >= 0 && MapImage.Layout <= 2);
  fuzzsupport::Require(found || MapImage.Layout == layout);
  fuzzsupport::Require(StageMapInPlay.folder == "MAP" && StageMapInPlay.number == 7);
  return 0;
}
