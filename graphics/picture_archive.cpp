/*
 * Keeps the picture archive open and loads its pictures on demand into a fixed table. Opening
 * reads the index into memory and holds the data file open; loading walks a range of numbers,
 * joins blocks that lie end to end into one read, and decodes each missing picture onto its own
 * surface. Table entries hold plain pointers to surfaces owned by a parallel array, so the two
 * must be set and cleared together.
 */
#include "graphics/picture_archive.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "graphics/archive_index.h"
#include "graphics/bitmap_decode.h"
#include "graphics/pictures.h"
#include "platform/file_io.h"
#include "state/shell_state.h"

namespace gfx {
namespace {

// Holds all that lasts from open to close, so that closing can reset it by assigning a fresh
// value. The data file is a raw handle and has to be closed before that.
struct Archive {
  bool open = false;
  std::vector<IndexRow> index;            // ArchiveIndex, at most PictureTableRows rows
  std::unique_ptr<PictureEntry[]> table;  // PictureTable
  std::unique_ptr<std::unique_ptr<plat::Surface>[]> surfaces;
  std::unique_ptr<uint8_t[]> readBuffer;  // ArchiveReadBuffer
  std::FILE* data = nullptr;              // Pict.dat, open for the run
  uint64_t dataSize = 0;
  std::string failedFile;
};

Archive TheArchive;
ArchiveCounters Counters;

std::string DataPath(const char* name) { return ShellState.DataRoot + "/" + name; }

bool ReadIndexFile(const std::string& path, std::vector<uint8_t>& bytes, size_t limit) {
  std::string text, why;
  if (plat::ReadFileStart(path, limit, text, why) != plat::ReadStatus::Ok) return false;
  bytes.assign(text.begin(), text.end());
  return true;
}

bool FileSize(std::FILE* f, uint64_t& size) {
  if (std::fseek(f, 0, SEEK_END) != 0) return false;
  const long end = std::ftell(f);
  if (end < 0) return false;
  size = static_cast<uint64_t>(end);
  return std::fseek(f, 0, SEEK_SET) == 0;
}

// The loader and FirstDamagedPicture share this test, so they agree on which rows have a usable
// block. The read buffer's size is the limit because a block must fit in one read.
bool Block(int32_t n, BlockSpan& span) {
  return TheArchive.open && PictureBlock(TheArchive.index, n, TheArchive.dataSize, ArchiveReadBufferSize, span);
}

// Row n must have passed Block. The entry is filled only after the decode succeeds, so a bad block
// is tried again by the next load.
void Decode(int32_t n, const uint8_t* block, size_t size) {
  ++Counters.decodes;
  const IndexRow& row = TheArchive.index[static_cast<size_t>(n)];
  auto surface = std::make_unique<plat::Surface>();
  if (!DecodeBitmap(block, size, row.width, row.height, *surface)) return;  // stays unloaded
  PictureEntry& entry = TheArchive.table[n];
  entry.rect = plat::Rect{0, 0, row.width, row.height};
  entry.keyColour = row.keyColour;
  entry.keyFlag = row.keyFlag;
  if (row.keyFlag != 0) SetSurfaceColorKey(*surface, row.keyColour);
  // The move below hands over ownership without moving the surface itself, so this pointer holds
  // until FreePicture resets the owner.
  entry.surface = surface.get();
  TheArchive.surfaces[n] = std::move(surface);
  entry.loaded = 1;
}

// Reads one batch of consecutive blocks in one piece and decodes the pictures
// of it that are not loaded yet.
void LoadBatch(int32_t first, int32_t last, uint32_t start, uint32_t total) {
  bool needed = false;
  // One missing picture is enough to read the whole batch; those already loaded are passed over
  // below and keep their surfaces.
  for (int32_t k = first; k <= last; ++k) needed = needed || TheArchive.table[k].loaded == 0;
  if (!needed) return;
  ++Counters.reads;
  size_t got = 0;
  if (std::fseek(TheArchive.data, static_cast<long>(start), SEEK_SET) == 0) {
    got = std::fread(TheArchive.readBuffer.get(), 1, total, TheArchive.data);
  }
  Counters.bytesRead += got;
  for (int32_t k = first; k <= last; ++k) {
    BlockSpan span;
    if (TheArchive.table[k].loaded != 0 || !Block(k, span)) continue;
    // The buffer mirrors the file from start on: in a batch starting at 1000, the block at offset
    // 1600 lies at 600.
    const size_t at = span.offset - start;
    if (at + span.size > got) continue;  // a short read leaves the rest unloaded
    Decode(k, TheArchive.readBuffer.get() + at, span.size);
  }
}

}  // namespace

ArchiveCounters& ArchiveStats() { return Counters; }

}  // namespace gfx

using gfx::TheArchive;

bool OpenPictureArchive() {
  ClosePictureArchive();
  // ClosePictureArchive returns early when nothing is open, so a name left by a failed attempt has
  // to be cleared here.
  TheArchive.failedFile.clear();
  const std::string indexPath = gfx::DataPath("entry.dat");
  std::vector<uint8_t> bytes;
  // Rows past the table's size are never used, so they are not even read.
  const size_t limit = static_cast<size_t>(PictureTableRows) * gfx::IndexRowSize;
  if (!gfx::ReadIndexFile(indexPath, bytes, limit) || bytes.size() < gfx::IndexRowSize) {
    TheArchive.failedFile = indexPath;
    return false;
  }
  const std::string dataPath = gfx::DataPath("Pict.dat");
  std::FILE* data = plat::OpenRegularFile(dataPath);
  uint64_t dataSize = 0;
  if (data == nullptr || !gfx::FileSize(data, dataSize)) {
    if (data != nullptr) std::fclose(data);
    TheArchive.failedFile = dataPath;
    return false;
  }
  // Nothing is stored until both files have been accepted, so each failure above leaves the
  // archive closed.
  TheArchive.index = gfx::ParseIndex(bytes.data(), bytes.size(), PictureTableRows);
  TheArchive.table = std::make_unique<PictureEntry[]>(PictureTableRows);
  TheArchive.surfaces = std::make_unique<std::unique_ptr<plat::Surface>[]>(PictureTableRows);
  // Plain new leaves the bytes unset, where make_unique would clear them first. LoadBatch decodes
  // only bytes that fread delivered.
  TheArchive.readBuffer.reset(new uint8_t[ArchiveReadBufferSize]);
  TheArchive.data = data;
  TheArchive.dataSize = dataSize;
  TheArchive.open = true;
  return true;
}

std::string PictureArchiveFailedFile() { return TheArchive.failedFile; }

// Reads only the head of each block: the whole check costs a few
// milliseconds where decoding every picture would cost far more. A row of no
// size with an empty block is a number the pack leaves out; the last row
// marks the end of Pict.dat, so a cut index or a cut data file shows there.
int32_t FirstDamagedPicture() {
  // The result is the first bad row's number, or -1 when none is found; a closed archive gives 0,
  // as if picture 0 were damaged.
  if (!TheArchive.open) return 0;
  const std::vector<gfx::IndexRow>& index = TheArchive.index;
  const auto rows = static_cast<int32_t>(index.size());
  for (int32_t n = 0; n + 1 < rows; ++n) {
    const gfx::IndexRow& row = index[static_cast<size_t>(n)];
    const bool leftOut = (row.width <= 0 || row.height <= 0) && index[static_cast<size_t>(n) + 1].offset == row.offset;
    if (leftOut) continue;
    gfx::BlockSpan span;
    if (!gfx::Block(n, span)) return n;
    uint8_t head[gfx::BitmapHeadBytes];
    // The head is 14 + 40 + 12 = 66 bytes; a shorter block is read whole, which BitmapLooksWhole
    // also accepts.
    const size_t want = span.size < sizeof head ? span.size : sizeof head;
    if (std::fseek(TheArchive.data, static_cast<long>(span.offset), SEEK_SET) != 0) return n;
    const size_t got = std::fread(head, 1, want, TheArchive.data);
    if (got != want || !gfx::BitmapLooksWhole(head, got, span.size, row.width, row.height)) return n;
  }
  // There is a last row to look at because opening refuses an index shorter than one row.
  if (index.back().offset != TheArchive.dataSize) return rows - 1;
  return -1;
}

void ClosePictureArchive() {
  if (!TheArchive.open) return;
  // This must come while the archive still counts as open, since FreePicture ignores a closed one.
  FreePictureRange(0, static_cast<int16_t>(PictureCount() - 1));
  std::fclose(TheArchive.data);
  TheArchive = gfx::Archive();
}

bool PictureArchiveOpen() { return TheArchive.open; }

int32_t PictureCount() { return TheArchive.open ? static_cast<int32_t>(TheArchive.index.size()) : 0; }

int32_t LoadPictureRange(int16_t first, int16_t last) {
  if (!TheArchive.open) return 0;
  int32_t n = first < 0 ? 0 : first;
  const int32_t end = last < PictureTableRows ? last : PictureTableRows - 1;
  while (n <= end) {
    gfx::BlockSpan span;
    if (!gfx::Block(n, span)) {  // damaged row, or one block larger than the buffer
      ++n;
      continue;
    }
    const int32_t batchFirst = n;
    const uint32_t start = span.offset;
    uint32_t total = span.size;
    for (++n; n <= end && gfx::Block(n, span); ++n) {
      // A block of 600 bytes at 1000 is joined by one at 1600 but not by one at 1604. On a break n
      // stays on the block that did not fit, which starts the next batch. Subtracting total from
      // the limit avoids a sum that could overflow.
      if (span.offset != start + total || span.size > ArchiveReadBufferSize - total) break;
      total += span.size;
    }
    gfx::LoadBatch(batchFirst, n - 1, start, total);
  }
  const int32_t result = RestoreSurfaces();
  if (result != 0) DebugTrace("fail restore surface");
  return result;
}

int32_t LoadPicture(int16_t n) { return LoadPictureRange(n, n); }

void FreePicture(int16_t n) {
  if (!TheArchive.open || n < 0 || n >= PictureTableRows) return;
  PictureEntry& entry = TheArchive.table[n];
  if (entry.loaded == 0) return;
  TheArchive.surfaces[n].reset();
  entry.surface = nullptr;
  entry.loaded = 0;
}

void FreePictureRange(int16_t first, int16_t last) {
  // The counter is wider than last, so a last of 32767 still ends the loop.
  for (int32_t n = first; n <= last; ++n) FreePicture(static_cast<int16_t>(n));
}

bool IsPictureLoaded(int16_t n) {
  const PictureEntry* entry = Picture(n);
  return entry != nullptr && entry->loaded != 0;
}

// An entry is returned whether or not its picture is loaded, so callers check loaded before using
// the surface. The pointer holds until the archive is closed.
const PictureEntry* Picture(int16_t n) {
  if (!TheArchive.open || n < 0 || n >= PictureTableRows) return nullptr;
  return &TheArchive.table[n];
}
