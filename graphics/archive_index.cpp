/*
 * Turns the raw bytes of the index into rows, then works out from two neighbouring rows where a
 * picture's block lies. A row stores only where its block starts, so the size comes from the next
 * row's offset.
 */
#include "graphics/archive_index.h"

namespace gfx {

namespace {
uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
int16_t ReadI16(const uint8_t* p) { return static_cast<int16_t>(static_cast<uint16_t>(p[0] | p[1] << 8)); }
}  // namespace

std::vector<IndexRow> ParseIndex(const uint8_t* data, size_t size, size_t maxRows) {
  std::vector<IndexRow> rows;
  if (data == nullptr) return rows;
  // A 40-byte input holds two complete rows; the division drops the 8 bytes left over.
  const size_t count = size / IndexRowSize < maxRows ? size / IndexRowSize : maxRows;
  rows.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = data + i * IndexRowSize;
    rows[i] = IndexRow{ReadU32(p), ReadI16(p + 4), ReadI16(p + 6), ReadU32(p + 8), ReadU32(p + 12)};
  }
  return rows;
}

bool PictureBlock(const std::vector<IndexRow>& rows, int32_t n, uint64_t dataFileSize, uint32_t blockLimit,
                  BlockSpan& span) {
  // The next row marks the end of the block, so the last row is never a picture.
  if (n < 0 || static_cast<size_t>(n) + 1 >= rows.size()) return false;
  const IndexRow& row = rows[static_cast<size_t>(n)];
  const uint32_t end = rows[static_cast<size_t>(n) + 1].offset;
  if (row.width <= 0 || row.height <= 0) return false;
  // Offsets 100 and 356 give a size of 256. Testing the order first keeps the unsigned subtraction
  // below from wrapping.
  if (end <= row.offset || end > dataFileSize) return false;
  const uint32_t size = end - row.offset;
  if (size > blockLimit) return false;
  span = BlockSpan{row.offset, size};
  return true;
}

}  // namespace gfx
