// The index file entry.dat: one 16-byte little-endian row per picture, and
// the rule that decides which rows describe a block that can be loaded.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {

constexpr size_t IndexRowSize = 16;

struct IndexRow {
  uint32_t offset = 0;  // start of the picture's block in Pict.dat
  int16_t width = 0;
  int16_t height = 0;
  uint32_t keyFlag = 0;    // nonzero: drawn with a source colour key
  uint32_t keyColour = 0;  // GDI colour 0x00BBGGRR
};

// Reads at most maxRows complete rows; a trailing partial row is ignored.
std::vector<IndexRow> ParseIndex(const uint8_t* data, size_t size, size_t maxRows);

// Where picture n's block lies in Pict.dat. A row whose block is empty, runs
// backwards, ends past the data file or exceeds blockLimit, or whose size is
// not positive, gives false: that picture can never be loaded.
struct BlockSpan {
  uint32_t offset = 0;
  uint32_t size = 0;
};
bool PictureBlock(const std::vector<IndexRow>& rows, int32_t n, uint64_t dataFileSize, uint32_t blockLimit,
                  BlockSpan& span);

}  // namespace gfx
