// Any bytes as the picture archive's two files, entry.dat and Pict.dat,
// opened from disk as the game opens them, then every picture loaded and
// drawn: a damaged index or bitmap may be refused but never read or drawn
// outside its bounds. The first two bytes say where entry.dat ends.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "graphics/pictures.h"
#include "state/shell_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static const bool surface = [] {
    DisplayState.WorkSurface = plat::Surface(320, 240);
    return true;
  }();
  (void)surface;
  const size_t split = std::min<size_t>(size - 2, static_cast<size_t>(data[0] | data[1] << 8) * 16);
  const auto dir = fuzzsupport::ScratchDir() / "pack";
  std::filesystem::create_directories(dir);
  fuzzsupport::WriteFile(dir / "entry.dat", data + 2, split);
  fuzzsupport::WriteFile(dir / "Pict.dat", data + 2 + split, size - 2 - split);
  ShellState.DataRoot = dir.string();
  if (OpenPictureArchive()) {
    const int32_t count = PictureCount();
    fuzzsupport::Require(count >= 0 && count <= PictureTableRows);
    // The start-up's check names a picture of the index, or none.
    const int32_t damaged = FirstDamagedPicture();
    fuzzsupport::Require(damaged >= -1 && damaged < PictureTableRows);
    LoadPictureRange(0, static_cast<int16_t>(count > 0 ? count - 1 : 0));
    for (int16_t n = 0; n < count && n <= LastPictureNumber; ++n) {
      if (!IsPictureLoaded(n)) continue;
      DrawPicture(n, 0, 0);
      DrawPictureCentered(n, 160, 120);
      const PictureEntry* p = Picture(n);
      fuzzsupport::Require(p != nullptr && p->surface != nullptr);
      fuzzsupport::Require(p->surface->width == p->rect.Width() && p->surface->height == p->rect.Height());
    }
    DrawSystemText(0, 0, "CREDIT 9");
    DrawText16(0, 0, "ABC");
    ClosePictureArchive();
  }
  return 0;
}
