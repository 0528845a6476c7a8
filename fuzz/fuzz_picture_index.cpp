// Index rows from any bytes: every block the index allows lies inside the data
// file and the read buffer.
#include <cstdint>
#include <cstdlib>

#include "graphics/archive_index.h"
#include "graphics/pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first four bytes choose the data file's size; the rest is entry.dat.
  if (size < 4) return 0;
  const uint64_t dataFileSize = data[0] | data[1] << 8 | data[2] << 16 | uint64_t{data[3]} << 24;
  const auto rows = gfx::ParseIndex(data + 4, size - 4, PictureTableRows);
  if (rows.size() > static_cast<size_t>(PictureTableRows)) std::abort();
  for (int32_t n = -1; n <= PictureTableRows; ++n) {
    gfx::BlockSpan span;
    if (!gfx::PictureBlock(rows, n, dataFileSize, ArchiveReadBufferSize, span)) continue;
    if (span.size == 0 || span.size > ArchiveReadBufferSize) std::abort();
    if (uint64_t{span.offset} + span.size > dataFileSize) std::abort();
  }
  return 0;
}
