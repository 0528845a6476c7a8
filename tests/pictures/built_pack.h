// The picture pack the build drew, read straight from entry.dat and Pict.dat.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "graphics/archive_index.h"
#include "graphics/bitmap_decode.h"
#include "graphics/pictures.h"

namespace builtpack {

// Picture n, decoded once; an empty surface when it cannot be read.
inline const plat::Surface& Built(int32_t n) {
  static const auto load = [](const char* name) {
    std::ifstream in(std::filesystem::path(TIDEPOP_BINARY_DIR) / name, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  static const std::vector<uint8_t> index = load("entry.dat"), data = load("Pict.dat");
  static const std::vector<gfx::IndexRow> rows = gfx::ParseIndex(index.data(), index.size(), 4000);
  static std::map<int32_t, plat::Surface> decoded;
  auto [it, fresh] = decoded.try_emplace(n);
  gfx::BlockSpan span;
  if (fresh && n >= 0 && static_cast<size_t>(n) + 1 < rows.size() &&
      gfx::PictureBlock(rows, n, data.size(), ArchiveReadBufferSize, span)) {
    gfx::DecodeBitmap(data.data() + span.offset, span.size, rows[n].width, rows[n].height, it->second);
  }
  return it->second;
}

}  // namespace builtpack
